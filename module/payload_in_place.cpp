/* payload_in_place.cpp: the loader of a release that stores its chunk itself: no buffer, no decoding,
   no checksum; the chunk is loaded where it lies and run once. */
#include "payload_loader.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

int load_in_place(lua_State* L, const unsigned char* chunk, size_t chunk_size, const char* chunk_name) {
  if (!chunk || chunk_size == 0) return 0;
  /* The module takes nothing from the host's Lua but luaL_loadbuffer and lua_call, so an empty function,
     loaded first, is what takes a refused chunk's message off the stack again. */
  if (luaL_loadbuffer(L, "", 0, "=") != 0) return 0; /* only without memory; the message stays */
  if (luaL_loadbuffer(L, reinterpret_cast<const char*>(chunk), chunk_size, chunk_name) != 0) {
    lua_call(L, 1, 0); /* the empty function with the message: the state is as it was */
    return 0;
  }
  lua_call(L, 0, 0); /* the chunk; what it raises goes to the caller, the empty function with the stack */
  lua_call(L, 0, 0); /* the empty function */
  return 1;
}
