-- media.lua: the object handle methods of video, Flash, QuickTime and PDF objects and the check state of
-- check boxes and list boxes, each forwarding to the host action of its name in the handle's type table
-- with the object's name first (rows of the method table; schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required, optional, host_default, any = schema.required, schema.optional, schema.host_default, schema.any
local N, S, T, B = schema.NUMBER, schema.STRING, schema.TABLE, schema.BOOLEAN
local shared = Build.arguments
local FILENAME = shared.FILENAME
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "Media, check state and documents", on = "object",
  { name = "GetFileInfo", args = { FILENAME }, lead = false },
  { name = "Load", args = { FILENAME, optional("AutoPlay", B, false), optional("Loop", B, false) }, results = NONE,
    variant = { type = "OBJECT_IMAGE", args = { FILENAME } } },
  { name = "SetFlashVariable", args = { required("Variable", N), required("Value", N) }, results = NONE },
  { name = "GetFlashVariable", args = { required("Variable", N) } },
  { name = "Play", results = NONE, variant = { type = "OBJECT_QUICKTIME", at_call = true,
    args = { optional("Loops", N, 1) } } },
  { name = "Stop", results = NONE },
  { name = "Pause", results = NONE },
  { name = "Seek", args = { optional("SeekType", N, 0), optional("Position", N, 0) } },
  { name = "GetChecked", variant = { type = "OBJECT_LISTBOX",
    args = { host_default("CheckState", N, "BST_CHECKED") } } },
  { name = "GetCheckedCount", args = { any("CheckState") } },
  { name = "SetChecked", args = { optional("Checked", B, true) }, results = NONE },
  { name = "GetState" },
  { name = "SetState", args = { optional("State", N, 0) }, results = NONE },
  { name = "GetLength" },
  { name = "IsFullScreen" },
  { name = "GetFullScreen" },
  { name = "GetMute" },
  { name = "SetMute", args = { optional("Mute", B, true) }, results = NONE },
  { name = "LoadFile", args = { FILENAME, optional("AutoPlay", B, false), optional("Loop", B, false) },
    results = NONE },
  { name = "GoToPage", args = { required("Page", N) }, results = NONE },
  { name = "Navigate", args = { required("NavigateType", N) }, results = NONE },
  { name = "SetFullScreen", args = { required("FullScreen", B) }, results = NONE,
    variant = { type = "OBJECT_QUICKTIME", at_call = true, args = { required("FullScreen", B),
      optional("KeepAspect", B, false), optional("Size", N, 2), optional("Display", N, 0) } } },
  { name = "GetCurrentPos" },
  { name = "SetCurrentPos", args = { required("Position", N) }, results = NONE },
  { name = "GetVolume" },
  { name = "SetVolume", args = { required("Volume", N) }, results = NONE },
  { name = "SetNameDest", args = { required("Destination", S) }, results = NONE },
  { name = "SetZoomScroll", args = { required("Zoom", N), required("Horizontal", N), required("Vertical", N) },
    results = NONE },
  { name = "Print", args = { optional("ShowDialog", B, false), optional("PrintBackground", B, true),
    optional("Options", T, nil) }, results = NONE, variant = { type = "OBJECT_PDF", at_call = true,
    args = { optional("FromPage", N, 1), optional("ToPage", N, -1), optional("ShowDialog", B, true) },
    results = "all" } },
}
