// module_so_test.cpp: Rividi.so loaded as the host loads the module: nine exports by name,
// Lua taken from this process.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

#include "lua_fixture.h"

// The names the host looks up; ExportsTheNineFunctions checks that each one resolves.
static const char* const export_names[] = {
    "irPlg_GetPluginName",       "irPlg_GetPluginVersion",       "irPlg_GetAuthorInfo",
    "irPlg_GetLuaVersion",       "irPlg_GetPluginActionXML",     "irPlg_GetSDKVersion",
    "irPlg_Action_RegisterActions", "irPlg_ShowHelpForAction",   "irPlg_ShowHelpForPlugin",
};

class LoadedModule : public ::testing::Test {
 protected:
  // Opened once for the whole suite; RTLD_LOCAL keeps its symbols out of the global namespace, and
  // each test asserts the handle first.
  static void SetUpTestSuite() { handle = dlopen(RIVIDI_SO, RTLD_NOW | RTLD_LOCAL); }
  static void TearDownTestSuite() {
    if (handle) dlclose(handle);
  }
  // Resolves an export and casts it to the given function type; a name that is not found yields
  // nullptr.
  template <typename Fn>
  static Fn find(const char* name) {
    return reinterpret_cast<Fn>(dlsym(handle, name));
  }
  static void* handle;
};
void* LoadedModule::handle = nullptr;

TEST_F(LoadedModule, ExportsTheNineFunctions) {
  ASSERT_NE(handle, nullptr) << dlerror();
  for (const char* name : export_names) EXPECT_NE(dlsym(handle, name), nullptr) << name;
}

// Internal names must not resolve: only the host's functions are visible from outside.
TEST_F(LoadedModule, ExportsNothingElseOfTheShell) {
  ASSERT_NE(handle, nullptr) << dlerror();
  EXPECT_EQ(dlsym(handle, "mod_attach"), nullptr);
  EXPECT_EQ(dlsym(handle, "jc_decode"), nullptr);
}

TEST_F(LoadedModule, AnswersTheHost) {
  ASSERT_NE(handle, nullptr) << dlerror();
  EXPECT_EQ(find<int (*)()>("irPlg_GetSDKVersion")(), 2);
  // An eight-byte buffer with size 7 leaves room for the terminator; the call returns the name's
  // length, 6.
  char name[8] = {};
  int size = 7;
  EXPECT_EQ(find<int (*)(char*, int*)>("irPlg_GetPluginName")(name, &size), 6);
  EXPECT_STREQ(name, "Rividi");
  int doc_size = 0;
  // A null buffer asks only for the size: the call returns -1 and writes the document's size into
  // doc_size.
  EXPECT_EQ(find<int (*)(char*, int*)>("irPlg_GetPluginActionXML")(nullptr, &doc_size), -1);
  EXPECT_EQ(doc_size, RIVIDI_EXPECTED_DOCUMENT_SIZE);
  char version[16] = {};
  size = 15;
  EXPECT_EQ(find<int (*)(char*, int*)>("irPlg_GetPluginVersion")(version, &size), 7);
  EXPECT_STREQ(version, RIVIDI_EXPECTED_VERSION);
}

// File-scope because the lambda given to protected_call captures nothing; it is set just before
// that call.
static int (*register_actions)(lua_State*);

TEST_F(LoadedModule, RegistersItsPayloadIntoTheProcesssLua) {
  ASSERT_NE(handle, nullptr) << dlerror();
  register_actions = find<int (*)(lua_State*)>("irPlg_Action_RegisterActions");
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  // The preludes give the state what the payload expects; the check files then inspect what
  // registration left behind.
  for (const char* prelude : {RIVIDI_PRELUDE_FILES}) ASSERT_EQ(luaL_dofile(L, prelude), 0) << lua_tostring(L, -1);
  // Registration runs protected, so an error from the payload comes back as the message; the
  // export's return value is kept as the global Result.
  std::string message = protected_call(L, [](lua_State* S) { lua_pushinteger(S, register_actions(S)); lua_setglobal(S, "Result"); });
  EXPECT_EQ(message, "");
  EXPECT_EQ(global_text(L, "Result"), "1");
  for (const char* check : {RIVIDI_CHECK_FILES}) EXPECT_EQ(luaL_dofile(L, check), 0) << lua_tostring(L, -1);
  lua_close(L);
}
