-- geometry.lua: the bodies of the methods that combine the geometry and visibility primitives: rectangles,
-- centring, the original rectangle and toggles.
local Build, Helpers = _RividiBuild, Rividi._Helpers
-- Other methods are called from Rividi, not through the handle, so that a table served like a handle (a
-- destroyed one, while errors are suppressed) gets the same steps as a live one.
local Methods = Rividi
local bodies, as_body, level_zero = Build.bodies, Build.as_body, Build.level_zero
local IsObject, IsAMSObject, Window, Format = Rividi.IsObject, Helpers.IsAMSObject, Helpers.Window, Rividi.Errors.Format
local type, error = type, error

local RECT_FIELDS = { "X", "Y", "Width", "Height" }

local function rect_of(self)
  local rect = Methods.GetSize(self)
  rect.X = Methods.GetPos(self).X
  rect.Y = Methods.GetPos(self).Y
  return rect
end

bodies.GetRect = as_body(function(self)
  return level_zero(rect_of, self)
end)

local function number_or_nil(value)
  if type(value) == "number" then return value end
end

-- Every value that is not a number takes the current one; position and size are both written.
local function apply_rect(self, x, y, width, height)
  local current = Methods.GetRect(self)
  if type(x) ~= "number" then x = current.X end
  if type(y) ~= "number" then y = current.Y end
  if type(width) ~= "number" then width = current.Width end
  if type(height) ~= "number" then height = current.Height end
  Methods.SetPos(self, x, y)
  Methods.SetSize(self, width, height)
end

-- A rectangle table, or up to four numbers (X, Y, Width, Height), each of which may be nil.
-- row.errors.not_a_number: the message for a value that is neither.
bodies.SetRect = function(row)
  local not_a_number = row.errors.not_a_number
  local function check(_, a1, a2, a3, a4)
    local values = { a1, a2, a3, a4 }
    if type(a1) == "table" then
      for i = 1, 4 do values[i] = number_or_nil(a1[RECT_FIELDS[i]]) end
    end
    for i = 1, 4 do
      if values[i] ~= nil and type(values[i]) ~= "number" then error(Format(not_a_number, i), 3) end
    end
    return values[1], values[2], values[3], values[4]
  end
  return function(self, x, y, width, height) level_zero(apply_rect, self, x, y, width, height) end, check
end

-- Halves are not rounded: the host receives them as they are.
local function center_in(self, window_handle)
  local rect = Methods.GetRect(self)
  local window = Window.GetSize(window_handle)
  rect.X = window.Width / 2 - rect.Width / 2
  rect.Y = window.Height / 2 - rect.Height / 2
  Methods.SetRect(self, rect)
end

bodies.Center = as_body(function(self, window_handle)
  level_zero(center_in, self, window_handle)
end)

-- The temporary handle for the reference is destroyed afterwards, which empties the stack of its name.
local function center_on(self, reference)
  local rect, around = Methods.GetRect(self), Methods.GetRect(reference)
  rect.X = around.Width / 2 - rect.Width / 2 + around.X
  rect.Y = around.Height / 2 - rect.Height / 2 + around.Y
  Methods.SetRect(self, rect)
  reference:Destroy(false)
end

-- The reference: an object's name or a handle for another object, measured through a temporary handle.
-- row.errors: the messages of its checks.
bodies.CenterRelative = function(row)
  local errors = row.errors
  local function check(self, target)
    if type(target) == "string" then
      if IsAMSObject(target) ~= true then error(errors.not_an_object, 3) end
      if target == self.ObjectName then error(errors.same_object, 3) end
      return target
    elseif type(target) == "table" then
      if IsObject(target) == false then error(errors.invalid_handle, 3) end
      if self.ObjectName == target.ObjectName then error(errors.same_object, 3) end
      return target.ObjectName
    end
    error(errors.wrong_type, 3)
  end
  return function(self, name)
    local reference = Rividi.Create(name)
    if reference == false then error(errors.plugin, 3) end
    level_zero(center_on, self, reference)
  end, check
end

local function restore(self)
  Methods.SetRect(self, self.OriginalRect)
end

bodies.RestoreOriginalRect = as_body(function(self)
  level_zero(restore, self)
end)

-- row.get and row.set: the handle's methods that read and write the state it flips.
bodies.toggle = function(row)
  local get, set = row.get, row.set
  local function flip(self)
    Methods[set](self, not Methods[get](self))
  end
  return function(self) level_zero(flip, self) end
end
