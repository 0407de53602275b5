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

-- Documentation
local doc = schema.documentation("object")

doc.GetText = {
  summary = "Reads the object's text.",
  about = "Works for every object that shows a text of its own: Input, Label, Paragraph, Button, Progress, "
    .. "RadioButton, CheckBox and RichText. For a RichText object it takes one optional argument, RichFormat: "
    .. "true (the default) reads the text with its rich text (RTF) formatting codes, false reads the plain text.",
  args = { RichFormat = "RichText objects only: true (the default) for the text with its formatting codes, false "
    .. "for the plain text." },
  result = "the text",
  examples = {
    { objects = { { name = "NameInput", type = "Input", properties = { Text = "Ada" } },
        { name = "WelcomeLabel", type = "Label" } },
      code = [[
-- Greet the user by the name typed in the input.
local name = NameInput:GetText()
WelcomeLabel:SetText("Welcome, " .. name .. "!")]],
      check = [[Label.GetText("WelcomeLabel") == "Welcome, Ada!"]] },
  },
  related = { "SetText", "Append", "Length" },
}

doc.SetText = {
  summary = "Replaces the object's text.",
  about = "Works for every object that shows a text of its own: Input, Label, Paragraph, Button, Progress, "
    .. "RadioButton, CheckBox and RichText. For a RichText object it takes a second, optional argument, "
    .. "RichFormat: true (the default) treats the text as rich text (RTF), false as plain text.",
  args = { Text = "The new text of the object.", RichFormat = "RichText objects only: true (the default) to read "
    .. "the text as rich text with formatting codes, false as plain text." },
  result = "nothing",
  examples = {
    { objects = { { name = "StatusLabel", type = "Label", properties = { Text = "Ready" } } },
      code = [[
-- Tell the user that the installation has begun.
StatusLabel:SetText("Installing, please wait...")]],
      check = [[Label.GetText("StatusLabel") == "Installing, please wait..."]] },
  },
  related = { "GetText", "Append", "ClearContents" },
}

doc.SetAppendDelimiter = {
  summary = "Sets the text that Append puts between the object's text and each new text.",
  about = "The delimiter belongs to the handle: it holds for every later Append through this handle until it "
    .. "is set again. A new handle starts with an empty delimiter.",
  args = { Delimiter = 'The text to put between the old text and the new one, such as ", " or "\\r\\n" '
    .. "(a line break)." },
  result = "nothing",
  examples = {
    { objects = { { name = "ChosenLabel", type = "Label", properties = { Text = "Maps" } } },
      code = [[
-- Keep a comma-separated list of the chosen topics.
ChosenLabel:SetAppendDelimiter(", ")
ChosenLabel:Append("Rivers")
ChosenLabel:Append("Mountains")]],
      check = [[ChosenLabel:GetText() == "Maps, Rivers, Mountains"]] },
  },
  notes = "Only this handle knows its delimiter: a handle made again for the same object (by Rividi.Create or "
    .. "Rividi.InitializeAllObjects) starts with an empty one.",
  related = { "Append" },
}

doc.Append = {
  summary = "Adds a text at the end of the object's text.",
  args = { Text = "The text to add.",
    Delimiter = "Put between the old text and the new one for this call only; without it the handle's own "
      .. "delimiter (SetAppendDelimiter) is used." },
  result = "nothing",
  examples = {
    { objects = { { name = "LogInput", type = "Input", properties = { Text = "Started" } } },
      code = [[
-- Keep a log of what the user did, one entry per line.
LogInput:SetAppendDelimiter("\r\n")
LogInput:Append("Opened the catalogue")]],
      check = [[LogInput:GetText() == "Started\r\nOpened the catalogue"]] },
    { objects = { { name = "PriceLabel", type = "Label", properties = { Text = "Price:" } } },
      code = [[
-- Add the amount after a space, whatever delimiter the handle has.
PriceLabel:Append("12.50 EUR", " ")]],
      check = [[PriceLabel:GetText() == "Price: 12.50 EUR"]] },
  },
  notes = "The delimiter is added even when the object's text is empty. A RichText object's text is read and "
    .. "written as plain text here, so its formatting is not kept.",
  related = { "SetAppendDelimiter", "SetText", "GetText" },
}

doc.ClearContents = {
  summary = "Empties the object, the way its type is emptied.",
  about = "Input, RichText, Paragraph, Button, Label, Progress, RadioButton and CheckBox objects get an empty "
    .. "text; a Tree loses all its nodes, a ListBox and a ComboBox all their items, a SlideShow all its slides "
    .. "and a Grid all its cells, rows and columns. Objects of other types are left as they are.",
  result = "nothing",
  examples = {
    { objects = { { name = "SearchInput", type = "Input", properties = { Text = "old search" } } },
      code = [[
-- Start a new search with an empty search field.
SearchInput:ClearContents()]],
      check = [[Input.GetText("SearchInput") == ""]] },
    { objects = { { name = "ResultsList", type = "ListBox" } },
      code = [[
-- Remove the results of the previous search from the list.
ResultsList:AddItem("Old result", "")
ResultsList:ClearContents()]],
      check = [[ListBox.GetCount("ResultsList") == 0]] },
  },
  related = { "SetText" },
}
