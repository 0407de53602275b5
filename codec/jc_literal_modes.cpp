// Picks width-7 literal offsets greedily by how many of a parse's literals they cover.
#include "jc_literal_modes.h"

#include <array>

namespace {

// The loop in jc_choose_literal_modes runs while the list holds at most this many entries, so up
// to four width-7 offsets join the width-8 mode.
const size_t jc_max_width7_modes = 4;
const unsigned jc_narrow_values = 1u << JC_NARROW_LITERAL_WIDTH;

}  // namespace

// Width 7 with offset 0 holds exactly the bytes 0..127, since holds() tests (byte - 0) < 128.
std::vector<jc_literal_mode> jc_default_literal_modes() { return {jc_wide_literal, {JC_NARROW_LITERAL_WIDTH, 0}}; }

// Each token advances the output position by its length, so a literal's position is the sum of the
// lengths of all tokens before it.
std::vector<uint32_t> jc_literal_positions(const jc_parse_result& parse) {
  std::vector<uint32_t> positions;
  uint32_t pos = 0;
  for (const jc_token& t : parse.tokens) {
    if (t.kind == jc_token_kind::literal) positions.push_back(pos);
    pos += t.length;
  }
  return positions;
}

std::vector<jc_literal_mode> jc_choose_literal_modes(const unsigned char* data, size_t size,
                                                     const std::vector<uint32_t>& literal_positions) {
  // A histogram of the literal byte values; positions at or past size are skipped.
  std::array<size_t, 256> uncovered{};
  for (uint32_t pos : literal_positions)
    if (pos < size) ++uncovered[data[pos]];
  std::vector<jc_literal_mode> modes = {jc_wide_literal};
  while (modes.size() <= jc_max_width7_modes) {
    size_t best_count = 0;
    unsigned best_offset = 0;
    // Each offset covers 128 consecutive values, wrapping mod 256: offset 200 covers 200..255 and
    // 0..71. Strict > keeps the lowest offset on a tie.
    for (unsigned offset = 0; offset < 256; ++offset) {
      size_t count = 0;
      for (unsigned v = 0; v < jc_narrow_values; ++v) count += uncovered[(offset + v) & 255];
      if (count > best_count) {
        best_count = count;
        best_offset = offset;
      }
    }
    // Stops early once every counted literal is covered.
    if (best_count == 0) break;
    modes.push_back({JC_NARROW_LITERAL_WIDTH, (uint8_t)best_offset});
    // Zeroing the chosen window makes later rounds count only bytes still uncovered.
    for (unsigned v = 0; v < jc_narrow_values; ++v) uncovered[(best_offset + v) & 255] = 0;
  }
  return modes;
}
