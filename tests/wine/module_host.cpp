// module_host.cpp: loads Rividi.lmd as the host does and checks what it answers, under Wine.
// Usage: module_host MODULE --version A,B,C,D --document-size N [--no-version-resource] [--damaged]
//                    [--before FILE.lua]... [--after FILE.lua]...
//   --version, --document-size  what the release's module must answer
//   --no-version-resource       the release carries the manifest only
//   --damaged  first writes a copy of MODULE whose payload is damaged (a payload record's checksum, or the
//              header of a chunk stored as it is), and loads that
//   --before   runs a Lua file in the state before registration, --after one after it
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "wine_check.h"

using TextExport = int(__cdecl*)(char*, int*);

// What the release's module must answer (from the command line).
struct host_Expected {
  std::string version;
  size_t document_size = 0;
  bool version_resource = true;
};
static host_Expected expected;


static std::string host_query(HMODULE module, const char* name) {
  auto fn = host_proc<TextExport>(module, name);
  CHECK(fn != nullptr, "%s not exported", name);
  if (!fn) return "";
  int size = 0;
  CHECK(fn(nullptr, &size) == -1, "%s: size 0 not refused", name);
  std::vector<char> buffer(static_cast<size_t>(size) + 2, 'x');
  int needed = size;
  int n = fn(buffer.data(), &size);
  CHECK(n == needed && size == needed, "%s: returned %d for size %d", name, n, needed);
  CHECK(buffer[static_cast<size_t>(needed)] == '\0' && buffer[static_cast<size_t>(needed) + 1] == 'x',
        "%s: wrote other than n + 1 bytes", name);
  return std::string(buffer.data(), static_cast<size_t>(needed > 0 ? needed : 0));
}

static void host_checktexts(HMODULE module) {
  CHECK(host_query(module, "irPlg_GetPluginName") == "Rividi", "plugin name");
  CHECK(host_query(module, "irPlg_GetPluginVersion") == expected.version, "plugin version");
  CHECK(host_query(module, "irPlg_GetLuaVersion") == "Lua 5.1", "Lua version");
  std::string author = host_query(module, "irPlg_GetAuthorInfo");
  CHECK(author.rfind("Rividi Lattice model by Zentrix Programming.\r\n", 0) == 0, "author text");
  std::string document = host_query(module, "irPlg_GetPluginActionXML");
  CHECK(document.size() == expected.document_size, "document has %u bytes", static_cast<unsigned>(document.size()));
  CHECK(document.rfind("<ActionTemplates>\r\n", 0) == 0, "document start");
  CHECK(document.size() > 18 && document.compare(document.size() - 18, 18, "</ActionTemplates>") == 0,
        "document end");
  auto sdk = host_proc<int(__cdecl*)()>(module, "irPlg_GetSDKVersion");
  CHECK(sdk && sdk() == 2, "SDK version");
}

static std::string host_versionvalue(const std::vector<char>& info, const char* key) {
  std::string path = std::string("\\StringFileInfo\\040904E4\\") + key;
  char* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) return "";
  return std::string(value);
}

static void host_checkresources(const char* path, HMODULE module) {
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(path, &ignored);
  CHECK((size > 0) == expected.version_resource, expected.version_resource ? "no version resource"
                                                                           : "a version resource");
  if (size > 0 && expected.version_resource) {
    std::vector<char> info(size);
    GetFileVersionInfoA(path, 0, size, info.data());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length);
    DWORD numbers[4] = {};
    std::sscanf(expected.version.c_str(), "%lu,%lu,%lu,%lu", &numbers[0], &numbers[1], &numbers[2], &numbers[3]);
    const DWORD ms = numbers[0] << 16 | numbers[1], ls = numbers[2] << 16 | numbers[3];
    CHECK(fixed && fixed->dwFileVersionMS == ms && fixed->dwFileVersionLS == ls, "FileVersion");
    CHECK(fixed && fixed->dwProductVersionMS == ms && fixed->dwProductVersionLS == ls, "ProductVersion");
    CHECK(host_versionvalue(info, "FileVersion") == expected.version, "FileVersion text");
    CHECK(host_versionvalue(info, "ProductVersion") == expected.version, "ProductVersion text");
    for (const char* key : {"CompanyName", "LegalCopyright", "LegalTrademarks", "Email", "Website"})
      CHECK(!host_versionvalue(info, key).empty(), "version entry %s", key);
  }
  HRSRC manifest = FindResourceExA(module, MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(1), 1033);
  CHECK(manifest != nullptr, "no manifest (type 24, id 1, language 1033)");
  if (manifest) {
    const char* text = static_cast<const char*>(LockResource(LoadResource(module, manifest)));
    std::string xml(text, SizeofResource(module, manifest));
    CHECK(xml.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"") != std::string::npos &&
              xml.find("processorArchitecture=\"X86\"") != std::string::npos,
          "manifest dependency");
  }
}

// Writes a copy of the module whose payload no longer loads: a payload record's checksum no longer matches its
// chunk, or a chunk stored as it is has a header the host's Lua refuses.
static std::string host_damagedcopy(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string end_tag = "</ActionTemplates>";
  auto at = std::search(bytes.begin(), bytes.end(), end_tag.begin(), end_tag.end());
  CHECK(at != bytes.end(), "document not found in the module file");
  if (at == bytes.end()) return path;
  size_t payload = static_cast<size_t>(at - bytes.begin()) + end_tag.size();
  if (std::memcmp(&bytes[payload], "\x1bLuaQ", 5) == 0) {
    bytes[payload + 4] ^= 0x5A; /* the chunk itself: its Lua version no longer matches */
  } else {
    CHECK(bytes[payload + 8] == 'J' && bytes[payload + 9] == 'C', "no payload follows the document");
    bytes[payload + 8 + 6] ^= 0x5A; /* a payload record: its checksum */
  }
  std::string copy = "Rividi-damaged.lmd";
  std::ofstream(copy, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return copy;
}

static int host_register(lua_State* L) {
  auto reg = reinterpret_cast<int(__cdecl*)(lua_State*)>(lua_touserdata(L, 1));
  lua_pushinteger(L, reg(L));
  lua_setglobal(L, "RegisterResult");
  return 0;
}

static void host_runscripts(lua_State* L, const std::vector<const char*>& scripts) {
  for (const char* script : scripts) {
    if (luaL_dofile(L, script) != 0) {
      CHECK(false, "%s: %s", script, lua_tostring(L, -1));
      lua_pop(L, 1);
    }
  }
}

// Registers into a fresh state: the before scripts set the state up (the simulated host),
// the after scripts check what the payload made; they see PayloadDamaged and RegisterResult.
static void host_checkregistration(HMODULE module, bool damaged, const std::vector<const char*>& before,
                                   const std::vector<const char*>& after) {
  auto reg = host_proc<void*>(module, "irPlg_Action_RegisterActions");
  CHECK(reg != nullptr, "irPlg_Action_RegisterActions not exported");
  if (!reg) return;
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  lua_pushboolean(L, damaged);
  lua_setglobal(L, "PayloadDamaged");
  host_runscripts(L, before);
  if (lua_cpcall(L, host_register, reg) != 0) {
    CHECK(false, "registration raised: %s", lua_tostring(L, -1));
    lua_pop(L, 1);
  }
  lua_getglobal(L, "RegisterResult");
  CHECK(lua_tointeger(L, -1) == 1, "registration returned %d", static_cast<int>(lua_tointeger(L, -1)));
  lua_pop(L, 1);
  host_runscripts(L, after);
  lua_close(L);
}

int main(int argc, char** argv) {
  bool damaged = false;
  std::vector<const char*> before, after;
  for (int i = 2; i < argc; i++) {
    if (std::strcmp(argv[i], "--damaged") == 0) damaged = true;
    else if (std::strcmp(argv[i], "--no-version-resource") == 0) expected.version_resource = false;
    else if (std::strcmp(argv[i], "--version") == 0 && i + 1 < argc) expected.version = argv[++i];
    else if (std::strcmp(argv[i], "--document-size") == 0 && i + 1 < argc)
      expected.document_size = std::strtoul(argv[++i], nullptr, 10);
    else if (std::strcmp(argv[i], "--before") == 0 && i + 1 < argc) before.push_back(argv[++i]);
    else if (std::strcmp(argv[i], "--after") == 0 && i + 1 < argc) after.push_back(argv[++i]);
  }
  if (argc < 2 || expected.version.empty() || expected.document_size == 0) {
    std::fprintf(stderr, "usage: module_host MODULE --version A,B,C,D --document-size N [--no-version-resource]"
                         " [--damaged] [--before FILE.lua]... [--after FILE.lua]...\n");
    return 2;
  }
  std::string path = damaged ? host_damagedcopy(argv[1]) : argv[1];
  HMODULE module = LoadLibraryA(path.c_str());
  CHECK(module != nullptr, "LoadLibrary(%s) failed: %lu", path.c_str(), GetLastError());
  if (!module) return 1;
  host_checktexts(module);
  host_checkresources(path.c_str(), module);
  host_checkregistration(module, damaged, before, after);
  FreeLibrary(module);
  std::printf("%s: %s\n", path.c_str(), failures ? "FAILED" : "ok");
  return failures ? 1 : 0;
}
