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

-- Documentation
local doc = schema.documentation("object")

local NOTES = { name = "NotesText", type = "RichText" }

doc.Cut = {
  summary = "Moves the selected text of an input or rich text object to the clipboard.",
  result = "nothing",
  examples = {
    { objects = { NOTES, { name = "PasteButton", type = "Button", properties = { Enabled = false } } },
      code = [[
-- Cut the selected words, as the Cut button of a small editor does, and allow pasting them.
NotesText:Cut()
PasteButton:SetEnabled(true)]],
      check = [[PasteButton:IsEnabled() == true]] },
  },
  related = { "Copy", "Paste", "Delete" },
}
doc.Undo = {
  summary = "Takes back the last change the visitor made in an input or rich text object.",
  result = "nothing",
  examples = {
    { objects = { NOTES, { name = "UndoButton", type = "Button" } },
      code = [[
-- Undo the last change, and keep the Undo button enabled only while there is more to undo.
NotesText:Undo()
UndoButton:SetEnabled(NotesText:CanUndo() == true)]],
      check = [[UndoButton:IsEnabled() == (RichText.CanUndo("NotesText") == true)]] },
  },
  related = { "CanUndo", "EmptyUndoBuffer" },
}
doc.CanUndo = {
  summary = "Tells whether there is a change to take back with Undo in an input or rich text object.",
  result = "true when Undo can take a change back, else false",
  examples = {
    { objects = { NOTES, { name = "UndoButton", type = "Button" } },
      code = [[
-- Enable the Undo button only when there is something to undo.
UndoButton:SetEnabled(NotesText:CanUndo() == true)]],
      check = [[UndoButton:IsEnabled() == (RichText.CanUndo("NotesText") == true)]] },
  },
  related = { "Undo", "EmptyUndoBuffer" },
}
doc.Delete = {
  summary = "Deletes the selected text of an input or rich text object, as the Delete key does.",
  result = "nothing",
  examples = {
    { objects = { NOTES, { name = "SaveButton", type = "Button", properties = { Enabled = false } } },
      code = [[
-- Delete the selected words and let the visitor save the changed notes.
NotesText:Delete()
SaveButton:SetEnabled(true)]],
      check = [[SaveButton:IsEnabled() == true]] },
  },
  related = { "Cut", "SetSelection" },
}
doc.Copy = {
  summary = "Copies the selected text of an input or rich text object to the clipboard.",
  result = "nothing",
  examples = {
    { objects = { { name = "SerialInput", type = "Input", properties = { Text = "ABCD-1234-EFGH" } },
        { name = "StatusLabel", type = "Label" } },
      code = [[
-- Copy the whole serial number to the clipboard for the visitor, and say so.
SerialInput:SetSelection(1, #SerialInput:GetText())
SerialInput:Copy()
StatusLabel:SetText("Serial number copied")]],
      check = [[StatusLabel:GetText() == "Serial number copied"]] },
  },
  related = { "Cut", "Paste", "SetSelection" },
}
doc.Paste = {
  summary = "Puts the text of the clipboard into an input or rich text object, in place of the selection.",
  result = "nothing",
  examples = {
    { objects = { { name = "SerialInput", type = "Input", properties = { Text = "your serial number" } },
        { name = "StatusLabel", type = "Label" } },
      code = [[
-- Paste the serial number the visitor copied from the order e-mail into the empty field.
SerialInput:SetText("")
SerialInput:Paste()
StatusLabel:SetText("Please check the pasted serial number.")]],
      check = [[StatusLabel:GetText() == "Please check the pasted serial number."]] },
  },
  related = { "CanPaste", "Copy", "Cut" },
}
doc.CanPaste = {
  summary = "Tells whether the clipboard holds something a rich text object can paste.",
  result = "true when Paste can insert something, else false",
  examples = {
    { objects = { NOTES, { name = "PasteButton", type = "Button" } },
      code = [[
-- Enable the Paste button only when there is something to paste.
PasteButton:SetEnabled(NotesText:CanPaste() == true)]],
      check = [[PasteButton:IsEnabled() == (RichText.CanPaste("NotesText") == true)]] },
  },
  related = { "Paste" },
}
doc.GetSelection = {
  summary = "Reads where the selection of an input or rich text object starts and ends.",
  result = "the selection's start and end, as the host gives them",
  examples = {
    { objects = { { name = "NameInput", type = "Input", properties = { Text = "Anna Smith" } } },
      code = [[
-- Select the first name and keep where the selection lies, to restore it later.
NameInput:SetSelection(1, 4)
local selection = NameInput:GetSelection()]],
      check = [[selection ~= nil]] },
  },
  related = { "SetSelection" },
}
doc.SetSelection = {
  summary = "Selects part of the text of an input or rich text object.",
  args = { Start = "The position of the first character to select.",
    End = "The position where the selection ends." },
  result = "nothing",
  examples = {
    { objects = { { name = "NameInput", type = "Input", properties = { Text = "Your name" } } },
      code = [[
-- Select the whole hint text, so that what the visitor types replaces it.
NameInput:SetSelection(1, #NameInput:GetText())]],
      check = [[Input.GetSelection("NameInput") ~= nil]] },
  },
  related = { "GetSelection", "Copy", "Delete" },
}
doc.ScrollToLine = {
  summary = "Scrolls a rich text object so that a given line shows.",
  args = { Line = "The number of the line to show." },
  result = "nothing",
  examples = {
    { objects = { { name = "LicenseText", type = "RichText" },
        { name = "AcceptButton", type = "Button" } },
      code = [[
-- Show the licence from its start and keep Accept disabled until the visitor has read it.
LicenseText:ScrollToLine(1)
AcceptButton:SetEnabled(false)]],
      check = [[AcceptButton:IsEnabled() == false]] },
  },
  related = { "ScrollLines", "SetScrollPos" },
}
doc.ScrollLines = {
  summary = "Scrolls the text of a rich text object by a number of lines.",
  args = { Lines = "How many lines to scroll; a negative number scrolls up." },
  result = "nothing",
  examples = {
    { objects = { NOTES, { name = "UpButton", type = "Button", properties = { Enabled = false } } },
      code = [[
-- Scroll the release notes down by ten lines when the visitor clicks More, and allow going up again.
NotesText:ScrollLines(10)
UpButton:SetEnabled(true)]],
      check = [[UpButton:IsEnabled() == true]] },
  },
  related = { "ScrollToLine", "SetScrollPos" },
}
doc.GetLine = {
  summary = "Reads the text of one line of a rich text object.",
  args = { Line = "The number of the line to read." },
  result = "the line's text",
  examples = {
    { objects = { NOTES, { name = "TitleLabel", type = "Label" } },
      code = [[
-- Show line 1 of the release notes, their heading, above them.
TitleLabel:SetText(NotesText:GetLine(1) or "")]],
      check = [[TitleLabel:GetText() == (RichText.GetLine("NotesText", 1) or "")]] },
  },
  related = { "GetText", "GetTextLength", "FindText" },
}
doc.FindText = {
  summary = "Looks for a text in a rich text object.",
  args = { Text = "The text to look for.", Start = "Where to start looking; 1 (the start of the text) unless given.",
    End = "Where to stop looking; -1 (the end of the text) unless given.",
    MatchCase = "true to find only the same use of capitals; false unless given.",
    WholeWord = "true to find only whole words; false unless given." },
  result = "where the text was found, as the host reports it",
  examples = {
    { objects = { { name = "LicenseText", type = "RichText" } },
      code = [[
-- Look for the word "warranty" anywhere in the licence, in capitals or not.
local found = LicenseText:FindText("warranty", 1, -1, false, true)]],
      check = [[found == RichText.FindText("LicenseText", "warranty", 1, -1, false, true)]] },
  },
  related = { "SetSelection", "ScrollToLine", "GetLine" },
}
doc.GetTextLength = {
  summary = "Counts the characters of the text of a rich text object.",
  result = "the number of characters",
  examples = {
    { objects = { NOTES, { name = "CountLabel", type = "Label" } },
      code = [[
-- Tell the visitor how long their notes are.
CountLabel:SetText((NotesText:GetTextLength() or 0) .. " characters")]],
      check = [[CountLabel:GetText() == (RichText.GetTextLength("NotesText") or 0) .. " characters"]] },
  },
  related = { "GetText", "GetLine" },
}
doc.EmptyUndoBuffer = {
  summary = "Forgets the changes that Undo could take back in a rich text object.",
  about = "Call it after filling the object from the project, so that the visitor's Undo cannot empty it again.",
  result = "nothing",
  examples = {
    { objects = { NOTES },
      code = [[
-- Fill in the notes template, so that Undo cannot take it away.
NotesText:SetText("Meeting notes\r\n\r\n")
NotesText:EmptyUndoBuffer()]],
      check = [[NotesText:GetText() == "Meeting notes\r\n\r\n"]] },
  },
  related = { "Undo", "CanUndo" },
}
doc.GetParagraphFormat = {
  summary = "Reads the paragraph format of a rich text object: alignment, indents and the like.",
  args = { SelectionOnly = "true to read the format of the selected paragraphs only; true unless given." },
  result = "a table of the paragraph format, as the host gives it",
  examples = {
    { objects = { { name = "LicenseText", type = "RichText" }, NOTES },
      code = [[
-- Lay out the notes' paragraphs like those of the licence.
local format = LicenseText:GetParagraphFormat(false)
if format then NotesText:SetParagraphFormat(format) end]],
      check = [[RichText.GetParagraphFormat("NotesText", true) == format]] },
  },
  related = { "SetParagraphFormat", "GetSelectionFormat" },
}
doc.SetParagraphFormat = {
  summary = "Changes the paragraph format of the selected paragraphs of a rich text object.",
  args = { Format = "A table of the paragraph format, in the form GetParagraphFormat gives." },
  result = "nothing",
  examples = {
    { objects = { { name = "LicenseText", type = "RichText" }, NOTES },
      code = [[
-- Give the notes the paragraph layout of the licence.
local format = LicenseText:GetParagraphFormat(false) or {}
NotesText:SetParagraphFormat(format)]],
      check = [[NotesText:GetParagraphFormat() == format]] },
  },
  related = { "GetParagraphFormat", "SetSelectionFormat" },
}
doc.GetSelectionFormat = {
  summary = "Reads the character format of a rich text object, such as its font, size and colour.",
  args = { SelectionOnly = "true to read the format of the selected text only; true unless given." },
  result = "a table of the character format, as the host gives it",
  examples = {
    { objects = { { name = "TitleText", type = "RichText" }, NOTES },
      code = [[
-- Write the notes in the font of the title.
local format = TitleText:GetSelectionFormat(false)
if format then NotesText:SetSelectionFormat(format, true) end]],
      check = [[RichText.GetSelectionFormat("NotesText", true) == format]] },
  },
  related = { "SetSelectionFormat", "GetParagraphFormat" },
}
doc.SetSelectionFormat = {
  summary = "Changes the character format of the selected text of a rich text object, or of all its text.",
  args = { Format = "A table of the character format, in the form GetSelectionFormat gives.",
    WholeText = "true to format all the text instead of the selection; false unless given." },
  result = "nothing",
  examples = {
    { objects = { { name = "TitleText", type = "RichText" }, NOTES },
      code = [[
-- Set the heading of the notes, "Meeting notes", in the format of the title.
local format = TitleText:GetSelectionFormat() or {}
NotesText:SetText("Meeting notes\r\nAgenda")
NotesText:SetSelection(1, 13)
NotesText:SetSelectionFormat(format)]],
      check = [[NotesText:GetSelectionFormat() == format]] },
  },
  related = { "GetSelectionFormat", "SetSelection" },
}
