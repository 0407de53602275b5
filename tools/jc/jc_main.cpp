// Command-line JC codec for the build: "jc pack IN OUT" and "jc unpack IN OUT".
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "jc_decode.h"
#include "jc_encode.h"

namespace {

// Every failure the tool reports is thrown as this type and caught in main, which prints it after
// "jc: " and exits with 1.
struct jc_cli_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads in 64 KiB pieces until fread returns 0, then uses ferror to tell a read error from end of
// file; an empty file gives an empty vector.
std::vector<unsigned char> jc_read_file(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (!f) throw jc_cli_error(std::string("cannot open ") + path + ": " + std::strerror(errno));
  std::vector<unsigned char> data;
  unsigned char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) data.insert(data.end(), buffer, buffer + n);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) throw jc_cli_error(std::string("cannot read ") + path);
  return data;
}

// An empty vector writes nothing but still leaves an empty file; fclose is checked as well, since
// buffered data may only fail to reach the file when it is flushed there.
void jc_write_file(const char* path, const std::vector<unsigned char>& data) {
  FILE* f = std::fopen(path, "wb");
  if (!f) throw jc_cli_error(std::string("cannot create ") + path + ": " + std::strerror(errno));
  bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
  ok = std::fclose(f) == 0 && ok;
  if (!ok) throw jc_cli_error(std::string("cannot write ") + path);
}

// Decodes into exactly the size the header announces and insists on getting all of it.
std::vector<unsigned char> jc_unpack(const std::vector<unsigned char>& stream, const char* name) {
  // The header must be present before its unpacked size can be read.
  if (!jc_has_header(stream.data(), stream.size())) throw jc_cli_error(std::string(name) + ": not a JC stream");
  std::vector<unsigned char> out(jc_header_unpacked_size(stream.data()));
  // spare gives the decoder a real destination when the header announces zero bytes, since an
  // empty vector's data pointer may be null.
  unsigned char spare;
  size_t written = 0;
  jc_status status = jc_decode_status(stream.data(), stream.size(), out.empty() ? &spare : out.data(), out.size(), &written);
  if (status != JC_OK) throw jc_cli_error(std::string(name) + ": damaged JC stream: " + jc_status_text(status));
  // Stopping short of the announced size also counts as damage, e.g. 90 bytes decoded where the
  // header says 100.
  if (written != out.size())
    throw jc_cli_error(std::string(name) + ": damaged JC stream: " + std::to_string(written) + " bytes decoded, header says " +
                       std::to_string(out.size()));
  return out;
}

// The new stream is decoded again in memory and written only if it gives back the input bytes
// exactly, so a stream that does not round-trip is never written.
void jc_pack_file(const char* in, const char* out) {
  std::vector<unsigned char> data = jc_read_file(in);
  std::vector<unsigned char> stream = jc_encode(data.data(), data.size());
  if (jc_unpack(stream, "packed stream") != data)
    throw jc_cli_error(std::string("internal error: the stream of ") + in + " does not decode to it");
  jc_write_file(out, stream);
}

// The input path names the stream in any error message.
void jc_unpack_file(const char* in, const char* out) { jc_write_file(out, jc_unpack(jc_read_file(in), in)); }

// Exit code 2 marks wrong usage, distinct from 1 for a failed pack or unpack.
int jc_usage() {
  std::fputs("usage: jc pack IN OUT    compress IN into the JC stream OUT\n"
             "       jc unpack IN OUT  decompress the JC stream IN into OUT\n",
             stderr);
  return 2;
}

}  // namespace

// Any argument count other than three, or a command other than pack or unpack, prints the usage.
int main(int argc, char** argv) {
  if (argc != 4) return jc_usage();
  std::string command = argv[1];
  try {
    if (command == "pack")
      jc_pack_file(argv[2], argv[3]);
    else if (command == "unpack")
      jc_unpack_file(argv[2], argv[3]);
    else
      return jc_usage();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "jc: %s\n", e.what());
    return 1;
  }
  return 0;
}
