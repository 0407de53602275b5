// stored_payload_test.cpp: what the release's module stores: its document and, right behind its last byte,
// its payload (the payload record, or the chunk itself for a release that loads it in place).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "payload_blob.h"
#include "texts.h"

static std::string stored_read(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

static std::string stored_between(const unsigned char* from, const unsigned char* to) {
  return std::string(reinterpret_cast<const char*>(from), static_cast<size_t>(to - from));
}

TEST(Stored, TheDocumentThenThePayloadAsBuilt) {
  const std::string document = stored_read(RIVIDI_DOCUMENT_FILE);
  const std::string payload = stored_read(RIVIDI_PAYLOAD_FILE);
  ASSERT_FALSE(document.empty());
  ASSERT_FALSE(payload.empty());
  EXPECT_EQ(stored_between(document_text, payload_start), document);
  EXPECT_EQ(stored_between(payload_start, payload_end), payload);
}

TEST(Stored, ThePayloadHasTheReleasesForm) {
  const std::string payload = stored_between(payload_start, payload_end);
  ASSERT_GT(payload.size(), 12u);
  if (RIVIDI_EXPECTED_IN_PLACE) {
    EXPECT_EQ(payload.substr(0, 5), "\x1bLuaQ") << "the chunk itself";
    EXPECT_STREQ(text_chunk_name, "cl.o");
  } else {
    EXPECT_EQ(payload.substr(8, 2), "JC") << "a payload record: two sizes, then the JC stream";
    EXPECT_STREQ(text_chunk_name, "Rividi Action Plugin");
  }
}
