// Bounded JC stream decoder: 64-bit bit reader, token decoding, block match copies and checksum.
#include "jc_decode.h"

#include <limits.h>
#include <string.h>

// GCC and Clang (native and MinGW): the hot path is inlined into one loop.
#define JC_INLINE inline __attribute__((always_inline))
// Rare paths: inlined too on 64-bit hosts, where calls would keep the reader's state in memory;
// kept out of line on 32-bit ones, which keeps the 32-bit module small.
#if UINTPTR_MAX > 0xFFFFFFFFu
#define JC_COLD JC_INLINE
#else
#define JC_COLD __attribute__((noinline, cold))
#endif
#define JC_LIKELY(x) __builtin_expect(!!(x), 1)
#define JC_UNLIKELY(x) __builtin_expect(!!(x), 0)

namespace {

// Values too large for any output position; they fail every bound check.
const uint32_t jc_huge_gamma = 0x80000000u;
const uint32_t jc_huge_bits = 0xFFFFFFFFu;

// x is never 0 here.
JC_INLINE unsigned jc_count_leading_zeros(uint32_t x) { return (unsigned)__builtin_clz(x); }

// Two words as one little-endian 64-bit value; compilers make it one load.
JC_INLINE uint64_t jc_load_le64(const unsigned char* p) {
  return (uint64_t)jc_load_le32(p) | ((uint64_t)jc_load_le32(p + JC_WORD_SIZE) << 32);
}

// Reads the stream's bits in order. The unread bits sit at the top of a 64-bit buffer, count of
// them loaded from whole words; below those the buffer holds only zeros or the stream's next
// bits, so a read past the last whole word gives zeros and leaves count negative (the overrun).
struct jc_bits {
  const unsigned char* next;  // the first word whose bits are not yet counted
  const unsigned char* end;
  const unsigned char* last_pair;  // the last place two whole words start; before next if none
  uint64_t buffer;
  int count;

  JC_INLINE bool overrun() const { return count < 0; }

  // Afterwards at least 32 bits are loaded, or every whole word of the stream is.
  JC_INLINE void refill() {
    if (JC_LIKELY(next <= last_pair)) {
      // The next two words in reading order, placed behind the loaded bits whatever their count
      // (0 to 63 here), so one branch-free step loads a word when fewer than 32 bits are left.
      // Bits of the second word land below count and are loaded again, unchanged, later.
      uint64_t ahead = jc_load_le64(next);
      buffer |= ((ahead << 32) | (ahead >> 32)) >> count;
      next += ((count >> 5) ^ 1) * JC_WORD_SIZE;  // a word when count < 32
      count |= 32;                               // which adds 32 to it
    } else {
      refill_last_words();
    }
  }

  // Within the stream's last two words: one word at a time, as long as there are whole words.
  JC_COLD void refill_last_words() {
    if (count < 32 && end - next >= JC_WORD_SIZE) {
      buffer |= (uint64_t)jc_load_le32(next) << (32 - count);
      next += JC_WORD_SIZE;
      count += 32;
    }
  }

  // n in 1..32, with n bits loaded or the stream's words all loaded.
  JC_INLINE uint32_t take(unsigned n) {
    uint32_t value = (uint32_t)(buffer >> (64 - n));
    buffer <<= n;
    count -= (int)n;
    return value;
  }

  // n in 1..32.
  JC_INLINE uint32_t bits(unsigned n) {
    if (count < (int)n) refill();
    return take(n);
  }

  JC_INLINE uint32_t bit() { return bits(1); }

  // n in 1..63; values that do not fit in 31 bits come back as jc_huge_bits.
  JC_COLD uint32_t wide_bits(unsigned n) {
    bool huge = false;
    while (n > 31) {
      unsigned part = n - 31 > 24 ? 24 : n - 31;
      huge |= bits(part) != 0;
      n -= part;
    }
    uint32_t value = 0;
    if (n > 24) {
      value = bits(n - 24) << 24;
      n = 24;
    }
    value |= bits(n);
    return huge ? jc_huge_bits : value;
  }

  // Bit i of the loaded ones, from the first unread one.
  JC_INLINE bool peek_bit(unsigned i) const { return (buffer << i) >> 63; }

  // Elias gamma: data bits, each followed by a continue bit; the first 0 continue bit ends it.
  // Mostly the loaded bits hold the whole code; else the buffer is refilled first, and a code
  // longer than 16 digits, or one running past the stream's last word, is read bit by bit.
  JC_INLINE uint32_t gamma() {
    uint32_t value;
    if (JC_LIKELY(loaded_gamma(&value))) return value;
    refill();
    if (loaded_gamma(&value)) return value;
    return gamma_bit_by_bit();
  }

  // A code ending among the loaded bits and in the top 32, its data bits gathered at once.
  JC_INLINE bool loaded_gamma(uint32_t* value) {
    uint32_t top = (uint32_t)(buffer >> 32);
    uint32_t stops = ~top & 0x55555555u;
    if (stops == 0) return false;
    unsigned used = 1 + jc_count_leading_zeros(stops);
    if ((int)used > count) return false;
    unsigned digits = used / 2;
    uint32_t data = (top >> 1) & 0x55555555u;
    data = (data | (data >> 1)) & 0x33333333u;
    data = (data | (data >> 2)) & 0x0F0F0F0Fu;
    data = (data | (data >> 4)) & 0x00FF00FFu;
    data = (data | (data >> 8)) & 0x0000FFFFu;
    buffer <<= used;
    count -= (int)used;
    *value = (1u << digits) | (data >> (16 - digits));
    return true;
  }

  // Saturates at jc_huge_gamma.
  JC_COLD uint32_t gamma_bit_by_bit() {
    uint32_t value = 1;
    do {
      if (JC_UNLIKELY(value >= 0x40000000u)) return saturate_gamma();
      value = (value << 1) | bit();
    } while (bit());
    return value;
  }

  JC_INLINE uint32_t saturate_gamma() {
    do bit(); while (bit());
    return jc_huge_gamma;
  }
};

struct jc_output {
  unsigned char* start;
  unsigned char* pos;
  unsigned char* end;
};

JC_INLINE jc_status jc_check_copy(const jc_bits& in, const jc_output& out, uint32_t offset, uint32_t length) {
  if (JC_UNLIKELY(in.overrun())) return JC_TRUNCATED;
  if (JC_UNLIKELY(offset > (size_t)(out.pos - out.start))) return JC_OFFSET_BEFORE_START;
  if (JC_UNLIKELY(length > (size_t)(out.end - out.pos))) return JC_OUTPUT_OVERFLOW;
  return JC_OK;
}

// Blocks of c bytes, c no larger than the offset, read only bytes already final, so copying
// them in order gives the same bytes as copying byte after byte. Away from the destination's
// end (at least 32 bytes behind the match) they may pass the match's end; near it they may not.

// Blocks go in pairs, so that most matches take one step and no branch on their length. The
// last pair may pass the end of the match: the 2c bytes behind the end are saved first and put
// back after, so the destination ends exactly as after a byte-by-byte copy.
template <unsigned c>
JC_INLINE void jc_copy_blocks_restoring(unsigned char* to, const unsigned char* from, uint32_t length) {
  unsigned char saved[2 * c];
  memcpy(saved, to + length, 2 * c);
  uint32_t i = 0;
  do {
    memcpy(to + i, from + i, c);
    memcpy(to + i + c, from + i + c, c);
    i += 2 * c;
  } while (i < length);
  memcpy(to + length, saved, 2 * c);
}

// Offsets below 8: the first 8 bytes byte by byte, then blocks of 8 from a multiple of the
// offset at least 8 bytes back, which holds the same bytes. Bytes behind the end are put back
// as above.
JC_INLINE void jc_copy_short_period_restoring(unsigned char* to, const unsigned char* from, uint32_t offset,
                                              uint32_t length) {
  const uint32_t distance = offset >= 4 ? 2 * offset : offset == 3 ? 9 : 8;
  unsigned char saved[8];
  memcpy(saved, to + length, 8);
  for (unsigned i = 0; i < 8; ++i) to[i] = from[i];
  for (uint32_t i = 8; i < length; i += 8) memcpy(to + i, to + i - distance, 8);
  memcpy(to + length, saved, 8);
}

JC_INLINE void jc_copy_match(jc_output& out, uint32_t offset, uint32_t length) {
  unsigned char* to = out.pos;
  const unsigned char* from = to - offset;
  out.pos += length;
  if ((size_t)(out.end - to) - length >= 32 && offset != 0) {
    if (offset >= 16)
      jc_copy_blocks_restoring<16>(to, from, length);
    else if (offset >= 8)
      jc_copy_blocks_restoring<8>(to, from, length);
    else
      jc_copy_short_period_restoring(to, from, offset, length);
  } else {
    // Near the end of the destination, where speed no longer matters.
    while (length--) *to++ = *from++;
  }
}

JC_INLINE jc_status jc_put(jc_bits& in, jc_output& out, unsigned char byte) {
  if (JC_UNLIKELY(in.overrun())) return JC_TRUNCATED;
  if (JC_UNLIKELY(out.pos == out.end)) return JC_OUTPUT_OVERFLOW;
  *out.pos++ = byte;
  return JC_OK;
}

// What a match token asks for; a length of 0 when the token copies nothing.
struct jc_copy {
  uint32_t offset;
  uint32_t length;
};

struct jc_decoder {
  jc_bits in;
  jc_output out;
  uint32_t last_offset;
  unsigned index_width;
  unsigned literal_width;  // 0 until the stream sets it
  unsigned literal_offset;

  // The flag bit is read, and the value's bits are loaded (see run).
  JC_INLINE jc_status literal() {
    if (JC_UNLIKELY(literal_width == 0)) return JC_NO_LITERAL_WIDTH;
    return jc_put(in, out, (unsigned char)(in.take(literal_width) + literal_offset));
  }

  // Offset d = ((g - 3) << index width) | index bits, kept exact up to the bounds.
  JC_INLINE jc_status normal_match(uint32_t g, jc_copy& copy) {
    uint32_t index = index_width <= 24 ? in.bits(index_width) : in.wide_bits(index_width);
    if (JC_UNLIKELY(in.overrun())) return JC_TRUNCATED;
    uint32_t high = g - JC_NORMAL_GAMMA_BASE;
    size_t written = (size_t)(out.pos - out.start);
    if (index_width >= 32 ? high != 0 : high > (written >> index_width)) return JC_OFFSET_BEFORE_START;
    uint32_t offset = index_width >= 32 ? index : (high << index_width) | index;
    if (offset > written) return JC_OFFSET_BEFORE_START;
    last_offset = offset;
    copy = {offset, in.gamma() + jc_length_adjustment(offset)};
    return JC_OK;
  }

  // The repeat gamma, 2, is the code 00: told from the two bits before any gamma is gathered.
  JC_INLINE jc_status gamma_match(jc_copy& copy) {
    if (in.peek_bit(0) || in.peek_bit(1)) return normal_match(in.gamma(), copy);
    in.take(2);
    copy = {last_offset, in.gamma()};
    return JC_OK;
  }

  JC_COLD jc_status raw_blocks() {
    do {
      if (out.end - out.pos < JC_RAW_BLOCK_SIZE) return in.overrun() ? JC_TRUNCATED : JC_OUTPUT_OVERFLOW;
      for (int i = 0; i < JC_RAW_BLOCK_SIZE; ++i) *out.pos++ = (unsigned char)in.bits(JC_RAW_BYTE_BITS);
      if (in.overrun()) return JC_TRUNCATED;
    } while (in.bit());
    return JC_OK;
  }

  JC_COLD jc_status literal_width_change() {
    literal_width = in.bit() + JC_NARROW_LITERAL_WIDTH;
    literal_offset = literal_width == JC_NARROW_LITERAL_WIDTH ? in.bits(JC_LITERAL_OFFSET_BITS) : 0;
    return in.overrun() ? JC_TRUNCATED : JC_OK;
  }

  // A one-byte copy is done here: the block copies of longer matches would only slow it.
  JC_INLINE jc_status single_byte() {
    uint32_t v = in.bits(JC_SINGLE_BYTE_VALUE_BITS);
    if (v == JC_SINGLE_BYTE_ZERO) return jc_put(in, out, 0);
    if (v == JC_SINGLE_BYTE_ESCAPE) return in.bit() ? raw_blocks() : literal_width_change();
    uint32_t offset = v - JC_BYTE_COPY_BASE;
    jc_status status = jc_check_copy(in, out, offset, 1);
    if (status == JC_OK) *out.pos = *(out.pos - offset), ++out.pos;
    return status;
  }

  // Short match, index-width change or end marker; *done is set at the end marker.
  JC_INLINE jc_status short_token(jc_copy& copy, bool* done) {
    uint32_t v = in.bits(JC_SHORT_OFFSET_BITS + JC_SHORT_LENGTH_BITS);
    uint32_t o = v >> JC_SHORT_LENGTH_BITS, k = v & ((1u << JC_SHORT_LENGTH_BITS) - 1);
    if (o != 0) {
      last_offset = o;
      copy = {o, k + JC_MIN_SHORT_LENGTH};
      return JC_OK;
    }
    if (k == 0) {
      *done = true;
      return in.overrun() ? JC_TRUNCATED : JC_OK;
    }
    index_width = in.bits(k + JC_INDEX_WIDTH_BITS_BASE);
    if (in.overrun()) return JC_TRUNCATED;
    return index_width == 0 ? JC_ZERO_INDEX_WIDTH : JC_OK;
  }

  // Every match goes through one copy, after its bounds are checked.
  JC_INLINE jc_status token(bool* done) {
    jc_copy copy = {0, 0};
    jc_status status;
    // Tested bit by bit, so that the shifts are constants and the next field's read does not
    // wait for a count of leading zeros.
    if (in.peek_bit(0)) {
      in.take(JC_LITERAL_PREFIX_BITS);
      return literal();
    }
    if (in.peek_bit(1)) {
      in.take(JC_MATCH_PREFIX_BITS);
      status = gamma_match(copy);
    } else if (in.peek_bit(2)) {
      in.take(JC_SINGLE_BYTE_PREFIX_BITS);
      return single_byte();
    } else {
      in.take(JC_SHORT_PREFIX_BITS);
      status = short_token(copy, done);
    }
    if (status != JC_OK || copy.length == 0) return status;
    status = jc_check_copy(in, out, copy.offset, copy.length);
    if (status == JC_OK) jc_copy_match(out, copy.offset, copy.length);
    return status;
  }

  JC_INLINE jc_status run() {
    bool done = false;
    jc_status status = JC_OK;
    while (status == JC_OK && !done) {
      // Enough bits for a prefix and a literal's value, read without further checks.
      in.refill();
      status = token(&done);
    }
    return status;
  }
};

JC_INLINE uint32_t jc_checksum_step(uint32_t sum, uint32_t word) {
  sum += word;
  return sum ^ (((word << 1) | (word >> 31)) + 1u);
}

}  // namespace

extern "C" uint32_t jc_checksum(const unsigned char* data, size_t size) {
  uint32_t sum = 0;
  if (size < JC_WORD_SIZE) return 0;
  size_t i = 0;
  for (; size - i >= JC_WORD_SIZE; i += JC_WORD_SIZE) sum = jc_checksum_step(sum, jc_load_le32(data + i));
  if (i != size) sum = jc_checksum_step(sum, jc_load_le32(data + size - JC_WORD_SIZE));
  return sum;
}

extern "C" jc_status jc_decode_status(const unsigned char* src, size_t src_size, unsigned char* dst,
                                      size_t dst_capacity, size_t* written) {
  if (written) *written = 0;
  if (!src || !dst) return JC_BAD_ARGUMENT;
  if (!jc_has_magic(src, src_size)) return JC_BAD_MAGIC;
  if (src_size < JC_HEADER_SIZE) return JC_TRUNCATED;
  size_t capacity = dst_capacity > (size_t)INT_MAX ? (size_t)INT_MAX : dst_capacity;
  uint32_t unpacked_size = jc_header_unpacked_size(src);
  uint32_t stored_checksum = jc_header_checksum(src);
  if (unpacked_size > capacity) return JC_SIZE_OVER_CAPACITY;

  const unsigned char* words = src + JC_HEADER_SIZE;
  const unsigned char* end = src + src_size;
  const unsigned char* last_pair = end - words >= 2 * JC_WORD_SIZE ? end - 2 * JC_WORD_SIZE : src;
  jc_decoder decoder = {{words, end, last_pair, 0, 0},
                        {dst, dst, dst + capacity}, JC_INITIAL_LAST_OFFSET, JC_DEFAULT_INDEX_WIDTH, 0, 0};
  jc_status status = decoder.run();
  if (status != JC_OK) return status;
  if (stored_checksum != 0 && jc_checksum(dst, unpacked_size) != stored_checksum) return JC_CHECKSUM_MISMATCH;
  if (written) *written = (size_t)(decoder.out.pos - dst);
  return JC_OK;
}

extern "C" int jc_decode(const unsigned char* src, size_t src_size, unsigned char* dst, size_t dst_capacity) {
  size_t written = 0;
  return jc_decode_status(src, src_size, dst, dst_capacity, &written) == JC_OK ? (int)written : 0;
}

extern "C" const char* jc_status_text(jc_status status) {
  static const char* const texts[] = {
      "ok",
      "null stream or destination",
      "no JC magic",
      "unpacked size larger than the destination",
      "stream truncated",
      "output larger than the destination",
      "match offset before the start of the output",
      "literal before any literal-width change",
      "index width of 0",
      "checksum mismatch",
  };
  unsigned index = (unsigned)status;
  return index < sizeof texts / sizeof texts[0] ? texts[index] : "unknown status";
}
