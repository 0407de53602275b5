-- arguments.lua: the arguments that rows of several files of the method table share, made once.
local Build = _RividiBuild
local schema = Build.schema
local required, optional, host_default = schema.required, schema.optional, schema.host_default
local N, S, B = schema.NUMBER, schema.STRING, schema.BOOLEAN

Build.arguments = {
  ROW = required("Row", N), COLUMN = required("Column", N), INDEX = required("Index", N), COUNT = required("Count", N),
  NODE = required("NodeIndex", S), TEXT = required("Text", S), FILENAME = required("Filename", S),
  REDRAW = optional("Redraw", B, true), ALLOW = optional("Allow", B, true),
  AUTO_SIZE_STYLE = host_default("AutoSizeStyle", N, "GVS_DEFAULT"),
}
