-- rividi.lua: the Rividi table: type names, messages, the host's type tables and the captured host library.

-- The host's type constants and type tables as they are now; a missing OBJECT_ constant is a nil key here and
-- stops the run before Rividi exists.
local object_table, object_type_values = {}, {}
local object_types, messages = _RividiBuild.object_types, _RividiBuild.messages
for i = 1, #object_types do
  local constant, type_table = object_types[i].constant, object_types[i].table
  object_table[_G[constant]] = _G[type_table]
  object_type_values[constant] = _G[constant]
end

Rividi = {
  NUMBER = "number",
  STRING = "string",
  TABLE = "table",
  BOOLEAN = "boolean",
  FUNCTION = "function",
  NIL = "nil",
  USERDATA = "userdata",
  HOBJ = "zObject",
  NOOBJ = messages.not_a_handle,
  Constants = { GRID_ALL = 0, GRID_ROWS = 1, GRID_COLUMNS = 2 },
  Errors = {
    R = String.Replace,
    T = tostring,
    NumberError = messages.wrong_type.number,
    StringError = messages.wrong_type.string,
    TableError = messages.wrong_type.table,
    BoolError = messages.wrong_type.boolean,
  },
  Vars = { CodeChunks = { ByteVars = { Cake = { SheepGoToHeaven = { GoatsGoToHell = {} } } } } },
  _Vars = {
    MetatableCheckpoint = 1503,
    ObjectTable = object_table,
    ObjectTypes = object_type_values,
  },
  _Helpers = {
    String = String,
    Page = Page,
    DialogEx = DialogEx,
    Application = Application,
    Error = error,
    Type = type,
    Window = Window,
    TC = Table.Count,
    GMT = getmetatable,
    SMT = setmetatable,
    TS = tostring,
    TN = tonumber,
  },
  ReadOnly = {},
  PD = { ReadOnly = {}, Page = {}, DialogEx = {} },
}
