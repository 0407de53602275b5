-- progress.lua: the object handle methods of progress bars, each forwarding to the host action of its name in the
-- handle's type table with the object's name first (rows of the method table; schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required = schema.required
local N = schema.NUMBER
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "Progress", on = "object",
  { name = "GetRange" },
  { name = "StepIt", results = NONE },
  { name = "SetStep", args = { required("Step", N) }, results = NONE },
  { name = "SetRange", args = { required("Range", N) }, results = NONE },
}
