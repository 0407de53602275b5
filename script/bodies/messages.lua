-- messages.lua: the body of Rividi.Errors.Format, which fills the argument position into a message.
local Build, Format = _RividiBuild, Rividi.Errors.Format
local type, error = type, error

-- row.errors.not_text: for a message that is no text (Lua turns a number into one), which would otherwise stop
-- inside the host's String.Replace.
Build.bodies.Format = function(row)
  local not_text = row.errors.not_text
  return function(message, position)
    local kind = type(message)
    if kind ~= "string" and kind ~= "number" then error(not_text, 2) end
    return Format(message, position)
  end
end
