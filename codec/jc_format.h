/* The JC stream format in one place: header layout, token codes, field widths, length thresholds. */
#ifndef JC_FORMAT_H
#define JC_FORMAT_H

#include <stddef.h>
#include <stdint.h>

/* Header: "JC", unpacked size (u32 LE), checksum of the output (u32 LE, 0 for none); then the
   bit stream in 32-bit little-endian words, each read from its most significant bit down. */
enum {
  JC_MAGIC_0 = 0x4A, /* 'J' */
  JC_MAGIC_1 = 0x43, /* 'C' */
  JC_MAGIC_SIZE = 2,
  JC_UNPACKED_SIZE_AT = 2,
  JC_CHECKSUM_AT = 6,
  JC_HEADER_SIZE = 10,
  JC_WORD_SIZE = 4
};

/* Token prefixes, read bit by bit: 1 literal, 01 match, 001 single byte, 000 short token. */
enum {
  JC_LITERAL_PREFIX = 1, JC_LITERAL_PREFIX_BITS = 1,
  JC_MATCH_PREFIX = 1, JC_MATCH_PREFIX_BITS = 2,
  JC_SINGLE_BYTE_PREFIX = 1, JC_SINGLE_BYTE_PREFIX_BITS = 3,
  JC_SHORT_PREFIX = 0, JC_SHORT_PREFIX_BITS = 3
};

/* Match (01): gamma g; 2 repeats the last offset, g >= 3 starts a normal match whose offset
   is ((g - 3) << index width) | index bits. Gamma codes are at least 2. */
enum {
  JC_MIN_GAMMA = 2,
  JC_REPEAT_GAMMA = 2,
  JC_NORMAL_GAMMA_BASE = 3
};

/* Single byte (001): a 4-bit value v. 1: a zero byte; 2..15: one byte from offset v - 1;
   0 then 1: raw blocks of 256 8-bit bytes, each followed by a continue bit;
   0 then 0: literal-width change, 1 bit for width 7 or 8, and for width 7 an 8-bit offset. */
enum {
  JC_SINGLE_BYTE_VALUE_BITS = 4,
  JC_SINGLE_BYTE_ESCAPE = 0,
  JC_SINGLE_BYTE_ZERO = 1,
  JC_BYTE_COPY_BASE = 1, /* v - 1 is the offset */
  JC_MAX_BYTE_COPY_OFFSET = (1 << JC_SINGLE_BYTE_VALUE_BITS) - 1 - JC_BYTE_COPY_BASE,
  JC_RAW_BLOCK_SIZE = 256,
  JC_RAW_BYTE_BITS = 8,
  JC_NARROW_LITERAL_WIDTH = 7,
  JC_WIDE_LITERAL_WIDTH = 8,
  JC_LITERAL_OFFSET_BITS = 8
};

/* Short token (000): a 7-bit offset o and a 2-bit k. o != 0: k + 2 bytes from offset o;
   o = 0, k = 0: the end marker; o = 0, k = 1..3: a new index width in k + 3 bits. */
enum {
  JC_SHORT_OFFSET_BITS = 7,
  JC_SHORT_LENGTH_BITS = 2,
  JC_MAX_SHORT_OFFSET = (1 << JC_SHORT_OFFSET_BITS) - 1,
  JC_MIN_SHORT_LENGTH = 2,
  JC_MAX_SHORT_LENGTH = JC_MIN_SHORT_LENGTH + (1 << JC_SHORT_LENGTH_BITS) - 1,
  JC_INDEX_WIDTH_BITS_BASE = 3,
  JC_MAX_INDEX_WIDTH_BITS = JC_INDEX_WIDTH_BITS_BASE + (1 << JC_SHORT_LENGTH_BITS) - 1
};

/* State at the start of a stream; the literal width has none until the stream sets it. */
enum {
  JC_DEFAULT_INDEX_WIDTH = 8,
  JC_INITIAL_LAST_OFFSET = 1
};

/* A normal match's coded length gets an amount added by its offset: 4 below 0x80, 0 below
   0x27F, 1 below 0x37FF, 2 below 0x10000, 3 from there on. */
enum {
  JC_NEAR_OFFSET_END = 0x80,
  JC_NEAR_ADJUSTMENT = 4,
  JC_ADJUST_1_FROM = 0x27F,
  JC_ADJUST_2_FROM = 0x37FF,
  JC_ADJUST_3_FROM = 0x10000
};

static inline uint32_t jc_length_adjustment(uint32_t offset) {
  return (uint32_t)(offset < JC_NEAR_OFFSET_END) * JC_NEAR_ADJUSTMENT + (offset >= JC_ADJUST_1_FROM) +
         (offset >= JC_ADJUST_2_FROM) + (offset >= JC_ADJUST_3_FROM);
}

static inline uint32_t jc_load_le32(const unsigned char* p) {
  return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

static inline void jc_store_le32(unsigned char* p, uint32_t value) {
  p[0] = (unsigned char)value;
  p[1] = (unsigned char)(value >> 8);
  p[2] = (unsigned char)(value >> 16);
  p[3] = (unsigned char)(value >> 24);
}

/* Whether the first bytes are the magic; says nothing of the rest of the header. */
static inline int jc_has_magic(const unsigned char* src, size_t size) {
  return size >= JC_MAGIC_SIZE && src[0] == JC_MAGIC_0 && src[1] == JC_MAGIC_1;
}

/* Whether a whole header, magic first, is there. */
static inline int jc_has_header(const unsigned char* src, size_t size) {
  return size >= JC_HEADER_SIZE && jc_has_magic(src, size);
}

static inline uint32_t jc_header_unpacked_size(const unsigned char* header) {
  return jc_load_le32(header + JC_UNPACKED_SIZE_AT);
}

static inline uint32_t jc_header_checksum(const unsigned char* header) {
  return jc_load_le32(header + JC_CHECKSUM_AT);
}

static inline void jc_store_header(unsigned char* header, uint32_t unpacked_size, uint32_t checksum) {
  header[0] = JC_MAGIC_0;
  header[1] = JC_MAGIC_1;
  jc_store_le32(header + JC_UNPACKED_SIZE_AT, unpacked_size);
  jc_store_le32(header + JC_CHECKSUM_AT, checksum);
}

#endif
