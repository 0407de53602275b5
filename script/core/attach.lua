-- attach.lua: makes the function of every row of the method table with the frame and stores it where its row
-- says, in the order of the table.
local Build = _RividiBuild
local make_function = Build.make_function
local pairs, setmetatable = pairs, setmetatable

-- The host tables that page and dialog rows call, as the script finds them now.
local hosts = { Page = Rividi._Helpers.Page, DialogEx = Rividi._Helpers.DialogEx,
  Application = Rividi._Helpers.Application, Rividi = Rividi }

-- The table below Rividi that a path such as "Vars.CodeChunks" names.
local function table_at(path)
  local t = Rividi
  if path then
    for part in path:gmatch("[^.]+") do t = t[part] end
  end
  return t
end

-- A page or dialog row as one set of handles sees it: its host table and action, and the dialog's own fields.
local function for_set(row, set)
  local page_row = setmetatable({}, { __index = row })
  local calls = row.calls or (set .. "." .. row.name)
  if set == "DialogEx" and row.dialog then
    for k, v in pairs(row.dialog) do page_row[k] = v end
    calls = row.dialog.calls or (row.calls or calls)
  end
  local table_name, action = calls:match("^(%a+)%.(%a+)$")
  page_row.host, page_row.action = hosts[table_name], action
  if row.body then page_row.host = nil end
  return page_row
end

-- Global rows describe the functions that the lock defines; it makes them itself. Rows of a later release than
-- the one the script is built as are left out.
local function attach(row)
  if row.on == "global" or not Build.has(row.since) then return end
  if row.on == "page" or row.on == "dialog" then
    if row.on == "page" then Rividi.PD.Page[row.name] = make_function(for_set(row, "Page")) end
    Rividi.PD.DialogEx[row.name] = make_function(for_set(row, "DialogEx"))
  else
    table_at(row.path)[row.name] = make_function(row)
  end
end

local rows = Build.schema.rows(Build.method_groups)
for i = 1, #rows do attach(rows[i]) end
