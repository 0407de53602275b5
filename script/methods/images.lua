-- images.lua: the object handle methods of images and HTML, each forwarding to the host action of its name in the
-- handle's type table with the object's name first (rows of the method table; schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required = schema.required
local S = schema.STRING
local shared = Build.arguments
local FILENAME = shared.FILENAME
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "Images and HTML", on = "object",
  { name = "GetImage" },
  { name = "SetImage", args = { FILENAME }, results = NONE },
  { name = "LoadHTML", args = { required("HTML", S) } },
}
