-- handles.lua: the bodies of Create, Destroy and InitializeAllObjects: making object handles, detaching them,
-- and one handle per object of the page or dialog as a global of its name.
local Build, Helpers = _RividiBuild, Rividi._Helpers
local bodies, as_body = Build.bodies, Build.as_body
local ObjectTable = Rividi._Vars.ObjectTable
local OBJECT_PLUGIN = Rividi._Vars.ObjectTypes.OBJECT_PLUGIN
local IsObject, ReturnEnvironment = Rividi.IsObject, Helpers.ReturnEnvironment
local IsAMSObject, lua_checkvarname = Helpers.IsAMSObject, Helpers.lua_checkvarname
local make_property_view = Rividi.ReadOnly.make_read_only
local type, tonumber, pairs, error, setmetatable = type, tonumber, pairs, error, setmetatable

-- name, properties, object type: checks first, each at the caller's line. errors: the row's messages.
local function check_create_arguments(errors, name, properties, object_type)
  if IsObject(name) then error(errors.handle, 3) end
  if type(name) ~= "string" then error(errors.name, 3) end
  if IsAMSObject(name) ~= true and type(properties) ~= "table" then error(errors.missing, 3) end
  if properties ~= nil and type(properties) ~= "table" then error(errors.properties, 3) end
  if object_type ~= nil and type(object_type) ~= "number" then error(errors.object_type, 3) end
  if type(properties) ~= "table" and type(object_type) == "number" then error(errors.both, 3) end
end

local function original_rect(type_table, name)
  if type(type_table.GetSize) ~= "function" then return nil end
  local rect = type_table.GetSize(name)
  rect.X = type_table.GetPos(name).X
  rect.Y = type_table.GetPos(name).Y
  return rect
end

local create_errors -- the Create row's messages, once its body is made

local function Create(name, properties, object_type)
  check_create_arguments(create_errors, name, properties, object_type)
  local env = ReturnEnvironment()
  if type(properties) == "table" and type(object_type) == "number" then
    env.CreateObject(object_type, name, properties)
  end
  local found_type = env.GetObjectType(name)
  if found_type == OBJECT_PLUGIN then return false end
  local type_table = ObjectTable[found_type]
  if type(type_table) ~= "table" then
    error(create_errors.unknown_type:gsub("%%s", function() return name end), 2)
  end
  local handle = {
    ObjectName = name,
    ObjectType = found_type,
    DefaultAppendDelimiter = "",
    OriginalRect = original_rect(type_table, name),
    Properties = type_table.GetProperties(name),
  }
  handle.Properties._objhandle = handle
  handle.Properties = make_property_view(handle.Properties)
  return setmetatable(handle, { __index = Rividi, __type = "zObject" })
end
bodies.Create = function(row)
  create_errors = row.errors
  return Create
end

local function warn(name, what)
  Debug.Print("Warning: Rividi [" .. name .. "] " .. what .. "\r\n")
end

bodies.InitializeAllObjects = as_body(function(DebugLevel)
  -- A missing or non-numeric level is 0: warn of nothing.
  local level = tonumber(DebugLevel) or 0
  local env = ReturnEnvironment()
  local enumerate, get_type = env.EnumerateObjects, env.GetObjectType
  local warnings = 0
  local names = enumerate()
  if not names then return 0 end
  for _, name in pairs(names) do
    if get_type(name) ~= OBJECT_PLUGIN then
      if lua_checkvarname(name) then
        if level > 1 and _G[name] ~= nil and _G[name] ~= false then
          warn(name, "Overwritten: This variable already existed in Lua, it has been overwritten!")
          warnings = warnings + 1
        end
        _G[name] = Create(name)
      elseif level > 0 then
        warn(name, "Ignored: Invalid Name!")
        warnings = warnings + 1
      end
    end
  end
  return warnings
end)

local CHAINS = Build.has(Build.CHAINING)

-- Nothing that is not a table, and with chaining nothing without a ClearStack method (a handle already
-- destroyed), is destroyed: it is reported at the caller's line before anything is deleted.
bodies.Destroy = as_body(function(self, delete)
  if type(self) ~= "table" or (CHAINS and type(self.ClearStack) ~= "function") then error(Rividi.NOOBJ, 2) end
  if type(delete) ~= "boolean" then delete = false end
  if CHAINS then self:ClearStack() end
  if delete then ReturnEnvironment().DeleteObject(self.ObjectName) end
  setmetatable(self, { __index = {} })
end)

bodies.IsObject = as_body(IsObject)
