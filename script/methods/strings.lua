-- strings.lua: the string utilities of object handles: each applies the host's String action of its name to
-- the object's text and writes the result back (a writer, returning nothing of its own) or returns it (a
-- reader). Every utility requires GetText and SetText in the handle's type table (rows of the method table;
-- schema.lua tells their fields; `kind` and `reads_text` are read by the body).
local schema = _RividiBuild.schema
local required, optional, rest = schema.required, schema.optional, schema.rest
local N, S, T, B = schema.NUMBER, schema.STRING, schema.TABLE, schema.BOOLEAN
local WRITER, READER, NONE, FIRST = "writer", "reader", "none", "first"

local groups = _RividiBuild.method_groups

groups[#groups + 1] = { group = "String utilities", since = "2.0", on = "object", requires = { "GetText", "SetText" },
  body = "string_utility",
  { name = "AbbreviateFilePath", kind = WRITER, results = NONE, args = { required("Length", N) } },
  -- Every argument after the first two is passed on too.
  { name = "Mid", kind = WRITER, results = NONE,
    args = { required("Start", N), required("Characters", N), rest("More") } },
  -- The path part codes become globals as SplitPath is made.
  { name = "SplitPath", kind = WRITER, results = NONE, args = { rest("Parts", N) }, body = "SplitPath", parts = {
    { "ZOBJECT_FILENAME", 0, "Filename" }, { "ZOBJECT_EXTENSION", 1, "Extension" },
    { "ZOBJECT_DRIVE", 2, "Drive" }, { "ZOBJECT_FOLDER", 3, "Folder" } } },
  { name = "Right", kind = WRITER, results = NONE, args = { required("Characters", N) } },
  { name = "Left", kind = WRITER, results = NONE, args = { required("Characters", N) } },
  { name = "CompareFileVersions", kind = READER, results = FIRST, args = { required("Version", S) } },
  { name = "ToNumber", kind = READER, results = FIRST },
  { name = "Replace", kind = WRITER, results = NONE,
    args = { required("SearchFor", S), required("Replacement", S), optional("CaseSensitive", B, false) } },
  { name = "Length", kind = READER, results = FIRST },
  { name = "Lower", kind = WRITER, results = NONE },
  { name = "Upper", kind = WRITER, results = NONE },
  { name = "CompareNoCase", kind = READER, results = FIRST, args = { required("Text", S) } },
  { name = "Compare", kind = READER, results = FIRST, args = { required("Text", S) } },
  { name = "TrimLeft", kind = WRITER, results = NONE, args = { optional("Characters", S, nil) } },
  { name = "TrimRight", kind = WRITER, results = NONE, args = { optional("Characters", S, nil) } },
  { name = "Find", kind = READER, results = FIRST,
    args = { required("SearchFor", S), optional("StartPos", N, 1), optional("CaseSensitive", B, false) } },
  { name = "ReverseFind", kind = READER, results = FIRST,
    args = { required("SearchFor", S), optional("CaseSensitive", B, false) } },
  { name = "MakePath", kind = WRITER, results = NONE, args = { required("PathParts", T) }, reads_text = false },
}

-- Documentation
local doc = schema.documentation("object")

-- What every string utility's help says about the two kinds.
local WRITES = " The result becomes the object's new text."
local READS = " The object's text is not changed."

doc.AbbreviateFilePath = {
  summary = "Shortens the file path that the object shows so that it fits in a number of characters.",
  about = "Applies the host's String.AbbreviateFilePath to the object's text, which leaves out folders in the "
    .. "middle of the path and keeps the drive and the file name." .. WRITES,
  args = { Length = "The most characters the path may have." },
  result = "nothing",
  examples = {
    { objects = { { name = "PathLabel", type = "Label",
        properties = { Text = "C:\\Program Files\\Northwind\\Catalogue\\Data\\catalogue.pdf" } } },
      code = [[
-- Show the catalogue's location in a label too narrow for the whole path.
PathLabel:AbbreviateFilePath(30)]],
      check = [[PathLabel:Length() <= 30 and PathLabel:Find("catalogue.pdf") > 0]] },
  },
  related = { "SplitPath", "MakePath", "Length" },
}

doc.Mid = {
  summary = "Keeps a part of the object's text, from a position on.",
  about = "Applies the host's String.Mid to the object's text." .. WRITES,
  args = { Start = "The position of the first character to keep; 1 is the first character of the text.",
    Characters = "How many characters to keep; -1 keeps everything from Start to the end.",
    More = "Any further values are passed on to String.Mid as they are." },
  result = "nothing",
  examples = {
    { objects = { { name = "OrderInput", type = "Input", properties = { Text = "ORDER-2024-0042" } } },
      code = [[
-- Keep only the year of the order number.
OrderInput:Mid(7, 4)]],
      check = [[OrderInput:GetText() == "2024"]] },
  },
  related = { "Left", "Right", "Find" },
}

doc.SplitPath = {
  summary = "Keeps the parts of the file path that the object shows that you name, joined in your order.",
  about = "Splits the object's text with the host's String.SplitPath and joins the parts named by the "
    .. "arguments, in the order they are given." .. WRITES,
  args = { Parts = "One or more of ZOBJECT_DRIVE (\"C:\"), ZOBJECT_FOLDER (the folders, with the closing "
    .. "backslash), ZOBJECT_FILENAME (the file name without its extension) and ZOBJECT_EXTENSION (the "
    .. "extension, with its dot); any other value is skipped." },
  result = "nothing",
  examples = {
    { objects = { { name = "FileLabel", type = "Label", properties = { Text = "D:\\Manuals\\setup-guide.pdf" } } },
      code = [[
-- Show the file's name and extension without its folder.
FileLabel:SplitPath(ZOBJECT_FILENAME, ZOBJECT_EXTENSION)]],
      check = [[FileLabel:GetText() == "setup-guide.pdf"]] },
    { objects = { { name = "FolderLabel", type = "Label", properties = { Text = "D:\\Manuals\\setup-guide.pdf" } } },
      code = [[
-- Show the folder the manual is in, drive included.
FolderLabel:SplitPath(ZOBJECT_DRIVE, ZOBJECT_FOLDER)]],
      check = [[FolderLabel:GetText() == "D:\\Manuals\\"]] },
  },
  notes = "Without any part the text becomes empty.",
  related = { "MakePath", "AbbreviateFilePath" },
}

doc.Right = {
  summary = "Keeps the last characters of the object's text.",
  about = "Applies the host's String.Right to the object's text." .. WRITES,
  args = { Characters = "How many characters to keep, counted from the end." },
  result = "nothing",
  examples = {
    { objects = { { name = "CardLabel", type = "Label", properties = { Text = "4111222233334444" } } },
      code = [[
-- Show only the last four digits of the card number.
CardLabel:Right(4)]],
      check = [[CardLabel:GetText() == "4444"]] },
  },
  related = { "Left", "Mid" },
}

doc.Left = {
  summary = "Keeps the first characters of the object's text.",
  about = "Applies the host's String.Left to the object's text." .. WRITES,
  args = { Characters = "How many characters to keep, counted from the start." },
  result = "nothing",
  examples = {
    { objects = { { name = "TitleLabel", type = "Label", properties = { Text = "Northwind Catalogue 2024" } } },
      code = [[
-- Keep the title short enough for a small button-like label.
TitleLabel:Left(9)]],
      check = [[TitleLabel:GetText() == "Northwind"]] },
  },
  related = { "Right", "Mid" },
}

doc.CompareFileVersions = {
  summary = "Compares the version number that the object shows with another one.",
  about = "Applies the host's String.CompareFileVersions to the object's text and the given version, both "
    .. "written as numbers between dots (\"2.1.0.5\")." .. READS,
  args = { Version = "The version to compare the object's text with." },
  result = "-1 when the object's version is lower, 0 when both are the same, 1 when the object's is higher",
  examples = {
    { objects = { { name = "VersionLabel", type = "Label", properties = { Text = "2.1.0.5" } },
        { name = "UpdateButton", type = "Button", properties = { Visible = false } } },
      code = [[
-- Offer the update when the installed version is older than 2.2.
if VersionLabel:CompareFileVersions("2.2.0.0") == -1 then
  UpdateButton:SetVisible(true)
end]],
      check = [[Button.IsVisible("UpdateButton") == true]] },
  },
  related = { "Compare", "ToNumber" },
}

doc.ToNumber = {
  summary = "Reads the object's text as a number.",
  about = "Applies the host's String.ToNumber to the object's text." .. READS,
  result = "the number the text holds, or 0 when it holds none",
  examples = {
    { objects = { { name = "QuantityInput", type = "Input", properties = { Text = "3" } },
        { name = "TotalLabel", type = "Label" } },
      code = [[
-- Work out the price of the copies the user asked for.
local total = QuantityInput:ToNumber() * 12.5
TotalLabel:SetText("Total: " .. total .. " EUR")]],
      check = [[Label.GetText("TotalLabel") == "Total: 37.5 EUR"]] },
  },
  related = { "GetText", "Length" },
}

doc.Replace = {
  summary = "Replaces every occurrence of a text in the object's text by another text.",
  about = "Applies the host's String.Replace to the object's text." .. WRITES,
  args = { SearchFor = "The text to look for.", Replacement = "The text to put in its place.",
    CaseSensitive = "true to replace only occurrences with the same upper and lower case letters; false (the "
      .. "default) ignores the case." },
  result = "nothing",
  examples = {
    { objects = { { name = "AddressParagraph", type = "Paragraph",
        properties = { Text = "Visit us at %Company% or write to %Company% support." } } },
      code = [[
-- Fill the company's name into a prepared text.
AddressParagraph:Replace("%company%", "Northwind")]],
      check = [[AddressParagraph:GetText() == "Visit us at Northwind or write to Northwind support."]] },
  },
  related = { "Find", "Upper", "Lower" },
}

doc.Length = {
  summary = "Counts the characters of the object's text.",
  about = "Applies the host's String.Length to the object's text." .. READS,
  result = "the number of characters",
  examples = {
    { objects = { { name = "PasswordInput", type = "Input", properties = { Text = "sun" } },
        { name = "HintLabel", type = "Label" } },
      code = [[
-- Ask for a longer password.
if PasswordInput:Length() < 8 then
  HintLabel:SetText("Please use at least 8 characters.")
end]],
      check = [[Label.GetText("HintLabel") == "Please use at least 8 characters."]] },
  },
  related = { "GetText", "Left" },
}

doc.Lower = {
  summary = "Turns the object's text into lower case.",
  about = "Applies the host's String.Lower to the object's text." .. WRITES,
  result = "nothing",
  examples = {
    { objects = { { name = "EmailInput", type = "Input", properties = { Text = "Ada.Lovelace@Example.COM" } } },
      code = [[
-- Store the e-mail address the way it is compared later.
EmailInput:Lower()]],
      check = [[EmailInput:GetText() == "ada.lovelace@example.com"]] },
  },
  related = { "Upper", "CompareNoCase" },
}

doc.Upper = {
  summary = "Turns the object's text into upper case.",
  about = "Applies the host's String.Upper to the object's text." .. WRITES,
  result = "nothing",
  examples = {
    { objects = { { name = "CodeInput", type = "Input", properties = { Text = "ab12-cd34" } } },
      code = [[
-- Licence codes are written in capitals: correct what the user typed.
CodeInput:Upper()]],
      check = [[CodeInput:GetText() == "AB12-CD34"]] },
  },
  related = { "Lower" },
}

doc.CompareNoCase = {
  summary = "Compares the object's text with another text, ignoring upper and lower case.",
  about = "Applies the host's String.CompareNoCase to the object's text and the given one." .. READS,
  args = { Text = "The text to compare the object's text with." },
  result = "0 when both are the same, -1 when the object's text sorts before the other, 1 when after",
  examples = {
    { objects = { { name = "AnswerInput", type = "Input", properties = { Text = "paris" } },
        { name = "ResultLabel", type = "Label" } },
      code = [[
-- Accept the answer of a quiz however it was capitalised.
if AnswerInput:CompareNoCase("Paris") == 0 then
  ResultLabel:SetText("Correct!")
end]],
      check = [[Label.GetText("ResultLabel") == "Correct!"]] },
  },
  related = { "Compare", "Lower" },
}

doc.Compare = {
  summary = "Compares the object's text with another text, upper and lower case included.",
  about = "Applies the host's String.Compare to the object's text and the given one." .. READS,
  args = { Text = "The text to compare the object's text with." },
  result = "0 when both are the same, -1 when the object's text sorts before the other, 1 when after",
  examples = {
    { objects = { { name = "PasswordInput", type = "Input", properties = { Text = "Secret" } },
        { name = "OpenButton", type = "Button", properties = { Enabled = false } } },
      code = [[
-- Unlock the Open button only for the exact password.
if PasswordInput:Compare("Secret") == 0 then
  OpenButton:SetEnabled(true)
end]],
      check = [[Button.IsEnabled("OpenButton") == true]] },
  },
  related = { "CompareNoCase", "CompareFileVersions" },
}

doc.TrimLeft = {
  summary = "Removes spaces and other characters from the start of the object's text.",
  about = "Applies the host's String.TrimLeft to the object's text." .. WRITES,
  args = { Characters = "The characters to remove, in any order; without it spaces, tabs and line breaks "
    .. "are removed." },
  result = "nothing",
  examples = {
    { objects = { { name = "NameInput", type = "Input", properties = { Text = "   Ada" } } },
      code = [[
-- Drop the spaces typed before the name.
NameInput:TrimLeft()]],
      check = [[NameInput:GetText() == "Ada"]] },
    { objects = { { name = "AmountInput", type = "Input", properties = { Text = "000250" } } },
      code = [[
-- Remove the leading zeros of an amount.
AmountInput:TrimLeft("0")]],
      check = [[AmountInput:GetText() == "250"]] },
  },
  related = { "TrimRight" },
}

doc.TrimRight = {
  summary = "Removes spaces and other characters from the end of the object's text.",
  about = "Applies the host's String.TrimRight to the object's text." .. WRITES,
  args = { Characters = "The characters to remove, in any order; without it spaces, tabs and line breaks "
    .. "are removed." },
  result = "nothing",
  examples = {
    { objects = { { name = "CityInput", type = "Input", properties = { Text = "Lisbon.\r\n" } } },
      code = [[
-- Remove the line break and full stop pasted after the city's name.
CityInput:TrimRight(".\r\n")]],
      check = [[CityInput:GetText() == "Lisbon"]] },
  },
  related = { "TrimLeft" },
}

doc.Find = {
  summary = "Finds where a text first occurs in the object's text.",
  about = "Applies the host's String.Find to the object's text." .. READS,
  args = { SearchFor = "The text to look for.",
    StartPos = "The position to start looking from; 1 (the default) is the first character.",
    CaseSensitive = "true to find only the same upper and lower case letters; false (the default) ignores "
      .. "the case." },
  result = "the position of the first character of the occurrence, or -1 when the text does not occur",
  examples = {
    { objects = { { name = "EmailInput", type = "Input", properties = { Text = "ada.example.com" } },
        { name = "HintLabel", type = "Label" } },
      code = [[
-- Warn when the e-mail address has no @.
if EmailInput:Find("@") == -1 then
  HintLabel:SetText("Please check your e-mail address.")
end]],
      check = [[Label.GetText("HintLabel") == "Please check your e-mail address."]] },
  },
  related = { "ReverseFind", "Mid", "Replace" },
}

doc.ReverseFind = {
  summary = "Finds where a text last occurs in the object's text.",
  about = "Applies the host's String.ReverseFind to the object's text." .. READS,
  args = { SearchFor = "The text to look for.",
    CaseSensitive = "true to find only the same upper and lower case letters; false (the default) ignores "
      .. "the case." },
  result = "the position of the first character of the last occurrence, or -1 when the text does not occur",
  examples = {
    { objects = { { name = "FileLabel", type = "Label", properties = { Text = "report.final.pdf" } } },
      code = [[
-- Keep only the file's extension, after its last dot.
local dot = FileLabel:ReverseFind(".")
FileLabel:Mid(dot + 1, -1)]],
      check = [[FileLabel:GetText() == "pdf"]] },
  },
  related = { "Find", "Mid" },
}

doc.MakePath = {
  summary = "Sets the object's text to a file path made of its parts.",
  about = "Applies the host's String.MakePath to the parts given; the object's old text is not used and is "
    .. "replaced by the path.",
  args = { PathParts = "A table with the fields Drive (\"C:\"), Folder (ending with a backslash), Filename "
    .. "and Extension (with its dot), as String.SplitPath gives them." },
  result = "nothing",
  examples = {
    { objects = { { name = "TargetLabel", type = "Label" } },
      code = [[
-- Show where the user's report will be saved.
TargetLabel:MakePath({ Drive = "C:", Folder = "\\Reports\\", Filename = "sales", Extension = ".csv" })]],
      check = [[TargetLabel:GetText() == "C:\\Reports\\sales.csv"]] },
  },
  related = { "SplitPath", "AbbreviateFilePath" },
}
