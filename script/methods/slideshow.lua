-- slideshow.lua: the object handle methods of slide shows, each forwarding to the host action of its name in the
-- handle's type table with the object's name first (rows of the method table; schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required, optional = schema.required, schema.optional
local N, S, B = schema.NUMBER, schema.STRING, schema.BOOLEAN
local shared = Build.arguments
local INDEX, FILENAME = shared.INDEX, shared.FILENAME
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "Slide show", on = "object",
  { name = "GetCurrentSlide" },
  { name = "GetSlideCount" },
  { name = "FillFromFolder", args = { required("Folder", S), optional("IncludeSubfolders", B, false),
    optional("Append", B, false) }, results = NONE },
  { name = "AddSlide", args = { FILENAME, optional("Index", N, -1) } },
  { name = "DeleteSlide", args = { INDEX }, results = NONE },
  { name = "GoToSlide", args = { INDEX }, results = NONE },
  { name = "GetImagePath", args = { INDEX } },
}
