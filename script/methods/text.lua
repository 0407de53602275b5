-- text.lua: an object's text: reading and writing it (rich text takes the rich-text flag, default true),
-- appending with the handle's delimiter, and emptying an object the way its type requires (rows of the method
-- table; schema.lua tells their fields).
local schema = _RividiBuild.schema
local required, optional = schema.required, schema.optional
local S, B = schema.STRING, schema.BOOLEAN
local NONE = "none"

local groups = _RividiBuild.method_groups

groups[#groups + 1] = { group = "Text", on = "object",
  { name = "GetText", results = "first",
    variant = { type = "OBJECT_RICHTEXT", args = { optional("RichFormat", B, true) } } },
  { name = "SetText", args = { required("Text", S) }, results = NONE,
    variant = { type = "OBJECT_RICHTEXT", args = { required("Text", S), optional("RichFormat", B, true) } } },
  { name = "SetAppendDelimiter", args = { required("Delimiter", S) }, requires = { "SetText" }, body = true,
    results = NONE },
  -- A delimiter that is not a string is ignored: the handle's own is used.
  { name = "Append", args = { required("Text", S), optional("Delimiter", S, nil) }, requires = { "SetText" },
    body = true, results = NONE },
  -- No availability test of its own: the handle's method that empties the object runs its own.
  { name = "ClearContents", body = true, results = NONE, clears = {
    { method = "SetText", argument = "", types = { "OBJECT_INPUT", "OBJECT_RICHTEXT", "OBJECT_PARAGRAPH",
      "OBJECT_BUTTON", "OBJECT_LABEL", "OBJECT_PROGRESS", "OBJECT_RADIOBUTTON", "OBJECT_CHECKBOX" } },
    { method = "RemoveNode", argument = "0", types = { "OBJECT_TREE" } },
    { method = "DeleteItem", argument = -1, types = { "OBJECT_LISTBOX" } },
    { method = "ResetContent", types = { "OBJECT_COMBOBOX" } },
    { method = "DeleteSlide", argument = -1, types = { "OBJECT_SLIDESHOW" } },
    { method = "DeleteAllItems", types = { "OBJECT_GRID" } },
  } },
}
