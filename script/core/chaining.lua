-- chaining.lua: the chained return that every method ends with, and the per-object result stacks it fills
-- at chain level 2.
local Build, TC = _RividiBuild, Rividi._Helpers.TC
local unpack = unpack

-- Appends a first result to the stack of an object name; "" stands for nil and false. Page and dialog
-- handles have no ObjectName and record nothing.
local function record(name, first)
  if name == nil then return end
  local cache = ZOBJECT_STACK_CACHE
  local stack = cache[name]
  if not stack then
    stack = {}
    cache[name] = stack
  end
  if first == nil or first == false then first = "" end
  stack[TC(stack) + 1] = first
end
Build.record = record

-- The chained return of a list of values: the list itself at a level of 0 or below; above 0 a new list with
-- the handle first, and at level 2 the first value recorded as well.
function Build.GenerateChain(handle, results)
  local level = ZOBJECT_CODE_CHAINING
  local chained = results
  if level > 0 then chained = { handle, unpack(results) } end
  if level == 2 then record(handle.ObjectName, results[1]) end
  return chained
end

-- The same for values given as they are, once the caller has seen that the level is above 0: the handle
-- followed by the values, without building a list.
function Build.chained(handle, ...)
  if ZOBJECT_CODE_CHAINING == 2 then record(handle.ObjectName, (...)) end
  return handle, ...
end
