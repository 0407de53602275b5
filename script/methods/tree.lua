-- tree.lua: the object handle methods of tree objects, each forwarding to the host action of its name in the
-- handle's type table with the object's name first (rows of the method table; schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required = schema.required
local S, T = schema.STRING, schema.TABLE
local shared = Build.arguments
local NODE, TEXT = shared.NODE, shared.TEXT
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "Tree", on = "object",
  { name = "ExpandNode", args = { NODE }, results = NONE },
  { name = "CollapseNode", args = { NODE }, results = NONE },
  { name = "GetChildren", args = { NODE } },
  { name = "SetNode", args = { NODE, required("NodeData", T) }, results = NONE },
  { name = "GetNode", args = { NODE } },
  { name = "FindNodeByData", args = { required("StartNode", S), required("Data", S) } },
  { name = "FindNodeByText", args = { required("StartNode", S), TEXT } },
  { name = "SetSelectedNode", args = { NODE }, results = NONE },
  { name = "RemoveNode", args = { NODE }, results = NONE },
  { name = "GetChildCount", args = { NODE } },
  { name = "GetSelectedNode" },
  { name = "InsertNode", args = { NODE, required("NodeData", T) }, results = NONE },
}
