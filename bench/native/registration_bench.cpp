// registration_bench.cpp: what a registration of the current release costs (decode + load + run of the
// payload) against loading the uncompressed chunk alone, measured in one run; and, given the earlier
// release's chunk (1.4, compiled with luac for this machine), its registration as that release makes it
// (load in place + run, no decoding) against the current one's, turn about.
// Usage: registration_bench [PRELUDE.lua [EARLIER.luac]]   (the prelude sets the state up,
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

// A registration as the earlier release makes it: the chunk loaded where it lies and run.
static void bench_register_in_place(lua_State* L, const std::string& chunk) {
  load_in_place(L, reinterpret_cast<const unsigned char*>(chunk.data()), chunk.size(), "cl.o");
  lua_gc(L, LUA_GCSTEP, 0);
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
  std::string earlier;
  if (argc > 2 && !bench_read_file(argv[2], &earlier)) {
    std::fprintf(stderr, "cannot read the earlier release's chunk %s\n", argv[2]);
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
  if (!earlier.empty()) {
    // The two registrations take turns, so that both meet the same states of the collector; the best
    // round of each counts.
    double current = 1e9, in_place = 1e9;
    for (int round = 0; round < 7; round++) {
      in_place = std::min(in_place, bench_seconds_per_call([&] { bench_register_in_place(L, earlier); }));
      current = std::min(current, bench_seconds_per_call([&] { bench_register(L, payload_start, record_size); }));
    }
    std::printf("releases, registered as each does it, best of 7 rounds taken in turn\n");
    std::printf("  1,4,0,0: load in place + run (chunk of %zu bytes)  %9.1f us\n", earlier.size(), in_place * 1e6);
    std::printf("  2,0,0,0: decode + load + run (chunk of %zu bytes)  %9.1f us  %5.2fx 1,4,0,0\n", unpacked,
                current * 1e6, current / in_place);
  }
  lua_close(L);
  return 0;
}
