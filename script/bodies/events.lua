-- events.lua: the bodies of the window-property helpers, which reach Windows' window properties through the
-- host's DLL.CallFunction, and of methods that do nothing but return through the chain.
local Build = _RividiBuild
local bodies, as_body = Build.bodies, Build.as_body
local type, tostring, tonumber, error, find, _G = type, tostring, tonumber, error, string.find, _G

-- A helper of (window handle, name[, value]): the parameter string hwnd,"name"[,value] for the user32
-- function row.fn; the host's DLL, the return-type constant row.returns and the calling convention are read
-- at the call. The name is joined as it is: a string or a number; anything else is refused (row.errors.name).
-- row.with_value: the third argument is joined after the name; row.number: the reply is converted with
-- tonumber. A name with a double quote (row.errors.quoted), or a handle or value whose text holds a comma or
-- one (row.errors.bare, %d: the argument's position), would add or split arguments of the native call. All
-- are refused before any call.
bodies.window_property = function(row)
  local fn, with_value, returns, number = row.fn, row.with_value, row.returns, row.number
  local quoted, bare, not_a_name = row.errors.quoted, row.errors.bare, row.errors.name
  return function(window, name, value)
    local kind = type(name)
    if kind ~= "string" and kind ~= "number" then error(not_a_name, 2) end
    window = tostring(window)
    if find(window, '[,"]') then error(bare:format(1), 2) end
    if find(name, '"', 1, true) then error(quoted, 2) end
    local parameters = window .. ',"' .. name .. '"'
    if with_value then
      value = tostring(value)
      if find(value, '[,"]') then error(bare:format(3), 2) end
      parameters = parameters .. "," .. value
    end
    if not number then return DLL.CallFunction("user32.dll", fn, parameters, _G[returns], DLL_CALL_STDCALL) end
    local reply = DLL.CallFunction("user32.dll", fn, parameters, _G[returns], DLL_CALL_STDCALL)
    return tonumber(reply)
  end
end

bodies.nothing = as_body(function() end)
