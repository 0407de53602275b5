-- chaining.lua: the bodies of the functions that manage the chain level and the result stacks.
local Build = _RividiBuild
local bodies, as_body = Build.bodies, Build.as_body
local type, pairs, unpack, error = type, pairs, unpack, error
local NOOBJ = Rividi.NOOBJ

bodies.SetCodeChaining = as_body(function(level)
  if type(level) ~= "number" or level < 0 or level > 2 then level = 0 end
  ZOBJECT_CODE_CHAINING = level
end)

bodies.GenerateChain = as_body(Build.GenerateChain)

-- row.errors.clear: the message for a clear flag that is neither a boolean nor absent; row.errors.too_many, for
-- a stack longer than row.most entries (%d: its length). Such a stack is left as it is.
bodies.GetStack = function(row)
  local not_a_flag, too_many, most = row.errors.clear, row.errors.too_many, row.most
  return function(self, clear)
    if clear ~= nil and type(clear) ~= "boolean" then error(not_a_flag, 2) end
    if type(self) ~= "table" then error(NOOBJ, 2) end
    if clear == nil then clear = true end
    local cache = ZOBJECT_STACK_CACHE
    local stack = cache[self.ObjectName]
    if stack == nil then return end
    if #stack > most then error(too_many:format(#stack), 2) end
    local copy = {}
    for k, v in pairs(stack) do copy[k] = v end
    if clear then cache[self.ObjectName] = nil end
    return unpack(copy)
  end
end

-- Neither tests its handle: any table is served by its ObjectName. Anything else is no handle at all.
bodies.ClearStack = as_body(function(self)
  if type(self) ~= "table" then error(NOOBJ, 2) end
  local cache = ZOBJECT_STACK_CACHE
  if cache[self.ObjectName] ~= nil then cache[self.ObjectName] = nil end
  if ZOBJECT_CODE_CHAINING > 0 then return self end
end)

bodies.ClearStackCache = as_body(function()
  ZOBJECT_STACK_CACHE = {}
end)
