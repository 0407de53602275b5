-- strings.lua: the body of the string utilities: a host String action applied to the object's text, whose
-- result is written back (writers) or returned (readers).
local Build, Helpers = _RividiBuild, Rividi._Helpers
-- Other methods are called from Rividi, not through the handle, so that a table served like a handle (a
-- destroyed one, while errors are suppressed) gets the same steps as a live one.
local Methods = Rividi
local bodies, level_zero, pass = Build.bodies, Build.level_zero, Build.pass
local String = Helpers.String
local select, _G = select, _G

-- One host call on the text (or on the arguments alone, for row.reads_text false), at chain level 0; a
-- writer writes the result back. Returns the result.
local function apply(self, action_name, writes, reads_text, n, a1, a2, a3, a4, a5, a6)
  local action, result = String[action_name]
  if reads_text then
    result = pass[n + 1](action, Methods.GetText(self), a1, a2, a3, a4, a5, a6)
  else
    result = pass[n](action, a1, a2, a3, a4, a5, a6)
  end
  if writes then Methods.SetText(self, result) end
  return result
end

-- The same with every argument of the call passed on (a row whose last argument is a rest).
local function apply_all(self, action_name, writes, ...)
  local result = String[action_name](Methods.GetText(self), ...)
  if writes then Methods.SetText(self, result) end
  return result
end

-- row.kind: "writer" or "reader".
bodies.string_utility = function(row)
  local args = row.args or {}
  local name, writes, reads_text, n = row.name, row.kind == "writer", row.reads_text ~= false, #args
  if args[n] and args[n].rest then
    return function(self, ...) return level_zero(apply_all, self, name, writes, ...) end
  end
  return function(self, a1, a2, a3, a4, a5, a6)
    return level_zero(apply, self, name, writes, reads_text, n, a1, a2, a3, a4, a5, a6)
  end
end

-- The parts named by the codes among the arguments, in their order, one host call each.
local function split_path(self, field_of, ...)
  local text, result = Methods.GetText(self), ""
  for i = 1, select("#", ...) do
    local code = select(i, ...)
    local field = code ~= nil and field_of[code]
    if field then result = result .. String.SplitPath(text)[field] end
  end
  Methods.SetText(self, result)
end

-- row.parts: { global, code, field of String.SplitPath's table }; the globals are set as SplitPath is made.
bodies.SplitPath = function(row)
  local field_of = {}
  for i = 1, #row.parts do
    local global, code, field = row.parts[i][1], row.parts[i][2], row.parts[i][3]
    _G[global], field_of[code] = code, field
  end
  return function(self, ...) level_zero(split_path, self, field_of, ...) end
end
