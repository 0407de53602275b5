-- text.lua: the bodies of the computed text methods: the append delimiter, appending, and emptying an object
-- the way its type requires.
local Build = _RividiBuild
-- Other methods are called from Rividi, not through the handle, so that a table served like a handle (a
-- destroyed one, while errors are suppressed) gets the same steps as a live one.
local Methods = Rividi
local bodies, as_body, level_zero = Build.bodies, Build.as_body, Build.level_zero
local ObjectTypes = Rividi._Vars.ObjectTypes
local RICHTEXT = ObjectTypes.OBJECT_RICHTEXT

bodies.SetAppendDelimiter = as_body(function(self, delimiter)
  self.DefaultAppendDelimiter = delimiter
end)

local function append(self, text, delimiter, flag)
  Methods.SetText(self, Methods.GetText(self, flag) .. delimiter .. text, flag)
end

-- Rich text is read and written with the flag false here, unlike GetText and SetText called alone.
bodies.Append = as_body(function(self, text, delimiter)
  if delimiter == nil then delimiter = self.DefaultAppendDelimiter end
  local flag
  if self.ObjectType == RICHTEXT then flag = false end
  level_zero(append, self, text, delimiter, flag)
end)

local function clear(self, way)
  if way.argument == nil then Methods[way.method](self) else Methods[way.method](self, way.argument) end
end

-- row.clears: { method, argument, types } for each way of emptying; the handle's own method runs its checks
-- and availability test. Other types are left alone.
bodies.ClearContents = function(row)
  local clearing = {}
  for i = 1, #row.clears do
    local way = row.clears[i]
    for j = 1, #way.types do clearing[ObjectTypes[way.types[j]]] = way end
  end
  return function(self)
    local way = clearing[self.ObjectType]
    if way then level_zero(clear, self, way) end
  end
end
