// Bit costs of the JC stream's tokens, as the encoder's parser prices them.
#ifndef JC_COST_H
#define JC_COST_H

#include <cstdint>

#include "jc_format.h"

namespace jc_cost {

const unsigned default_index_width = JC_DEFAULT_INDEX_WIDTH;
const unsigned literal_flag_bits = JC_LITERAL_PREFIX_BITS;
const unsigned single_byte_bits = JC_SINGLE_BYTE_PREFIX_BITS + JC_SINGLE_BYTE_VALUE_BITS;  // zero byte or byte copy
const unsigned short_match_bits = JC_SHORT_PREFIX_BITS + JC_SHORT_OFFSET_BITS + JC_SHORT_LENGTH_BITS;
const unsigned end_marker_bits = short_match_bits;
const unsigned raw_block_bits = JC_RAW_BLOCK_SIZE * JC_RAW_BYTE_BITS + 1;  // the bytes and a continue bit
const unsigned raw_first_block_bits = single_byte_bits + 1 + raw_block_bits;  // escape, raw bit, block
const unsigned raw_next_block_bits = raw_block_bits;
const unsigned max_byte_copy_offset = JC_MAX_BYTE_COPY_OFFSET;
const unsigned max_short_offset = JC_MAX_SHORT_OFFSET;
const unsigned min_short_length = JC_MIN_SHORT_LENGTH;
const unsigned max_short_length = JC_MAX_SHORT_LENGTH;
const unsigned min_gamma = JC_MIN_GAMMA;

inline unsigned bit_length(uint32_t v) { return 32 - (unsigned)__builtin_clz(v); }

// Gamma code of v >= 2: two bits per digit after the leading 1.
inline unsigned gamma_bits(uint32_t v) { return 2 * (bit_length(v) - 1); }

inline uint32_t length_adjustment(uint32_t offset) { return jc_length_adjustment(offset); }

inline uint32_t min_normal_length(uint32_t offset) { return length_adjustment(offset) + min_gamma; }

inline unsigned normal_offset_bits(uint32_t offset, unsigned index_width) {
  return JC_MATCH_PREFIX_BITS + gamma_bits((offset >> index_width) + JC_NORMAL_GAMMA_BASE) + index_width;
}

inline unsigned normal_match_bits(uint32_t offset, uint32_t length, unsigned index_width) {
  return normal_offset_bits(offset, index_width) + gamma_bits(length - length_adjustment(offset));
}

inline unsigned repeat_match_bits(uint32_t length) {
  return JC_MATCH_PREFIX_BITS + gamma_bits(JC_REPEAT_GAMMA) + gamma_bits(length);
}

inline unsigned literal_bits(unsigned width) { return literal_flag_bits + width; }

// Escape, the raw bit (0), the width bit, and the offset for the narrow width.
inline unsigned literal_width_change_bits(unsigned width) {
  return single_byte_bits + 2 + (width == JC_NARROW_LITERAL_WIDTH ? JC_LITERAL_OFFSET_BITS : 0);
}

// The fewest bits of the widths the change can code (k + 3 bits for k = 1, 2, 3) that hold width.
inline unsigned index_width_value_bits(unsigned width) {
  unsigned bits = JC_INDEX_WIDTH_BITS_BASE + 1;
  while (bits < JC_MAX_INDEX_WIDTH_BITS && (width >> bits) != 0) ++bits;
  return bits;
}

inline unsigned index_width_change_bits(unsigned width) { return short_match_bits + index_width_value_bits(width); }

}  // namespace jc_cost

#endif
