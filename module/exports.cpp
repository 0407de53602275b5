/* exports.cpp: the plugin interface: texts, SDK version, registration and help. */
#include "exports.h"

#include <cstring>

#include "help_launcher.h"
#include "module_state.h"
#include "payload_blob.h"
#include "payload_loader.h"
#include "release.h"
#include "text_protocol.h"
#include "texts.h"

// Returned as is by irPlg_GetSDKVersion.
static const int SDK_VERSION = 2;

// The length comes from strlen, so each constant text must end in a NUL.
static int give_constant(const char* text, char* buffer, int* size) {
  return proto_givetext(text, static_cast<int>(std::strlen(text)), buffer, size);
}

RIVIDI_API irPlg_GetPluginName(char* buffer, int* size) {
  return give_constant(text_plugin_name, buffer, size);
}

RIVIDI_API irPlg_GetPluginVersion(char* buffer, int* size) {
  return give_constant(text_plugin_version, buffer, size);
}

RIVIDI_API irPlg_GetAuthorInfo(char* buffer, int* size) {
  return give_constant(text_author, buffer, size);
}

RIVIDI_API irPlg_GetLuaVersion(char* buffer, int* size) {
  return give_constant(text_lua_version, buffer, size);
}

RIVIDI_API irPlg_GetPluginActionXML(char* buffer, int* size) {
  // When attach could not copy the document, it stays null and an empty string is passed instead.
  // The stored length is used rather than strlen.
  const char* document = mod_state.document ? mod_state.document : "";
  return proto_givetext(document, mod_state.document_length, buffer, size);
}

RIVIDI_API irPlg_GetSDKVersion() {
  return SDK_VERSION;
}

RIVIDI_API irPlg_Action_RegisterActions(lua_State* L) {
  // The payload is the bytes from payload_start up to payload_end.
  const size_t stored = static_cast<size_t>(payload_end - payload_start);
#if RIVIDI_PAYLOAD_IN_PLACE
  if (L) load_in_place(L, payload_start, stored, text_chunk_name);
#else
  if (L) load_payload(L, payload_start, stored, text_chunk_name);
#endif
  return 1;
}

// The action entry ignores its first argument. Both help entries show the same help for the given
// folder and owner.
RIVIDI_API irPlg_ShowHelpForAction(void*, char* folder, void* owner) {
  return help_show(folder, owner);
}

RIVIDI_API irPlg_ShowHelpForPlugin(char* folder, void* owner) {
  return help_show(folder, owner);
}
