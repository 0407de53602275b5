/* payload_loader.cpp: decode the payload record into a fresh buffer, load it and run it. */
#include "payload_loader.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "jc_decode.h"
#include "jc_record.h"
#include "module_state.h"
#include "platform/platform.h"

static const uint32_t LOAD_SLACK = 8; /* zero bytes behind the chunk in the decode buffer */

/* The module takes nothing from the host's Lua but luaL_loadbuffer and lua_call, so the rest is done in Lua by
   this runner, loaded before the chunk and called with it. Given the chunk, it runs it all or nothing: should the
   chunk raise, every global is put back as it was (a previous registration's Rividi stays) and the error goes
   on to the caller. Given Lua's load message instead, it raises the plugin's report, which tells a damaged
   script from one compiled for another Lua build by the chunk's header, spliced in as the first line. */
static const char RUNNER_HEADER_START[] = "local header = \"";
static const char RUNNER_REST[] =
    "\"\n"
    "local loaded = ...\n"
    "local pcall, next, rawset, error, type, tostring, string = pcall, next, rawset, error, type, tostring, string\n"
    "if type(loaded) ~= 'function' then\n"
    "  local dumped, own = pcall(string.dump, function() end)\n"
    "  local cause = 'its header could not be compared with this library\\'s'\n"
    "  if dumped and own:sub(1, #header) == header then\n"
    "    cause = 'its header matches this library\\'s, so the stored script is damaged'\n"
    "  elseif dumped then\n"
    "    cause = 'its header does not match this library\\'s: it was compiled for another Lua build'\n"
    "  end\n"
    "  error('Rividi Action Plugin: this Lua library refuses the stored script (' .. cause .. '): '\n"
    "    .. tostring(loaded), 0)\n"
    "end\n"
    "local globals, before = getfenv(1), {}\n"
    "for k, v in next, globals do before[k] = v end\n"
    "local ran, message = pcall(loaded)\n"
    "if ran then return end\n"
    "for k in next, globals do if before[k] == nil then rawset(globals, k, nil) end end\n"
    "for k, v in next, before do rawset(globals, k, v) end\n"
    "error(message, 0)\n";

/* Lua 5.1 begins every precompiled chunk with a header of this many bytes that names the build it is for. */
enum { CHUNK_HEADER_SIZE = 12 };

/* The runner's source, with the chunk's header as decimal escapes, in `source`; returns its length. */
static size_t runner_source(char (&source)[sizeof RUNNER_HEADER_START + 4 * CHUNK_HEADER_SIZE + sizeof RUNNER_REST],
                            const unsigned char* chunk, size_t size) {
  size_t length = sizeof RUNNER_HEADER_START - 1;
  memcpy(source, RUNNER_HEADER_START, length);
  for (size_t i = 0; i < size && i < CHUNK_HEADER_SIZE; ++i) {
    snprintf(source + length, 5, "\\%03u", static_cast<unsigned>(chunk[i]));
    length += 4;
  }
  memcpy(source + length, RUNNER_REST, sizeof RUNNER_REST - 1);
  return length + sizeof RUNNER_REST - 1;
}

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
    char source[sizeof RUNNER_HEADER_START + 4 * CHUNK_HEADER_SIZE + sizeof RUNNER_REST];
    size_t length = runner_source(source, buffer, unpacked);
    /* Only without memory does the runner fail to load; its message then stays, and nothing runs. */
    if (luaL_loadbuffer(L, source, length, "=Rividi") == 0) {
      luaL_loadbuffer(L, reinterpret_cast<const char*>(buffer), unpacked, name); /* the chunk, or why not */
      result = 1;
    }
  }
  /* Free before running: an error raised by the chunk leaves lua_call by a long jump. */
  if (buffer) plat_calls.heap_free(mod_state.block_heap, buffer);
  mod_freetext(name);
  if (result) lua_call(L, 1, 0);
  return result;
}
