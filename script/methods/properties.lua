-- properties.lua: the object handle methods of an object's properties, scroll position and file, each
-- forwarding to the host action of its name in the handle's type table with the object's name first (rows
-- of the method table; schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required, optional = schema.required, schema.optional
local N, T, B = schema.NUMBER, schema.TABLE, schema.BOOLEAN
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "Properties, scrolling and file names", on = "object",
  { name = "GetProperties" },
  { name = "SetProperties", args = { required("Properties", T) }, results = NONE },
  { name = "GetScrollRange", args = { optional("Vertical", B, true) } },
  { name = "GetScrollPos", args = { optional("Vertical", B, true) } },
  { name = "SetScrollPos", args = { required("Position", N), optional("Vertical", B, true) }, results = NONE },
  { name = "GetFilename" },
  { name = "GetFile" },
}

-- Documentation
local doc = schema.documentation("object")

doc.GetProperties = {
  summary = "Reads all the properties of the object at once, such as its position, size and text.",
  about = "The table holds the same properties as the object's properties dialog in the design view; which ones "
      .. "there are depends on the object's type.",
  result = "a table of the object's properties, by property name",
  examples = {
    { objects = { { name = "NameInput", type = "Input", properties = { X = 40, Y = 80 } },
        { name = "NameLabel", type = "Label" } },
      code = [[
-- Put the label just above the name field, wherever the field is.
local field = NameInput:GetProperties()
NameLabel:SetPos(field.X, field.Y - 20)]],
      check = [[NameLabel:GetPos().X == 40 and NameLabel:GetPos().Y == 60]] },
  },
  related = { "SetProperties", "GetPos", "GetSize" },
}
doc.SetProperties = {
  summary = "Changes several properties of the object in one call.",
  about = "Only the properties in the table change; the others keep their values.",
  args = { Properties = "A table of the properties to change, by property name, such as { Width = 300, "
      .. "Height = 40 }." },
  result = "nothing",
  examples = {
    { objects = { { name = "WelcomeLabel", type = "Label" } },
      code = [[
-- Move the welcome text to the top of the page and make it wider, in one step.
WelcomeLabel:SetProperties({ X = 20, Y = 10, Width = 600 })]],
      check = [[WelcomeLabel:GetProperties().Width == 600 and WelcomeLabel:GetPos().Y == 10]] },
  },
  related = { "GetProperties", "SetPos", "SetSize" },
}
doc.GetScrollRange = {
  summary = "Reads how far the scroll bar of a paragraph or rich text object can move.",
  args = { Vertical = "true for the vertical scroll bar, false for the horizontal one; true unless given." },
  result = "the scroll bar's range as the host gives it",
  examples = {
    { objects = { { name = "LicenseText", type = "Paragraph" } },
      code = [[
-- Keep the range of the licence's scroll bar, to tell later whether the visitor has read to the end.
local range = LicenseText:GetScrollRange()]],
      check = [[range == Paragraph.GetScrollRange("LicenseText", true)]] },
  },
  related = { "GetScrollPos", "SetScrollPos" },
}
doc.GetScrollPos = {
  summary = "Reads the position of the scroll bar of a paragraph or rich text object.",
  args = { Vertical = "true for the vertical scroll bar, false for the horizontal one; true unless given." },
  result = "the scroll bar's position",
  examples = {
    { objects = { { name = "EnglishLicense", type = "Paragraph" }, { name = "FrenchLicense", type = "Paragraph" } },
      code = [[
-- Show the same part of the French licence as of the English one the visitor was reading.
FrenchLicense:SetScrollPos(EnglishLicense:GetScrollPos() or 0)]],
      check = [[FrenchLicense:GetScrollPos() == (Paragraph.GetScrollPos("EnglishLicense", true) or 0)]] },
  },
  related = { "SetScrollPos", "GetScrollRange" },
}
doc.SetScrollPos = {
  summary = "Moves the scroll bar of a paragraph or rich text object, and the text with it.",
  args = { Position = "The new position, within the scroll bar's range (see GetScrollRange).",
    Vertical = "true for the vertical scroll bar, false for the horizontal one; true unless given." },
  result = "nothing",
  examples = {
    { objects = { { name = "LicenseText", type = "Paragraph" } },
      code = [[
-- Show the licence from its top each time the page opens.
LicenseText:SetScrollPos(0)]],
      check = [[LicenseText:GetScrollPos() == 0]] },
  },
  related = { "GetScrollPos", "GetScrollRange" },
}
doc.GetFilename = {
  summary = "Reads the path of the file an image, video or QuickTime object shows.",
  result = "the file's path",
  examples = {
    { objects = { { name = "IntroVideo", type = "Video" }, { name = "FileLabel", type = "Label" } },
      code = [[
-- Show the name of the playing file under the video.
local path = IntroVideo:GetFilename() or ""
FileLabel:SetText(String.SplitPath(path).Filename)]],
      check = [[FileLabel:GetText() == String.SplitPath(Video.GetFilename("IntroVideo") or "").Filename]] },
  },
  related = { "Load", "GetFile" },
}
doc.GetFile = {
  summary = "Reads the path of the document a PDF object shows.",
  result = "the document's path",
  examples = {
    { objects = { { name = "ManualPDF", type = "PDF" }, { name = "TitleLabel", type = "Label" } },
      code = [[
-- Name the open document above the PDF object.
local path = ManualPDF:GetFile() or ""
TitleLabel:SetText(String.SplitPath(path).Filename)]],
      check = [[TitleLabel:GetText() == String.SplitPath(PDF.GetFile("ManualPDF") or "").Filename]] },
  },
  related = { "LoadFile", "GetFilename" },
}
