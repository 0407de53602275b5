// registration_bench.cpp: what a registration costs (decode + load + run of the payload)
// against loading the uncompressed chunk alone, measured in one run; optionally also against a
// reference chunk (an earlier script, compiled with luac for this machine), packed into a record
// here and registered through the same loader.
// Usage: registration_bench [PRELUDE.lua [REFERENCE.luac]]   (the prelude sets the state up,
// e.g. the simulated host)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "jc_decode.h"
#include "jc_encode.h"
#include "jc_record.h"
#include "module_state.h"
#include "payload_blob.h"
#include "payload_loader.h"

template <typename Fn>
static double bench_seconds_per_call(Fn fn) {
  using clock = std::chrono::steady_clock;
  int calls = 0;
  auto start = clock::now();
  double elapsed = 0;
  for (int n = 1; elapsed < 0.5; n *= 2) {
    for (int i = 0; i < n; i++) fn();
    calls += n;
    elapsed = std::chrono::duration<double>(clock::now() - start).count();
  }
  return elapsed / calls;
}

// A registration as the host makes it, then a step of the collector.
static void bench_register(lua_State* L, const unsigned char* record, size_t size) {
  load_payload(L, record, size, "Rividi Action Plugin");
  lua_gc(L, LUA_GCSTEP, 0);
}

// A payload record for a chunk: its JC stream behind the two sizes.
static std::vector<unsigned char> bench_record_of(const std::string& chunk) {
  std::vector<unsigned char> stream =
      jc_encode(reinterpret_cast<const unsigned char*>(chunk.data()), chunk.size());
  std::vector<unsigned char> record(JC_RECORD_HEADER_SIZE);
  jc_record_store_header(record.data(), static_cast<uint32_t>(stream.size()), static_cast<uint32_t>(chunk.size()));
  record.insert(record.end(), stream.begin(), stream.end());
  return record;
}

static bool bench_read_file(const char* path, std::string* bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return true;
}

int main(int argc, char** argv) {
  mod_attach();
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  if (argc > 1 && luaL_dofile(L, argv[1]) != 0) {
    std::fprintf(stderr, "prelude: %s\n", lua_tostring(L, -1));
    return 1;
  }
  // A simulated host's call log would grow with every registration, and its collection with it.
  luaL_dostring(L, "if SimHost then SimHost:set_logging(false) end");
  std::string reference;
  if (argc > 2 && !bench_read_file(argv[2], &reference)) {
    std::fprintf(stderr, "cannot read the reference chunk %s\n", argv[2]);
    return 1;
  }
  const size_t record_size = static_cast<size_t>(payload_end - payload_start);
  jc_record record;
  if (!jc_record_read(payload_start, record_size, &record)) {
    std::fprintf(stderr, "the payload record is too short\n");
    return 1;
  }
  std::vector<unsigned char> decoded(record.unpacked_size + 8);
  size_t unpacked = jc_decode(record.stream, record.packed_size, decoded.data(), decoded.size());
  if (unpacked == 0) {
    std::fprintf(stderr, "the payload does not decode\n");
    return 1;
  }
  std::string chunk(reinterpret_cast<const char*>(decoded.data()), unpacked);
  double load_only = bench_seconds_per_call([&] {
    luaL_loadbuffer(L, chunk.data(), chunk.size(), "Rividi Action Plugin");
    lua_pop(L, 1);
  });
  double decode_only = bench_seconds_per_call(
      [&] { jc_decode(record.stream, record.packed_size, decoded.data(), decoded.size()); });
  double registration = bench_seconds_per_call([&] { bench_register(L, payload_start, record_size); });
  std::printf("registration (payload of %zu bytes packed into %zu)\n", unpacked, record.packed_size);
  std::printf("  baseline: load the uncompressed chunk  %9.1f us\n", load_only * 1e6);
  std::printf("  decode only                            %9.1f us  %5.2fx baseline\n", decode_only * 1e6,
              decode_only / load_only);
  std::printf("  decode + load + run (registration)     %9.1f us  %5.2fx baseline\n", registration * 1e6,
              registration / load_only);
  if (!reference.empty()) {
    // The two registrations take turns, so that both meet the same states of the collector; the best
    // round of each counts.
    std::vector<unsigned char> reference_record = bench_record_of(reference);
    double ours = 1e9, theirs = 1e9;
    for (int round = 0; round < 7; round++) {
      theirs = std::min(theirs, bench_seconds_per_call(
          [&] { bench_register(L, reference_record.data(), reference_record.size()); }));
      ours = std::min(ours, bench_seconds_per_call([&] { bench_register(L, payload_start, record_size); }));
    }
    std::printf("  reference chunk of %zu bytes, registered the same way: %9.1f us; this payload %9.1f us, %.2fx\n",
                reference.size(), theirs * 1e6, ours * 1e6, ours / theirs);
  }
  lua_close(L);
  return 0;
}
