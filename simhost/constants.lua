-- constants.lua: the host's object type constants (with the type table of each) and its other constants.
local dir = debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""

-- The object types as the script lists them: its file run alone with a stub scratch table.
local function object_types()
  local scratch = {}
  local chunk = assert(loadfile(dir .. "../script/object_types.lua"))
  setfenv(chunk, { _RividiBuild = scratch })
  chunk()
  return scratch.object_types
end

-- Constant name, value, type table, whether objects of the type carry a text (those whose type table reads one).
local function type_rows(type_actions)
  local rows = {}
  for i, kind in ipairs(object_types()) do
    local carries_text = false
    for _, group in ipairs(type_actions[kind.table]) do
      for _, action in ipairs(group) do carries_text = carries_text or action == "GetText" end
    end
    rows[i] = { kind.constant, kind.value, kind.table, carries_text }
  end
  return rows
end

return {
  types = type_rows(dofile(dir .. "types.lua")),

  -- What GetObjectType gives for a name that no object bears: no key of the type table.
  no_type = -1,

  others = {
    BG_GRADIENT = 2,
    BST_CHECKED = 1,
    GVS_DEFAULT = 0,
    MB_OK = 0,
    MB_ICONEXCLAMATION = 48,
    DLL_CALL_STDCALL = 0,
    DLL_CALL_CDECL = 1,
    DLL_RETURN_TYPE_INTEGER = 1,
    DLL_RETURN_TYPE_LONG = 2,
  },
}
