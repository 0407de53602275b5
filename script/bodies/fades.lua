-- fades.lua: the body of FadeIn and FadeOut: the opacity stepped by 1 towards a target, with a sleep after
-- every step.
local Build, Helpers = _RividiBuild, Rividi._Helpers
local Application, ObjectTable = Helpers.Application, Rividi._Vars.ObjectTable

-- Whether `value` lies beyond `target` in the direction of `step`, that is has still to move by `step`.
local function short_of(value, target, step)
  if step > 0 then return value < target end
  return value > target
end

-- Steps until the host reports the target reached (true), or until a step leaves the opacity where it was
-- or moves it backwards, so that an object whose opacity does not follow cannot hold the caller (false).
-- The opacity is read from the host for every test and every step.
local function fade(type_table, name, target, delay, step)
  local moved_from
  while true do
    local now = type_table.GetOpacity(name)
    if not short_of(now, target, step) then return true end
    if moved_from ~= nil and not short_of(moved_from, now, step) then return false end
    moved_from = type_table.GetOpacity(name)
    type_table.SetOpacity(name, moved_from + step)
    Application.Sleep(delay)
  end
end

-- row.step: 1 or -1. A target outside 0 to 100 becomes the default target.
Build.bodies.fade = function(row)
  local step, target_default = row.step, row.args[1].default
  return function(self, target, delay)
    if target < 0 or target > 100 then target = target_default end
    return fade(ObjectTable[self.ObjectType], self.ObjectName, target, delay, step)
  end
end
