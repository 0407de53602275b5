-- properties.lua: the object handle methods of an object's properties, scroll position and file, each
-- forwarding to the host action of its name in the handle's type table with the object's name first (rows
-- of the method table; schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required, optional = schema.required, schema.optional
local N, T, B = schema.NUMBER, schema.TABLE, schema.BOOLEAN
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "Properties, scrolling and file names", on = "object",
  { name = "GetProperties" },
  { name = "SetProperties", args = { required("Properties", T) }, results = NONE },
  { name = "GetScrollRange", args = { optional("Vertical", B, true) } },
  { name = "GetScrollPos", args = { optional("Vertical", B, true) } },
  { name = "SetScrollPos", args = { required("Position", N), optional("Vertical", B, true) }, results = NONE },
  { name = "GetFilename" },
  { name = "GetFile" },
}
