-- messages.lua: the body of Rividi.Errors.Format, which fills the argument position into a message.
local Build, Errors = _RividiBuild, Rividi.Errors
local Format, StringError = Errors.Format, Errors.StringError
local type, error = type, error

-- A message that is no text (Lua turns a number into one) would stop inside the host's String.Replace.
Build.bodies.Format = Build.as_body(function(message, position)
  local kind = type(message)
  if kind ~= "string" and kind ~= "number" then error(Format(StringError, 1), 2) end
  return Format(message, position)
end)
