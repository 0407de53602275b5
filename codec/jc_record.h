/* The payload record that the module stores: the JC stream's packed and unpacked sizes, then the stream. */
#ifndef JC_RECORD_H
#define JC_RECORD_H

#include <stddef.h>
#include <stdint.h>

#include "jc_format.h"

/* Packed size: the stream's length in bytes, header included. Unpacked size: the decoded
   chunk's length, the same value as in the stream's header. Both u32 little-endian. */
enum {
  JC_RECORD_PACKED_SIZE_AT = 0,
  JC_RECORD_UNPACKED_SIZE_AT = 4,
  JC_RECORD_HEADER_SIZE = 8
};

typedef struct jc_record {
  const unsigned char* stream;
  size_t packed_size; /* cut to the bytes stored behind the sizes */
  uint32_t unpacked_size;
} jc_record;

/* Reads the record_size bytes stored at record; 0 when they cannot hold the two sizes. */
static inline int jc_record_read(const unsigned char* record, size_t record_size, jc_record* out) {
  size_t stored;
  if (record_size < JC_RECORD_HEADER_SIZE) return 0;
  stored = record_size - JC_RECORD_HEADER_SIZE;
  out->stream = record + JC_RECORD_HEADER_SIZE;
  out->packed_size = jc_load_le32(record + JC_RECORD_PACKED_SIZE_AT);
  if (out->packed_size > stored) out->packed_size = stored;
  out->unpacked_size = jc_load_le32(record + JC_RECORD_UNPACKED_SIZE_AT);
  return 1;
}

static inline void jc_record_store_header(unsigned char* header, uint32_t packed_size, uint32_t unpacked_size) {
  jc_store_le32(header + JC_RECORD_PACKED_SIZE_AT, packed_size);
  jc_store_le32(header + JC_RECORD_UNPACKED_SIZE_AT, unpacked_size);
}

#endif
