-- pages.lua: the bodies of GetPageHandle, GetDialogHandle, the page and dialog handles' Destroy, and EasterEgg.
local Build, Helpers = _RividiBuild, Rividi._Helpers
local bodies, as_body = Build.bodies, Build.as_body
local IsDialogEx, Application = Helpers.IsDialogEx, Helpers.Application
local make_page_view = Rividi.PD.ReadOnly.make_read_only
local grid_table = Rividi._Vars.ObjectTable[Rividi._Vars.ObjectTypes.OBJECT_GRID]
local error, setmetatable = error, setmetatable

-- methods: the locked view of Rividi.PD.Page or Rividi.PD.DialogEx, as Rividi gives it now.
local function new_handle(name, properties, type_number, methods)
  local handle = { Name = name, Properties = properties, Type = type_number }
  properties._objhandle = handle
  handle.Properties = make_page_view(properties)
  return setmetatable(handle, { __index = methods, __type = "zObjectPD" })
end

-- row.errors.in_dialog: the message for a call made while a dialog is shown.
bodies.GetPageHandle = function(row)
  local in_dialog = row.errors.in_dialog
  return function()
    if IsDialogEx() then error(in_dialog, 2) end
    local name = Application.GetCurrentPage()
    return new_handle(name, Application.GetPageProperties(name), 0, Rividi.PD.Page)
  end
end

-- row.errors.outside_dialog: the message for a call made while no dialog is shown.
bodies.GetDialogHandle = function(row)
  local outside_dialog = row.errors.outside_dialog
  return function()
    if not IsDialogEx() then error(outside_dialog, 2) end
    local name = Application.GetCurrentDialog()
    return new_handle(name, Application.GetDialogProperties(name), 1, Rividi.PD.DialogEx)
  end
end

-- The handle loses its methods; Name, Type and Properties stay readable.
bodies.DestroyPageHandle = as_body(function(self)
  setmetatable(self, { __index = {} })
end)

-- Every write goes through the page property view: a whole read and write-back of the properties.
-- row.message: the title and text of the message box it ends with.
bodies.EasterEgg = function(row)
  local message = row.message
  return function()
    local h
    if IsDialogEx() then h = Rividi.GetDialogHandle() else h = Rividi.GetPageHandle() end
    h.Properties.BackgroundType = BG_GRADIENT
    for i = 255, 0, -1 do h.Properties.GradientColorTop = grid_table.MakeColorRGB(i, i, i) end
    for i = 206, 0, -1 do h.Properties.BackgroundColor = grid_table.MakeColorRGB(i, i, i) end
    for i = 0, 192 do h.Properties.BackgroundColor = grid_table.MakeColorRGB(i, 0, 0) end
    Dialog.Message(message.title, message.text, MB_OK, MB_ICONEXCLAMATION)
    h:Destroy()
  end
end
