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

/* Raised in place of a chunk that the host's Lua refuses; luaL_loadbuffer's own message stays below it. */
static const char LOAD_REFUSED[] =
    "error('Rividi Action Plugin: this Lua library refuses the stored script', 0)";

int load_payload(lua_State* L, const unsigned char* record, size_t record_size, const char* chunk_name) {
  jc_record stored;
  if (!jc_record_read(record, record_size, &stored)) return 0;
  char* name = mod_newtext(chunk_name);
  uint32_t unpacked = stored.unpacked_size;
  int result = 0;
  unsigned char* buffer = nullptr;
  if (name && unpacked > 0 && unpacked <= INT32_MAX - LOAD_SLACK)
    buffer = static_cast<unsigned char*>(
        plat_calls.heap_alloc(mod_state.block_heap, unpacked + LOAD_SLACK, true));
  if (buffer && jc_decode(stored.stream, stored.packed_size, buffer, unpacked + LOAD_SLACK) != 0) {
    if (luaL_loadbuffer(L, reinterpret_cast<const char*>(buffer), unpacked, name) != 0)
      luaL_loadbuffer(L, LOAD_REFUSED, sizeof LOAD_REFUSED - 1, "=Rividi");
    result = 1;
  }
  /* Free before running: an error raised by the chunk leaves lua_call by a long jump. */
  if (buffer) plat_calls.heap_free(mod_state.block_heap, buffer);
  mod_freetext(name);
  if (result) lua_call(L, 0, 0);
  return result;
}
