-- works_on.lua: which object types a method of the method table works on: those whose action table holds every
-- action its availability test requires (all types for a method that tests none), from the simulated host's
-- list of each type table's actions (simhost/types.lua). Plugin objects have no handle and are left out.
local M = {}

-- The actions a row's availability test requires, or nil for a row that tests none.
function M.required_actions(row)
  if row.on ~= "object" or row.host then return nil end
  if row.requires then
    if #row.requires > 0 then return row.requires end
    return nil
  end
  if row.body or row.action == false then return nil end
  return { row.action or row.name }
end

-- The type table names ("Input", "ListBox", ...) that a row works on, in the order of the object types.
-- object_types: the script's list; type_actions: simhost/types.lua's table.
function M.types(row, object_types, type_actions)
  local required = M.required_actions(row)
  local list = {}
  for _, kind in ipairs(object_types) do
    if kind.constant ~= "OBJECT_PLUGIN" then
      local has = {}
      for _, group in ipairs(type_actions[kind.table]) do
        for _, action in ipairs(group) do has[action] = true end
      end
      local works = true
      for _, action in ipairs(required or {}) do works = works and has[action] == true end
      if works then list[#list + 1] = kind.table end
    end
  end
  return list
end

return M
