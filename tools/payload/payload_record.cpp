// payload-record: wraps a JC stream into the payload record that the module stores (layout in jc_record.h).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "jc_record.h"

// Returns false only when the file cannot be opened; otherwise out holds the file's bytes.
static bool record_read(const char* path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Success is judged from the stream state after close, so a failed open, write or flush each
// report false.
static bool record_write(const char* path, const std::vector<unsigned char>& record) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
  out.close();
  return static_cast<bool>(out);
}

// The two sizes, the packed one being the whole stream's, then the stream.
static std::vector<unsigned char> record_wrap(const std::vector<unsigned char>& stream) {
  // jc_record_store_header fills the first JC_RECORD_HEADER_SIZE bytes; the stream follows
  // unchanged.
  std::vector<unsigned char> record(JC_RECORD_HEADER_SIZE + stream.size());
  jc_record_store_header(record.data(), static_cast<uint32_t>(stream.size()), jc_header_unpacked_size(stream.data()));
  std::copy(stream.begin(), stream.end(), record.begin() + JC_RECORD_HEADER_SIZE);
  return record;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: payload-record STREAM OUT\n");
    return 2;
  }
  std::vector<unsigned char> stream;
  if (!record_read(argv[1], stream)) {
    std::fprintf(stderr, "payload-record: cannot read %s\n", argv[1]);
    return 1;
  }
  // Checked before wrapping because record_wrap reads the unpacked size from the stream's own
  // header.
  if (!jc_has_header(stream.data(), stream.size())) {
    std::fprintf(stderr, "payload-record: %s is not a JC stream\n", argv[1]);
    return 1;
  }
  // Exit codes are 2 for wrong usage and 1 for a read, format or write failure.
  if (!record_write(argv[2], record_wrap(stream))) {
    std::fprintf(stderr, "payload-record: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
