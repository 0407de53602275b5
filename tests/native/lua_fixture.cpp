// lua_fixture.cpp: fixture chunks, payload records and protected calls for the loader tests.
#include "lua_fixture.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "jc_encode.h"
#include "jc_record.h"

// The writer lua_dump calls: it appends each piece to the vector passed as out, and returning 0
// lets the dump go on.
static int fixture_writer(lua_State*, const void* p, size_t size, void* out) {
  auto* bytes = static_cast<std::vector<unsigned char>*>(out);
  bytes->insert(bytes->end(), static_cast<const unsigned char*>(p), static_cast<const unsigned char*>(p) + size);
  return 0;
}

// Compiled in a throwaway state, so the chunk's header is this build's; a syntax error throws with
// Lua's message.
std::vector<unsigned char> fixture_chunk(const std::string& source) {
  lua_State* L = luaL_newstate();
  if (luaL_loadbuffer(L, source.data(), source.size(), "=fixture") != 0)
    throw std::runtime_error(lua_tostring(L, -1));
  std::vector<unsigned char> chunk;
  lua_dump(L, fixture_writer, &chunk);
  lua_close(L);
  return chunk;
}

std::vector<unsigned char> fixture_record(const std::string& source) {
  return fixture_record_of(fixture_chunk(source));
}

// Builds what load_payload reads: the record header with the stream's packed size and the chunk's
// unpacked size, then the encoded stream.
std::vector<unsigned char> fixture_record_of(const std::vector<unsigned char>& chunk) {
  std::vector<unsigned char> stream = jc_encode(chunk.data(), chunk.size());
  std::vector<unsigned char> record(JC_RECORD_HEADER_SIZE + stream.size());
  jc_record_store_header(record.data(), static_cast<uint32_t>(stream.size()), static_cast<uint32_t>(chunk.size()));
  std::copy(stream.begin(), stream.end(), record.begin() + JC_RECORD_HEADER_SIZE);
  return record;
}

// Takes the function pointer from the light userdata that lua_cpcall pushes, and pops it so fn
// starts with an empty stack.
static int protected_trampoline(lua_State* L) {
  auto fn = reinterpret_cast<void (*)(lua_State*)>(lua_touserdata(L, 1));
  lua_pop(L, 1);
  fn(L);
  return 0;
}

std::string protected_call(lua_State* L, void (*fn)(lua_State*)) {
  // A failure leaves one message on the stack; it is popped so the caller's stack is as before.
  if (lua_cpcall(L, protected_trampoline, reinterpret_cast<void*>(fn)) == 0) return "";
  std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "(no message)";
  lua_pop(L, 1);
  return message;
}

std::string global_text(lua_State* L, const char* name) {
  lua_getglobal(L, name);
  // A value Lua cannot turn into a string gives its type name instead, so a table reads "table".
  std::string text = lua_isnil(L, -1) ? "nil" : (lua_tostring(L, -1) ? lua_tostring(L, -1) : luaL_typename(L, -1));
  lua_pop(L, 1);
  return text;
}
