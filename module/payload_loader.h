/* payload_loader.h: loads the stored script payload and runs it once in a Lua state. */
#ifndef RIVIDI_PAYLOAD_LOADER_H
#define RIVIDI_PAYLOAD_LOADER_H

struct lua_State;

#include <cstddef>

/* record: the payload record (jc_record.h: two sizes, then the JC stream); record_size bytes are
   stored there, so a damaged packed size cannot send the decoder past them.
   Returns 1 when the chunk was run, 0 when nothing was loaded. */
int load_payload(lua_State* L, const unsigned char* record, size_t record_size, const char* chunk_name);

/* chunk: a precompiled chunk of chunk_size bytes, stored as it is (the earlier release's payload). Loads it
   where it lies under chunk_name and runs it. Returns 1 when the chunk was run; 0, with the Lua state as it
   was, when there is none or Lua refuses it. What the chunk raises goes to the caller. */
int load_in_place(lua_State* L, const unsigned char* chunk, size_t chunk_size, const char* chunk_name);

#endif
