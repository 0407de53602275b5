-- lock.lua: locks Rividi: from here on it is reached through read-only views only.
local Build = _RividiBuild
_RividiBuild = nil
local type, tostring, error, pairs, setmetatable = type, tostring, error, pairs, setmetatable

local function refuse(_, key, value)
  if type(value) == "table" and (value.__type == "zObject" or value.__type == "zObjectPD") then return end
  if tostring(key) == "ReadOnlyError" then return end
  error("Altering this object will destroy the functionality of the \r\n"
    .. "Zentrix Rividi Action Plugin, and therefore will not be permitted.\r\n\r\n", 2)
end

-- Nested tables are wrapped by the global make_read_only as it is at the time of the read.
local lock = Build.view_kind({}, {
  metatable = "read only table",
  type = "read-only table",
  make_setter = function() return refuse end,
  wrap = function(t) return make_read_only(t) end,
})

make_read_only = lock.make_read_only
ropairs = lock.ropairs

-- Nothing changes the real Rividi once it is locked, so the functions, texts and numbers of its view are read
-- from a copy without calling the getter: a method found through a handle costs one table lookup. Its tables
-- still come through the getter, wrapped in views.
local function lock_rividi(real)
  local view = make_read_only(real)
  local metatable = lock.metatable_cache[view]
  local plain = {}
  for key, value in pairs(real) do
    if type(value) ~= "table" then plain[key] = value end
  end
  metatable.__index = setmetatable(plain, { __index = metatable.__index })
  return view
end

Rividi = lock_rividi(Rividi)

for i = 1, #Build.on_lock do Build.on_lock[i](Rividi) end
