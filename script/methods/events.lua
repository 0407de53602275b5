-- events.lua: the object handle methods that act through the actions of the place where the objects live
-- (the shown dialog's, else the page's), with the object's name first, and the window-property methods (rows
-- of the method table; schema.lua tells their fields). None tests its receiver or the handle's type table.
local schema = _RividiBuild.schema
local required, optional = schema.required, schema.optional
local N, S = schema.NUMBER, schema.STRING
local NONE = "none"

local groups = _RividiBuild.method_groups

groups[#groups + 1] = { group = "Scripts and events", on = "object", receiver = false, host = "environment",
  { name = "SetScript", action = "SetObjectScript", args = { required("EventName", S), required("Script", S) },
    results = NONE },
  { name = "GetScript", action = "GetObjectScript", args = { required("EventName", S) } },
  { name = "Click", action = "ClickObject" },
  { name = "Focus", action = "SetFocus" },
  { name = "SetZOrder", action = "SetObjectZOrder",
    args = { required("Position", N), optional("ReferenceObject", S, "") },
    results = NONE, environment = "after arguments" },
}

-- They take any arguments and only return through the chain; the window properties themselves are reached
-- through Rividi._Helpers.RemoveProp, SetProp and GetProp.
groups[#groups + 1] = { group = "Window properties", on = "object", receiver = false, body = "nothing",
  results = NONE,
  { name = "RemoveProp" },
  { name = "SetProp" },
  { name = "GetProp" },
}

-- Documentation
local doc = schema.documentation("object")

doc.SetScript = {
  summary = "Replaces the script that runs on one of the object's events.",
  about = "Calls the host's SetObjectScript action of the page, or of the dialog while one is shown.",
  args = { EventName = 'The event, as the host names it: "On Click", "On Enter", "On Leave", ...',
    Script = "The Lua code to run on that event." },
  result = "nothing",
  examples = {
    { objects = { { name = "CatalogueButton", type = "Button", properties = { Text = "Catalogue" } } },
      code = [[
-- Make the button open the catalogue page from now on.
CatalogueButton:SetScript("On Click", 'Page.Jump("Catalogue")')]],
      check = [[Page.GetObjectScript("CatalogueButton", "On Click") == 'Page.Jump("Catalogue")']] },
  },
  related = { "GetScript", "Click" },
}

doc.GetScript = {
  summary = "Reads the script that runs on one of the object's events.",
  about = "Calls the host's GetObjectScript action of the page, or of the dialog while one is shown.",
  args = { EventName = 'The event, as the host names it: "On Click", "On Enter", "On Leave", ...' },
  result = "the script's text",
  examples = {
    { objects = { { name = "StartButton", type = "Button" }, { name = "TourImage", type = "Image" } },
      code = [[
-- Let a click on the picture do the same as the Start button.
StartButton:SetScript("On Click", 'Page.Jump("Tour")')
TourImage:SetScript("On Click", StartButton:GetScript("On Click"))]],
      check = [[Page.GetObjectScript("TourImage", "On Click") == 'Page.Jump("Tour")']] },
  },
  related = { "SetScript" },
}

doc.Click = {
  summary = "Acts as if the user had clicked the object: its On Click script runs.",
  about = "Calls the host's ClickObject action of the page, or of the dialog while one is shown.",
  result = "nothing",
  examples = {
    { objects = { { name = "SearchButton", type = "Button", properties = { Enabled = false } } },
      code = [[
-- Once a search term is typed, enable the Search button and run its On Click script.
SearchButton:SetEnabled(true)
SearchButton:Click()]],
      check = [[Button.IsEnabled("SearchButton") == true]] },
  },
  related = { "SetScript", "Focus" },
}

doc.Focus = {
  summary = "Gives the object the keyboard focus.",
  about = "Calls the host's SetFocus action of the page, or of the dialog while one is shown.",
  result = "nothing",
  examples = {
    { objects = { { name = "NameInput", type = "Input" }, { name = "EmailInput", type = "Input" } },
      code = [[
-- Let the user type the name straight away when the form opens.
NameInput:Focus()]],
      check = [[Page.GetFocus() == "NameInput"]] },
  },
  related = { "Click" },
}

doc.SetZOrder = {
  summary = "Moves the object in front of or behind other objects.",
  about = "Calls the host's SetObjectZOrder action of the page, or of the dialog while one is shown.",
  args = { Position = "Where the object goes in the stacking order, as one of the host's constants for "
    .. "Page.SetObjectZOrder (such as Z_TOP).",
    ReferenceObject = "The name of the object that the position is relative to, for the positions that need "
      .. "one; \"\" (the default) for none." },
  result = "nothing",
  related = { "SetVisible" },
  examples = {
    { objects = { { name = "Banner", type = "Image" }, { name = "Badge", type = "Image" } },
      code = [[
-- Show the "New" badge above the banner it overlaps (0 standing for the host's constant for "in front of").
Badge:SetZOrder(0, "Banner")]],
      check = [[SimHost:page().zorder.Badge.reference == "Banner"]] },
  },
}

-- What the help says about the three window-property methods of handles.
local NO_PROPERTIES = "It takes any arguments and ignores them: window properties are set, read and removed "
  .. "with Rividi._Helpers.SetProp, GetProp and RemoveProp. In a chain it only passes the handle on."

doc.SetProp = {
  summary = "Does nothing; window properties are set with Rividi._Helpers.SetProp.",
  about = NO_PROPERTIES,
  args = {},
  result = "nothing",
  examples = {
    { objects = { { name = "NameInput", type = "Input" } },
      code = [[
-- The handle's SetProp touches no window property: it gives nothing back.
local result = NameInput:SetProp("Owner", 1)]],
      check = [[result == nil]] },
  },
  related = { "GetProp", "RemoveProp" },
}

doc.GetProp = {
  summary = "Does nothing; window properties are read with Rividi._Helpers.GetProp.",
  about = NO_PROPERTIES,
  args = {},
  result = "nothing",
  examples = {
    { objects = { { name = "NameInput", type = "Input" } },
      code = [[
-- The handle's GetProp reads no window property: it gives nothing back.
local value = NameInput:GetProp("Owner")]],
      check = [[value == nil]] },
  },
  related = { "SetProp", "RemoveProp" },
}

doc.RemoveProp = {
  summary = "Does nothing; window properties are removed with Rividi._Helpers.RemoveProp.",
  about = NO_PROPERTIES,
  args = {},
  result = "nothing",
  examples = {
    { objects = { { name = "NameInput", type = "Input" } },
      code = [[
-- The handle's RemoveProp touches no window property: it gives nothing back.
local result = NameInput:RemoveProp("Owner")]],
      check = [[result == nil]] },
  },
  related = { "SetProp", "GetProp" },
}
