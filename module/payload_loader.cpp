/* payload_loader.cpp: decode the payload record into a fresh buffer, load it and run it. */
#include "payload_loader.h"

#include <cstdint>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "jc_decode.h"
#include "jc_record.h"
#include "module_state.h"
#include "platform/platform.h"

static const uint32_t LOAD_SLACK = 8; /* zero bytes behind the chunk in the decode buffer */

/* Raised in place of a chunk that the host's Lua refuses, with the message it is given. */
static const char LOAD_REFUSED[] = "error((...), 0)";

/* Lua 5.1 begins every precompiled chunk with a header of this many bytes that names the build it is for. */
enum { CHUNK_HEADER_SIZE = 12 };

struct header_capture {
  unsigned char bytes[CHUNK_HEADER_SIZE];
  size_t size;
};

static int capture_header(lua_State*, const void* data, size_t size, void* ud) {
  header_capture* capture = static_cast<header_capture*>(ud);
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size && capture->size < CHUNK_HEADER_SIZE; ++i) capture->bytes[capture->size++] = bytes[i];
  return 0;
}

/* Whether a chunk begins with the header that this Lua library writes: dumps an empty function to learn it. */
static bool header_matches(lua_State* L, const unsigned char* chunk, size_t size) {
  header_capture own = {{0}, 0};
  if (luaL_loadstring(L, "") != 0) {
    lua_pop(L, 1);
    return false;
  }
  lua_dump(L, capture_header, &own);
  lua_pop(L, 1);
  if (own.size != CHUNK_HEADER_SIZE || size < CHUNK_HEADER_SIZE) return false;
  for (size_t i = 0; i < CHUNK_HEADER_SIZE; ++i)
    if (chunk[i] != own.bytes[i]) return false;
  return true;
}

/* With Lua's load message on the top of the stack: replaces it with a function that raises the plugin's
   report, and the report as its argument. The report says whether the chunk was made for this Lua build. */
static void push_refusal(lua_State* L, bool header_matched) {
  const char* cause = header_matched
                          ? "its header matches this library's, so the stored script is damaged"
                          : "its header does not match this library's: it was compiled for another Lua build";
  const char* lua_message = lua_tostring(L, -1);
  lua_pushfstring(L, "Rividi Action Plugin: this Lua library refuses the stored script (%s): %s", cause,
                  lua_message ? lua_message : "no message");
  lua_remove(L, -2);
  luaL_loadbuffer(L, LOAD_REFUSED, sizeof LOAD_REFUSED - 1, "=Rividi");
  lua_insert(L, -2);
}

int load_payload(lua_State* L, const unsigned char* record, size_t record_size, const char* chunk_name) {
  jc_record stored;
  if (!jc_record_read(record, record_size, &stored)) return 0;
  char* name = mod_newtext(chunk_name);
  uint32_t unpacked = stored.unpacked_size;
  int result = 0;
  bool refused = false, header_matched = false;
  unsigned char* buffer = nullptr;
  if (name && unpacked > 0 && unpacked <= INT32_MAX - LOAD_SLACK)
    buffer = static_cast<unsigned char*>(
        plat_calls.heap_alloc(mod_state.block_heap, unpacked + LOAD_SLACK, true));
  if (buffer && jc_decode(stored.stream, stored.packed_size, buffer, unpacked + LOAD_SLACK) != 0) {
    refused = luaL_loadbuffer(L, reinterpret_cast<const char*>(buffer), unpacked, name) != 0;
    if (refused) header_matched = header_matches(L, buffer, unpacked);
    result = 1;
  }
  /* Free before the report is made and the chunk run: both may leave by a long jump. */
  if (buffer) plat_calls.heap_free(mod_state.block_heap, buffer);
  mod_freetext(name);
  if (refused) push_refusal(L, header_matched);
  if (result) lua_call(L, refused ? 1 : 0, 0);
  return result;
}
