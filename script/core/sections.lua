-- sections.lua: the level-0 section of computed methods, in which the handle's own methods that they call
-- return plain results and record nothing.
local Build = _RividiBuild
local pcall, error = pcall, error

local function restore_level(level, ok, ...)
  ZOBJECT_CODE_CHAINING = level
  if not ok then error((...), 0) end
  return ...
end

-- Runs body(...) at chain level 0 and puts the level back afterwards, also when the body raises. A release
-- without result chaining has no level to set.
if not Build.has(Build.CHAINING) then
  function Build.level_zero(body, ...) return body(...) end
  return
end

function Build.level_zero(body, ...)
  local level = ZOBJECT_CODE_CHAINING
  ZOBJECT_CODE_CHAINING = 0
  return restore_level(level, pcall(body, ...))
end
