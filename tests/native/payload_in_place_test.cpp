// payload_in_place_test.cpp: the earlier release's loader: a chunk stored as it is, loaded in place and run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lua_fixture.h"
#include "payload_loader.h"

static std::vector<unsigned char> in_place_chunk;
static int in_place_result = -1;

// Loads in_place_chunk inside a protected call, with a value of the caller's on the stack that must stay.
static std::string load_protected(lua_State* L) {
  in_place_result = -1;
  return protected_call(L, [](lua_State* S) {
    lua_pushstring(S, "caller's value");
    in_place_result = load_in_place(S, in_place_chunk.empty() ? nullptr : in_place_chunk.data(),
                                    in_place_chunk.size(), "cl.o");
    if (lua_gettop(S) != 1 || lua_tostring(S, -1) != std::string("caller's value"))
      luaL_error(S, "the loader changed the stack: %d values", lua_gettop(S));
  });
}

class InPlace : public ::testing::Test {
 protected:
  void SetUp() override {
    L = luaL_newstate();
    luaL_openlibs(L);
  }
  void TearDown() override { lua_close(L); }
  lua_State* L = nullptr;
};

TEST_F(InPlace, RunsTheChunkOncePerCall) {
  in_place_chunk = fixture_chunk("Runs = (Runs or 0) + 1");
  for (const char* runs : {"1", "2"}) {
    EXPECT_EQ(load_protected(L), "");
    EXPECT_EQ(in_place_result, 1);
    EXPECT_EQ(global_text(L, "Runs"), runs);
  }
  EXPECT_EQ(lua_gettop(L), 0);
}

// A chunk that Lua refuses is not run, raises nothing, and leaves the stack as it was.
TEST_F(InPlace, AChunkLuaRefusesLeavesTheStateUnchanged) {
  struct Damage {
    const char* what;
    void (*apply)(std::vector<unsigned char>&);
  } damages[] = {
      {"another Lua version in the header", [](std::vector<unsigned char>& c) { c[4] = 0x52; }},
      {"no signature", [](std::vector<unsigned char>& c) { c[0] = 'X'; c[1] = 'X'; }},
      {"another number size", [](std::vector<unsigned char>& c) { c[10] = 4; }},
      {"the last byte cut", [](std::vector<unsigned char>& c) { c.pop_back(); }},
      {"the header only", [](std::vector<unsigned char>& c) { c.resize(12); }},
      {"nothing stored", [](std::vector<unsigned char>& c) { c.clear(); }},
  };
  for (const Damage& d : damages) {
    in_place_chunk = fixture_chunk("Runs = 1");
    d.apply(in_place_chunk);
    EXPECT_EQ(load_protected(L), "") << d.what;
    EXPECT_EQ(in_place_result, 0) << d.what;
    EXPECT_EQ(global_text(L, "Runs"), "nil") << d.what;
    EXPECT_EQ(lua_gettop(L), 0) << d.what;
  }
}

TEST_F(InPlace, AnErrorRaisedByTheChunkReachesTheCaller) {
  in_place_chunk = fixture_chunk("Before = 1; error('payload failed', 0)");
  EXPECT_EQ(load_protected(L), "payload failed");
  EXPECT_EQ(global_text(L, "Before"), "1");
}

// Lua names the chunk in its messages by the name the loader gives it (a source text shows it plainly).
TEST_F(InPlace, LoadsUnderTheGivenName) {
  const std::string source = "error('named')";
  in_place_chunk.assign(source.begin(), source.end());
  EXPECT_EQ(load_protected(L), "[string \"cl.o\"]:1: named");
}
