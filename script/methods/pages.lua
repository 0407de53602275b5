-- pages.lua: the methods of page and dialog handles (rows of the method table; schema.lua tells their fields).
-- A page handle calls the action of the method's name in the host's Page table, a dialog handle the one in
-- DialogEx, with the method's arguments only: they act on the page or dialog shown at the time of the call.
local schema = _RividiBuild.schema
local required, optional, object = schema.required, schema.optional, schema.object
local N, S, T, B = schema.NUMBER, schema.STRING, schema.TABLE, schema.BOOLEAN
local NONE = "none"

local groups = _RividiBuild.method_groups

groups[#groups + 1] = { group = "Page and dialog handle methods", on = "page",
  { name = "ClickObject", args = { object("ObjectName") }, results = NONE },
  { name = "CreateObject", args = { required("ObjectType", N), required("ObjectName", S), required("Properties", T) },
    calls = "Rividi.Create", order = { 2, 3, 1 }, dialog = { chain = false } },
  { name = "DeleteObject", args = { object("ObjectName") }, results = NONE },
  { name = "EnumerateObjects" },
  { name = "GetFocus" },
  { name = "GetObjectScript", args = { object("ObjectName"), required("EventName", S) } },
  { name = "GetObjectType", args = { object("ObjectName") } },
  { name = "GetRadioValue", args = { optional("Group", S, ""), optional("Default", N, 0) } },
  { name = "GetSize" },
  { name = "Print", args = { optional("ShowDialog", B, true), optional("FitToPage", B, true) } },
  { name = "Redraw", results = NONE },
  { name = "SetFocus", args = { object("ObjectName") }, results = NONE },
  { name = "SetObjectScript", args = { object("ObjectName"), required("EventName", S), required("Script", S) },
    results = NONE },
  { name = "SetObjectZOrder", args = { object("ObjectName"), required("Position", N), optional("Reference", S, "") },
    results = NONE },
  -- An object handle is not accepted for the radio button here.
  { name = "SetRadioValue", args = { required("ObjectName", S), optional("Group", S, ""), optional("Value", N, 0) },
    results = NONE },
  { name = "StartTimer", args = { optional("Interval", N, 1000) }, results = NONE },
  { name = "StopTimer", results = NONE },
  { name = "SetProperties", args = { required("Properties", T) }, calls = "Application.SetPageProperties",
    lead = "Name", results = NONE, dialog = { calls = "Application.SetDialogProperties" } },
  { name = "Close", on = "dialog", args = { optional("ReturnValue", N, 0) }, results = NONE },
  { name = "GetWndHandle", on = "dialog" },
  { name = "Destroy", body = "DestroyPageHandle", chain = false },
}
