-- views.lua: read-only views (empty proxies over a real table) and the two property view kinds.
local Build, Helpers = _RividiBuild, Rividi._Helpers
local ObjectTable, Application = Rividi._Vars.ObjectTable, Helpers.Application
local type, next, pairs, tostring, tonumber = type, next, pairs, tostring, tonumber
local setmetatable, error, pcall = setmetatable, error, pcall

-- Fills `kind` with the six members of a view kind: metatable_cache, make_getter, setter, make_pairs,
-- make_read_only, ropairs. options: metatable and type (the two strings of its views), make_setter (given a
-- function that gives the real table of a view of the kind, or nil, it makes the setter), and wrap, how a
-- nested table is wrapped (default: the kind's own make_read_only).
function Build.view_kind(kind, options)
  -- Weak values as well as weak keys: a view's metatable reaches the view again (through the real table's
  -- owner and its Properties), and Lua 5.1 keeps such an entry of a table with weak keys only for ever. The
  -- view holds its metatable, so the entry lives exactly as long as the view.
  local cache = setmetatable({}, { __mode = "kv" })
  local metatable_name, type_name = options.metatable, options.type
  local wrap = options.wrap

  -- The metatable keeps the real table, out of reach of scripts behind its __metatable field.
  local function real_of(view)
    local metatable = cache[view]
    return metatable and metatable.real
  end
  local setter = options.make_setter(real_of)

  local function make_getter(real_table)
    return function(_, key)
      local value = real_table[key]
      if type(value) == "table" and not cache[value] then return wrap(value) end
      return value
    end
  end

  -- Each call starts a new walk; a walk that has ended starts over.
  local function make_pairs(real_table)
    return function()
      local current
      return function()
        local key, value = next(real_table, current)
        current = key
        if type(key) == "table" and not cache[key] then key = wrap(key) end
        if type(value) == "table" and not cache[value] then value = wrap(value) end
        return key, value
      end
    end
  end

  local function make_read_only(t)
    local view = {}
    local metatable = {
      __metatable = metatable_name,
      __index = make_getter(t),
      __newindex = setter,
      __pairs = make_pairs(t),
      __type = type_name,
      real = t,
    }
    setmetatable(view, metatable)
    cache[view] = metatable
    return view
  end

  local function ropairs(t)
    local metatable = cache[t]
    if not metatable then
      error("bad argument #1 to 'ropairs' (read-only table expected, got " .. type(t) .. ")", 2)
    end
    return metatable.__pairs()
  end

  wrap = wrap or make_read_only
  kind.metatable_cache = cache
  kind.make_getter = make_getter
  kind.setter = setter
  kind.make_pairs = make_pairs
  kind.make_read_only = make_read_only
  kind.ropairs = ropairs
  return kind
end

-- Whether only a string key can have this string form: no number, boolean, table, function, userdata or
-- thread prints as it.
local function names_strings_only(key_name)
  return tonumber(key_name) == nil and key_name ~= "true" and key_name ~= "false" and not key_name:find("^%a+: ")
end

-- Keys are matched by their string form, so the number 1 and the text "1" match each other.
local function send(read, write, name, key_name, value)
  local properties = read(name)
  if names_strings_only(key_name) then
    if properties[key_name] ~= nil then properties[key_name] = value end
  else
    for k in pairs(properties) do
      if tostring(k) == key_name then properties[k] = value end
    end
  end
  write(name, properties)
end

-- A setter that sends the write to the host: read all properties, change the key, write them all back.
-- host_pair(owner) gives the read function, the write function and the name to pass them.
-- The owner is read from the view's real table, so that no view of it is made; a table that is not a view
-- of the kind is read as it is.
local function write_through(host_pair, guards_suppression)
  return function(real_of)
    return function(view, key, value)
      local key_name = tostring(key)
      if key_name == "Properties" or key_name == "_objhandle" then error("This key can not be modified!", 2) end
      local owner = (real_of(view) or view)._objhandle
      if not owner then error("This key can not be modified!", 2) end
      local read, write, name = host_pair(owner)
      if not guards_suppression then return send(read, write, name, key_name, value) end
      -- The switch comes back as it was even when a host call raises.
      local suppression = ZOBJECT_SURPRESS_ERRORS
      ZOBJECT_SURPRESS_ERRORS = true
      local ok, failure = pcall(send, read, write, name, key_name, value)
      ZOBJECT_SURPRESS_ERRORS = suppression
      if not ok then error(failure, 0) end
    end
  end
end

local function object_pair(owner)
  local type_table = ObjectTable[tonumber(owner.ObjectType)]
  return type_table.GetProperties, type_table.SetProperties, tostring(owner.ObjectName)
end

local function page_pair(owner)
  if owner.Type == 1 then
    return Application.GetDialogProperties, Application.SetDialogProperties, owner.Name
  end
  return Application.GetPageProperties, Application.SetPageProperties, owner.Name
end

Build.view_kind(Rividi.ReadOnly, {
  metatable = "zObject", type = "zObject", make_setter = write_through(object_pair, true),
})
Build.view_kind(Rividi.PD.ReadOnly, {
  metatable = "zObjectPD", type = "zObjectPD", make_setter = write_through(page_pair, false),
})
