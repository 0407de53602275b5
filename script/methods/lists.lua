-- lists.lua: the object handle methods of list boxes and combo boxes, each forwarding to the host action
-- of its name in the handle's type table with the object's name first (rows of the method table;
-- schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required, optional = schema.required, schema.optional
local N, S, B = schema.NUMBER, schema.STRING, schema.BOOLEAN
local shared = Build.arguments
local INDEX, TEXT = shared.INDEX, shared.TEXT
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "List and combo box", on = "object",
  { name = "FindItem", args = { required("StartAfter", N), required("SearchType", N), TEXT } },
  { name = "DeselectItem", args = { INDEX } },
  { name = "SelectItem", args = { INDEX }, results = NONE },
  { name = "GetItemCheck", args = { INDEX } },
  { name = "SetItemCheck", args = { INDEX, required("CheckState", N) }, results = NONE },
  { name = "SetType", args = { required("Type", N) }, results = NONE },
  { name = "GetItemData", args = { INDEX } },
  { name = "SetItemData", args = { INDEX, required("Data", S) }, results = NONE },
  { name = "DeleteItem", args = { INDEX }, results = NONE },
  { name = "GetItemText", args = { INDEX } },
  { name = "SetItemText", args = { INDEX, TEXT }, results = NONE },
  { name = "AddItem", args = { TEXT, optional("Data", S, "") }, results = NONE },
  { name = "SetUpdate", args = { optional("Update", B, true) }, results = NONE },
  { name = "GetCount" },
  { name = "GetSelectedCount" },
  { name = "IsItemSelected", args = { INDEX } },
  { name = "InsertItem", args = { INDEX, TEXT, optional("Data", S, "") } },
  { name = "GetSelected" },
  { name = "SetSelected", args = { INDEX }, results = NONE },
  { name = "ResetContent" },
}
