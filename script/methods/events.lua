-- events.lua: the object handle methods that act through the actions of the place where the objects live
-- (the shown dialog's, else the page's), with the object's name first, and the window-property methods (rows
-- of the method table; schema.lua tells their fields). None tests its receiver or the handle's type table.
local schema = _RividiBuild.schema
local required, optional = schema.required, schema.optional
local N, S = schema.NUMBER, schema.STRING
local NONE = "none"

local groups = _RividiBuild.method_groups

groups[#groups + 1] = { group = "Scripts and events", on = "object", receiver = false, host = "environment",
  { name = "SetScript", action = "SetObjectScript", args = { required("Event", S), required("Script", S) },
    results = NONE },
  { name = "GetScript", action = "GetObjectScript", args = { required("Event", S) } },
  { name = "Click", action = "ClickObject" },
  { name = "Focus", action = "SetFocus" },
  { name = "SetZOrder", action = "SetObjectZOrder", args = { required("Position", N), optional("Reference", S, "") },
    results = NONE, environment = "after arguments" },
}

-- They take any arguments and only return through the chain; the window properties themselves are reached
-- through Rividi._Helpers.RemoveProp, SetProp and GetProp.
groups[#groups + 1] = { group = "Window properties", on = "object", receiver = false, body = "nothing",
  results = NONE,
  { name = "RemoveProp" },
  { name = "SetProp" },
  { name = "GetProp" },
}
