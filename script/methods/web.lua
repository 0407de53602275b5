-- web.lua: the object handle methods of web objects, each forwarding to the host action of its name in the
-- handle's type table with the object's name first (rows of the method table; schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required = schema.required
local S = schema.STRING
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "Web", on = "object",
  { name = "PrintWithDialog" },
  { name = "Back", results = NONE },
  { name = "Forward", results = NONE },
  { name = "GetURL" },
  { name = "Refresh", results = NONE },
  { name = "LoadURL", args = { required("URL", S) }, results = NONE },
}
