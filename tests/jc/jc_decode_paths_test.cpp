// Decoder tests of its fast and careful paths: block copies of overlapping matches, copies
// ending at or near the destination's end, and the bit reader's last words.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "jc_decode_fixture.h"

namespace {

// Distinct bytes before the match, so that a copy from a wrong place shows.
const char jc_prefix_text[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";

// The prefix, then a match (offset, length) copied byte after byte, as the format defines it.
jc_bytes jc_expected_match(uint32_t offset, uint32_t length) {
  jc_bytes out = jc_text(jc_prefix_text);
  for (uint32_t i = 0; i < length; ++i) out.push_back(out[out.size() - offset]);
  return out;
}

// A short match of length 2 sets the offset, a repeat match copies the rest.
jc_bytes jc_match_stream(uint32_t offset, uint32_t length) {
  jc_stream_builder b;
  b.literal_width(8).literals(jc_prefix_text).short_match(offset, 2).repeat_match(length - 2).end();
  return b.unchecked_stream();
}

// Offset and match length (2 of it from the short match).
using jc_match_case = std::tuple<uint32_t, uint32_t>;

class JcMatchCopy : public ::testing::TestWithParam<jc_match_case> {};

// With no or little room behind the output the copy takes the careful path, with more the
// block copies, whose bytes past the match must be put back.
TEST_P(JcMatchCopy, EqualsByteByByteCopyAndLeavesTheRestAlone) {
  uint32_t offset = std::get<0>(GetParam()), length = std::get<1>(GetParam());
  jc_bytes expected = jc_expected_match(offset, length);
  for (size_t room : {0, 1, 7, 15, 16, 17, 31, 32, 33, 64}) {
    jc_decoded d = jc_run_decoder(jc_match_stream(offset, length), expected.size() + room);
    ASSERT_EQ(d.status, JC_OK) << jc_status_text(d.status) << ", room " << room;
    EXPECT_EQ(d.output, expected) << "room " << room;
    EXPECT_EQ(jc_bytes(d.destination.begin() + expected.size(), d.destination.end()), jc_bytes(room, jc_fill))
        << "bytes behind the output changed, room " << room;
  }
}

INSTANTIATE_TEST_SUITE_P(EverySmallOffset, JcMatchCopy,
                         ::testing::Combine(::testing::Range<uint32_t>(1, 21),
                                            ::testing::Values<uint32_t>(4, 7, 8, 9, 15, 16, 17, 18, 31, 33, 70)),
                         [](const ::testing::TestParamInfo<jc_match_case>& info) {
                           return "Offset" + std::to_string(std::get<0>(info.param)) + "Length" +
                                  std::to_string(std::get<1>(info.param));
                         });

// One-byte copies from every offset they can code, at the very end of the destination.
TEST(JcDecodePaths, ByteCopiesAtTheEnd) {
  for (unsigned offset = 1; offset <= JC_MAX_BYTE_COPY_OFFSET; ++offset) {
    jc_stream_builder b;
    b.literal_width(8).literals(jc_prefix_text).byte_copy(offset).end();
    jc_bytes expected = jc_expected_match(offset, 1);
    jc_decoded d = jc_run_decoder(b.unchecked_stream(), expected.size());
    ASSERT_EQ(d.status, JC_OK) << "offset " << offset;
    EXPECT_EQ(d.output, expected) << "offset " << offset;
  }
}

// A stream of n literals: as n grows, the end marker moves through every bit of the last words,
// and the reader switches from two-word to one-word loads at every point of a token.
jc_bytes jc_literal_stream(size_t n) {
  jc_stream_builder b;
  b.literal_width(8);
  for (size_t i = 0; i < n; ++i) b.literal((unsigned)(i * 37 + 11) & 0xFF);
  return b.end().unchecked_stream();
}

class JcStreamEnd : public ::testing::TestWithParam<size_t> {};

TEST_P(JcStreamEnd, WholeStreamDecodes) {
  size_t n = GetParam();
  jc_decoded d = jc_run_decoder(jc_literal_stream(n), n);
  ASSERT_EQ(d.status, JC_OK) << jc_status_text(d.status);
  ASSERT_EQ(d.output.size(), n);
  for (size_t i = 0; i < n; ++i) EXPECT_EQ(d.output[i], (unsigned char)((i * 37 + 11) & 0xFF)) << "byte " << i;
}

// Any cut, even one that leaves a partial word, removes a word the tokens need.
TEST_P(JcStreamEnd, EveryCutIsTruncated) {
  jc_bytes stream = jc_literal_stream(GetParam());
  for (size_t cut = 1; cut <= 12 && cut <= stream.size() - JC_HEADER_SIZE; ++cut)
    EXPECT_EQ(jc_run_decoder(stream.data(), stream.size() - cut, GetParam()).status, JC_TRUNCATED) << "cut " << cut;
}

INSTANTIATE_TEST_SUITE_P(LiteralCounts, JcStreamEnd, ::testing::Range<size_t>(0, 40));

// A match's gamma of 1 bits up to the end of the last word (9 + 3 * 9 + 2 bits before it):
// the zeros read past the end stop it, and the match reports the truncation, not its offset.
TEST(JcDecodePaths, GammaRunningPastTheLastWordIsTruncated) {
  jc_stream_builder b;
  b.literal_width(8).literals("abc").bits(0b01, 2).bits((1u << 26) - 1, 26);
  jc_bytes stream = b.unchecked_stream();
  ASSERT_EQ(stream.size(), JC_HEADER_SIZE + 8u);
  EXPECT_EQ(jc_run_decoder(stream, 64).status, JC_TRUNCATED);
}

}  // namespace
