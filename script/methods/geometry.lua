-- geometry.lua: an object's position, size, visibility, enabled state and opacity: the primitives, which
-- forward to the host action of their name, and the methods that combine them (rows of the method table;
-- schema.lua tells their fields).
local schema = _RividiBuild.schema
local required, optional, any = schema.required, schema.optional, schema.any
local N, B = schema.NUMBER, schema.BOOLEAN
local NONE = "none"

local groups = _RividiBuild.method_groups

groups[#groups + 1] = { group = "Geometry and visibility", on = "object",
  { name = "SetPos", args = { required("X", N), required("Y", N) }, results = NONE },
  { name = "GetPos" },
  { name = "SetSize", args = { required("Width", N), required("Height", N) }, results = NONE },
  { name = "GetSize" },
  { name = "IsVisible" },
  { name = "SetVisible", args = { required("Visible", B) }, results = NONE },
  { name = "IsEnabled" },
  { name = "SetEnabled", args = { required("Enabled", B) }, results = NONE },
  { name = "GetOpacity" },
  { name = "SetOpacity", args = { required("Opacity", N) }, results = NONE },
  { name = "GetRect", requires = { "GetSize" }, body = true },
  -- A rectangle table in place of the four numbers; a field that is not a number keeps the current value.
  { name = "SetRect", requires = { "SetSize" }, body = true, results = NONE, own_checks = true,
    args = { any("X", "number, table or nil"), any("Y", "number or nil"), any("Width", "number or nil"),
      any("Height", "number or nil") },
    errors = { not_a_number = "Argument %s must be nil or of type number!" } },
  { name = "Center", args = { required("WindowHandle", N) }, requires = { "SetPos" }, body = true, results = NONE },
  { name = "CenterRelative", args = { any("Object", "string or object handle") }, requires = { "SetPos" },
    body = true, results = NONE, own_checks = true,
    errors = {
      not_an_object = "Argument 1 must be an existing AMS object!",
      same_object = "Argument 1 can not be the same as this object!",
      invalid_handle = "Given object is not valid!!",
      wrong_type = "Argument 1 must be of type string or an objecthandle!",
      plugin = "Argument 1 can not be a plugin object!",
    } },
  { name = "RestoreOriginalRect", requires = { "SetSize" }, body = true, results = NONE },
  { name = "ToggleVisible", requires = { "SetVisible" }, body = "toggle", get = "IsVisible", set = "SetVisible",
    results = NONE },
  { name = "ToggleEnabled", requires = { "SetEnabled" }, body = "toggle", get = "IsEnabled", set = "SetEnabled",
    results = NONE },
  -- The fades step the opacity by 1 towards the target, sleeping `Delay` ms after each step: true when the
  -- target is reached, false when a step did not move the opacity towards it (the object does not follow).
  { name = "FadeIn", args = { optional("Opacity", N, 100), optional("Delay", N, 10) }, requires = { "SetOpacity" },
    body = "fade", step = 1 },
  { name = "FadeOut", args = { optional("Opacity", N, 0), optional("Delay", N, 10) }, requires = { "SetOpacity" },
    body = "fade", step = -1 },
}
