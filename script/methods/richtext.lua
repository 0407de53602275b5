-- richtext.lua: the object handle methods of rich text objects, each forwarding to the host action of its name in the
-- handle's type table with the object's name first (rows of the method table; schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required, optional = schema.required, schema.optional
local N, T, B = schema.NUMBER, schema.TABLE, schema.BOOLEAN
local shared = Build.arguments
local TEXT = shared.TEXT
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "Rich text", on = "object",
  { name = "Cut", results = NONE },
  { name = "Undo", results = NONE },
  { name = "CanUndo" },
  { name = "Delete", results = NONE },
  { name = "Copy", results = NONE },
  { name = "Paste", results = NONE },
  { name = "CanPaste" },
  { name = "GetSelection" },
  { name = "SetSelection", args = { required("Start", N), required("End", N) }, results = NONE },
  { name = "ScrollToLine", args = { required("Line", N) }, results = NONE },
  { name = "ScrollLines", args = { required("Lines", N) }, results = NONE },
  { name = "GetLine", args = { required("Line", N) } },
  { name = "FindText", args = { TEXT, optional("Start", N, 1), optional("End", N, -1),
    optional("MatchCase", B, false), optional("WholeWord", B, false) } },
  { name = "GetTextLength" },
  { name = "EmptyUndoBuffer", results = NONE },
  { name = "GetParagraphFormat", args = { optional("SelectionOnly", B, true) } },
  { name = "SetParagraphFormat", args = { required("Format", T) }, results = NONE },
  { name = "GetSelectionFormat", args = { optional("SelectionOnly", B, true) } },
  { name = "SetSelectionFormat", args = { required("Format", T), optional("WholeText", B, false) },
    results = NONE },
}
