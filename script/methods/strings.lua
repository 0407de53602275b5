-- strings.lua: the string utilities of object handles: each applies the host's String action of its name to
-- the object's text and writes the result back (a writer, returning nothing of its own) or returns it (a
-- reader). Every utility requires GetText and SetText in the handle's type table (rows of the method table;
-- schema.lua tells their fields; `kind` and `reads_text` are read by the body).
local schema = _RividiBuild.schema
local required, optional, rest = schema.required, schema.optional, schema.rest
local N, S, T, B = schema.NUMBER, schema.STRING, schema.TABLE, schema.BOOLEAN
local WRITER, READER, NONE, FIRST = "writer", "reader", "none", "first"

local groups = _RividiBuild.method_groups

groups[#groups + 1] = { group = "String utilities", on = "object", requires = { "GetText", "SetText" },
  body = "string_utility",
  { name = "AbbreviateFilePath", kind = WRITER, results = NONE, args = { required("Length", N) } },
  -- Every argument after the first two is passed on too.
  { name = "Mid", kind = WRITER, results = NONE, args = { required("Start", N), required("Count", N), rest("More") } },
  -- The path part codes become globals as SplitPath is made.
  { name = "SplitPath", kind = WRITER, results = NONE, args = { rest("Parts", N) }, body = "SplitPath", parts = {
    { "ZOBJECT_FILENAME", 0, "Filename" }, { "ZOBJECT_EXTENSION", 1, "Extension" },
    { "ZOBJECT_DRIVE", 2, "Drive" }, { "ZOBJECT_FOLDER", 3, "Folder" } } },
  { name = "Right", kind = WRITER, results = NONE, args = { required("Count", N) } },
  { name = "Left", kind = WRITER, results = NONE, args = { required("Count", N) } },
  { name = "CompareFileVersions", kind = READER, results = FIRST, args = { required("Version", S) } },
  { name = "ToNumber", kind = READER, results = FIRST },
  { name = "Replace", kind = WRITER, results = NONE,
    args = { required("Find", S), required("ReplaceWith", S), optional("CaseSensitive", B, false) } },
  { name = "Length", kind = READER, results = FIRST },
  { name = "Lower", kind = WRITER, results = NONE },
  { name = "Upper", kind = WRITER, results = NONE },
  { name = "CompareNoCase", kind = READER, results = FIRST, args = { required("Text", S) } },
  { name = "Compare", kind = READER, results = FIRST, args = { required("Text", S) } },
  { name = "TrimLeft", kind = WRITER, results = NONE, args = { optional("Characters", S, nil) } },
  { name = "TrimRight", kind = WRITER, results = NONE, args = { optional("Characters", S, nil) } },
  { name = "Find", kind = READER, results = FIRST,
    args = { required("Find", S), optional("Start", N, 1), optional("CaseSensitive", B, false) } },
  { name = "ReverseFind", kind = READER, results = FIRST,
    args = { required("Find", S), optional("CaseSensitive", B, false) } },
  { name = "MakePath", kind = WRITER, results = NONE, args = { required("Parts", T) }, reads_text = false },
}
