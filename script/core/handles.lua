-- handles.lua: the handle test: whether a value is an object handle, one whose metatable leads to Rividi.
local Build = _RividiBuild
local type, getmetatable = type, getmetatable

-- The lock's view of Rividi: a handle whose metatable leads to it, while it is the global Rividi, passes
-- every test of IsObject without building views on the way.
local locked
Build.on_lock[#Build.on_lock + 1] = function(view) locked = view end

function Rividi.IsObject(hObject)
  if type(hObject) ~= "table" then return false end
  local metatable = getmetatable(hObject)
  if type(metatable) ~= "table" then return false end
  local index = metatable.__index
  if index ~= nil and index == locked and Rividi == locked then return true end
  if type(index) ~= "table" then return false end
  local vars = index._Vars
  if type(vars) ~= "table" then return false end
  local checkpoint = vars.MetatableCheckpoint
  if type(checkpoint) ~= "number" then return false end
  return checkpoint == Rividi._Vars.MetatableCheckpoint
end
