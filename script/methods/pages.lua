-- pages.lua: the methods of page and dialog handles (rows of the method table; schema.lua tells their fields).
-- A page handle calls the action of the method's name in the host's Page table, a dialog handle the one in
-- DialogEx, with the method's arguments only: they act on the page or dialog shown at the time of the call.
local schema = _RividiBuild.schema
local required, optional, object = schema.required, schema.optional, schema.object
local N, S, T, B = schema.NUMBER, schema.STRING, schema.TABLE, schema.BOOLEAN
local NONE = "none"

local groups = _RividiBuild.method_groups

groups[#groups + 1] = { group = "Page and dialog handle methods", on = "page",
  -- For a method called with a dot, which passes its first argument, or nothing, as the handle.
  errors = { not_a_handle = "This is not a valid page or dialog handle! Call its methods with a colon, as in "
    .. "hPage:StartTimer(250)." },
  { name = "ClickObject", args = { object("ObjectName") }, results = NONE },
  { name = "CreateObject", args = { required("ObjectType", N), required("ObjectName", S), required("Properties", T) },
    calls = "Rividi.Create", order = { 2, 3, 1 }, dialog = { chain = false } },
  { name = "DeleteObject", args = { object("ObjectName") }, results = NONE },
  { name = "EnumerateObjects" },
  { name = "GetFocus" },
  { name = "GetObjectScript", args = { object("ObjectName"), required("EventName", S) } },
  { name = "GetObjectType", args = { object("ObjectName") } },
  { name = "GetRadioValue", args = { optional("Group", S, ""), optional("Default", N, 0) } },
  { name = "GetSize" },
  { name = "Print", args = { optional("ShowDialog", B, true), optional("FitToPage", B, true) } },
  { name = "Redraw", results = NONE },
  { name = "SetFocus", args = { object("ObjectName") }, results = NONE },
  { name = "SetObjectScript", args = { object("ObjectName"), required("EventName", S), required("Script", S) },
    results = NONE },
  { name = "SetObjectZOrder", args = { object("ObjectName"), required("Position", N), optional("Reference", S, "") },
    results = NONE },
  -- An object handle is not accepted for the radio button here.
  { name = "SetRadioValue", args = { required("ObjectName", S), optional("Group", S, ""), optional("Value", N, 0) },
    results = NONE },
  { name = "StartTimer", args = { optional("Interval", N, 1000) }, results = NONE },
  { name = "StopTimer", results = NONE },
  { name = "SetProperties", args = { required("Properties", T) }, calls = "Application.SetPageProperties",
    lead = "Name", results = NONE, dialog = { calls = "Application.SetDialogProperties" } },
  { name = "Close", on = "dialog", args = { optional("ReturnValue", N, 0) }, results = NONE },
  { name = "GetWndHandle", on = "dialog" },
  { name = "Destroy", body = "DestroyPageHandle", chain = false },
}

-- Documentation
local doc = schema.documentation("page")

-- A page named Main holding the objects given; a project whose Settings dialog, holding them, is shown.
local function main_page(objects)
  return { pages = { { name = "Main", objects = objects } } }
end
local function settings_dialog(objects, windows)
  return { pages = { { name = "Main" } }, dialogs = { { name = "Settings", objects = objects } },
    shown_dialog = "Settings", windows = windows }
end
local OBJECT_NAME = "The object's name, or its object handle."

doc.ClickObject = {
  summary = "Clicks an object from the script: its On Click script runs as if the user had clicked it.",
  args = { ObjectName = OBJECT_NAME },
  result = "nothing",
  examples = {
    { project = main_page({ { name = "NextButton", type = "Button" } }),
      code = [[
-- Give the Next button its click script, then run it at once.
local page = Rividi.GetPageHandle()
page:SetObjectScript(NextButton, "On Click", "Page.Jump(\"Options\")")
page:ClickObject(NextButton)]],
      check = [[Page.GetObjectScript("NextButton", "On Click") == "Page.Jump(\"Options\")"]] },
  },
  related = { "SetObjectScript", "GetObjectScript" },
}
doc.CreateObject = {
  summary = "Creates an object on the page or dialog and gives its object handle.",
  about = "The object is made where the script runs: on the dialog while one is shown, else on the current "
    .. "page. The handle is not stored in a global; keep it in a variable of your own.",
  args = { ObjectType = "The object's type, as one of the host's object type constants (OBJECT_LABEL, "
      .. "OBJECT_BUTTON, ...).",
    ObjectName = "The name to give the object; it must not be in use on the page or dialog.",
    Properties = "A table of the object's properties, such as Text, X, Y, Width and Height." },
  result = "the new object's handle (false for a plugin object)",
  examples = {
    { project = main_page({}),
      code = [[
-- Add a greeting to the page and change its text through its handle.
local page = Rividi.GetPageHandle()
local Greeting = page:CreateObject(OBJECT_LABEL, "Greeting", { Text = "Welcome!", X = 20, Y = 20 })
Greeting:SetText("Welcome back!")]],
      check = [[Label.GetText("Greeting") == "Welcome back!"]] },
  },
  notes = "On a dialog handle it gives the object handle alone at every chain level.",
  related = { "DeleteObject", "EnumerateObjects", "GetObjectType" },
}
doc.DeleteObject = {
  summary = "Deletes an object from the page or dialog.",
  args = { ObjectName = OBJECT_NAME },
  result = "nothing",
  examples = {
    { project = main_page({ { name = "PromoImage", type = "Image" }, { name = "TitleLabel", type = "Label" } }),
      code = [[
-- Remove the promotion once the offer has ended.
local page = Rividi.GetPageHandle()
page:DeleteObject("PromoImage")]],
      check = [[Page.GetObjectType("PromoImage") == -1 and Page.GetObjectType("TitleLabel") == OBJECT_LABEL]] },
  },
  notes = "An object handle of a deleted object is of no more use; its Destroy method can delete the object "
    .. "and detach the handle in one go.",
  related = { "CreateObject", "EnumerateObjects" },
}
doc.EnumerateObjects = {
  summary = "Gives the names of the objects on the page or dialog.",
  args = {},
  result = "a table of the objects' names, or nil when there is no object",
  examples = {
    { project = main_page({ { name = "TitleLabel", type = "Label" }, { name = "NameInput", type = "Input" },
        { name = "ObjectList", type = "ListBox" } }),
      code = [[
-- List every object of the page, to see what a script can reach.
local page = Rividi.GetPageHandle()
for _, name in ipairs(page:EnumerateObjects() or {}) do
  ObjectList:AddItem(name)
end]],
      check = [[ObjectList:GetCount() == 3 and ObjectList:GetItemText(2) == "NameInput"]] },
  },
  related = { "GetObjectType", "CreateObject" },
}
doc.GetObjectType = {
  summary = "Gives the type of an object of the page or dialog.",
  args = { ObjectName = OBJECT_NAME },
  result = "the object's type, as one of the host's object type constants (OBJECT_INPUT, ...); -1 for a "
    .. "name no object bears",
  examples = {
    { project = main_page({ { name = "NameInput", type = "Input" }, { name = "StatusLabel", type = "Label" } }),
      code = [[
-- Clear the name field only if it really is an input object.
local page = Rividi.GetPageHandle()
NameInput:SetText("Old name")
if page:GetObjectType("NameInput") == OBJECT_INPUT then NameInput:SetText("") end]],
      check = [[NameInput:GetText() == ""]] },
  },
  related = { "EnumerateObjects", "CreateObject" },
}
doc.GetFocus = {
  summary = "Gives the name of the object that has the keyboard focus.",
  args = {},
  result = "the focused object's name",
  examples = {
    { project = main_page({ { name = "NameInput", type = "Input" }, { name = "StatusLabel", type = "Label" } }),
      code = [[
-- Tell the user which field they are typing in.
local page = Rividi.GetPageHandle()
page:SetFocus(NameInput)
StatusLabel:SetText("Typing in: " .. page:GetFocus())]],
      check = [[StatusLabel:GetText() == "Typing in: NameInput"]] },
  },
  related = { "SetFocus" },
}
doc.SetFocus = {
  summary = "Gives the keyboard focus to an object, so that what the user types goes to it.",
  args = { ObjectName = OBJECT_NAME },
  result = "nothing",
  examples = {
    { project = main_page({ { name = "NameInput", type = "Input" }, { name = "EmailInput", type = "Input" } }),
      code = [[
-- Let the user type their name straight away.
local page = Rividi.GetPageHandle()
page:SetFocus(NameInput)]],
      check = [[Page.GetFocus() == "NameInput"]] },
  },
  related = { "GetFocus" },
}
doc.GetObjectScript = {
  summary = "Gives the script of one of an object's events.",
  args = { ObjectName = OBJECT_NAME, EventName = 'The event\'s name, such as "On Click".' },
  result = "the event's script, as a text",
  examples = {
    { project = main_page({ { name = "NextButton", type = "Button" }, { name = "BackButton", type = "Button" } }),
      code = [[
-- Make the Back button do what the Next button does.
local page = Rividi.GetPageHandle()
page:SetObjectScript(NextButton, "On Click", "Page.Navigate(PAGE_NEXT)")
page:SetObjectScript(BackButton, "On Click", page:GetObjectScript(NextButton, "On Click"))]],
      check = [[Page.GetObjectScript("BackButton", "On Click") == "Page.Navigate(PAGE_NEXT)"]] },
  },
  related = { "SetObjectScript", "ClickObject" },
}
doc.SetObjectScript = {
  summary = "Replaces the script of one of an object's events.",
  args = { ObjectName = OBJECT_NAME, EventName = 'The event\'s name, such as "On Click".',
    Script = "The new script, as a text of Lua code." },
  result = "nothing",
  examples = {
    { project = main_page({ { name = "QuitButton", type = "Button" } }),
      code = [[
-- Make the Quit button close the application once the work is saved.
local page = Rividi.GetPageHandle()
page:SetObjectScript(QuitButton, "On Click", "Application.Exit(0)")]],
      check = [[Page.GetObjectScript("QuitButton", "On Click") == "Application.Exit(0)"]] },
  },
  related = { "GetObjectScript", "ClickObject" },
}
doc.SetObjectZOrder = {
  summary = "Moves an object in front of or behind other objects.",
  args = { ObjectName = OBJECT_NAME,
    Position = "Where to move it in the stacking order, as a number: one of the host's z-order constants "
      .. "(see the host's Page.SetObjectZOrder).",
    Reference = "The name of the object that Position is taken against, for the positions that need one; "
      .. "empty by default." },
  result = "nothing",
  examples = {
    { project = main_page({ { name = "HelpBubble", type = "Image" }, { name = "PhotoImage", type = "Image" } }),
      code = [[
-- Show the help bubble and put it where the setting bubbleOrder says.
local page = Rividi.GetPageHandle()
local bubbleOrder = 0   -- one of the host's z-order constants
HelpBubble:SetVisible(true)
page:SetObjectZOrder(HelpBubble, bubbleOrder)]],
      check = [[HelpBubble:IsVisible() == true]] },
  },
  related = { "CreateObject", "Redraw" },
}
doc.GetRadioValue = {
  summary = "Gives the value of the selected radio button of a group.",
  args = { Group = "The name of the radio button group; empty by default.",
    Default = "A number the host's Page.GetRadioValue receives as its default; 0 when left out." },
  result = "the value the host's Page.GetRadioValue gives",
  examples = {
    { project = main_page({ { name = "SizeRadio", type = "RadioButton" }, { name = "StatusLabel", type = "Label" } }),
      code = [[
-- Show which size the user picked among the "Size" radio buttons.
local page = Rividi.GetPageHandle()
local size = page:GetRadioValue("Size", 0)
StatusLabel:SetText("Size: " .. tostring(size))]],
      check = [[StatusLabel:GetText() == "Size: " .. tostring(Page.GetRadioValue("Size", 0))]] },
  },
  related = { "SetRadioValue" },
}
doc.SetRadioValue = {
  summary = "Sets the value of a radio button of a group.",
  args = { ObjectName = "The radio button's name (a name only: an object handle is not accepted here).",
    Group = "The name of the radio button group; empty by default.",
    Value = "The value, a number; 0 by default." },
  result = "nothing",
  examples = {
    { project = main_page({ { name = "LargeRadio", type = "RadioButton" } }),
      code = [[
-- Give the "Large" radio button of the "Size" group the value 3.
local page = Rividi.GetPageHandle()
page:SetRadioValue("LargeRadio", "Size", 3)]],
      check = [[Page.GetObjectType("LargeRadio") == OBJECT_RADIOBUTTON]] },
  },
  related = { "GetRadioValue" },
}
doc.GetSize = {
  summary = "Gives the size of the page or dialog.",
  args = {},
  result = "a table with the fields Width and Height, in pixels",
  examples = {
    { project = { pages = { { name = "Main", size = { Width = 800, Height = 600 },
        objects = { { name = "StatusLabel", type = "Label" } } } } },
      code = [[
-- Show the page's size, to help lay out objects from the script.
local page = Rividi.GetPageHandle()
local size = page:GetSize()
StatusLabel:SetText(size.Width .. " x " .. size.Height)]],
      check = [[StatusLabel:GetText() == "800 x 600"]] },
  },
  related = { "SetProperties" },
}
doc.Print = {
  summary = "Prints the page or dialog.",
  args = { ShowDialog = "true (the default) to let the user choose the printer first; false to print at once.",
    FitToPage = "true (the default) to scale it to fit the paper." },
  result = "what the host's action gives back",
  examples = {
    { project = main_page({ { name = "DateInput", type = "Input" } }),
      code = [[
-- Date the order form, then print it on the default printer, fitted to the paper.
local page = Rividi.GetPageHandle()
DateInput:SetText("12 December 2026")
page:Print(false, true)]],
      check = [[DateInput:GetText() == "12 December 2026"]] },
  },
  related = { "Redraw" },
}
doc.Redraw = {
  summary = "Draws the page or dialog again.",
  about = "Useful after changing many objects from a script, so the screen shows them all at once.",
  args = {},
  result = "nothing",
  examples = {
    { project = main_page({ { name = "LogoImage", type = "Image" }, { name = "TitleLabel", type = "Label" } }),
      code = [[
-- Move the logo and the title to the top, then draw the page once.
local page = Rividi.GetPageHandle()
LogoImage:SetPos(10, 10)
TitleLabel:SetPos(90, 20)
page:Redraw()]],
      check = [[LogoImage:GetPos().Y == 10 and TitleLabel:GetPos().X == 90]] },
  },
  related = { "Print" },
}
doc.StartTimer = {
  summary = "Starts the timer of the page or dialog: its On Timer script runs at every interval.",
  args = { Interval = "The time between two runs of On Timer, in milliseconds; 1000 (one second) by default." },
  result = "nothing",
  examples = {
    { project = main_page({ { name = "CountdownLabel", type = "Label" } }),
      code = [[
-- Start a countdown; the page's On Timer script lowers it every second.
local page = Rividi.GetPageHandle()
CountdownLabel:SetText("10")
page:StartTimer(1000)]],
      check = [[CountdownLabel:GetText() == "10"]] },
  },
  notes = "Starting the timer again sets a new interval.",
  related = { "StopTimer" },
}
doc.StopTimer = {
  summary = "Stops the timer of the page or dialog: On Timer no longer runs.",
  args = {},
  result = "nothing",
  examples = {
    { project = main_page({ { name = "CountdownLabel", type = "Label" } }),
      code = [[
-- Stop the countdown when it reaches zero, and say so.
local page = Rividi.GetPageHandle()
page:StopTimer()
CountdownLabel:SetText("Time is up!")]],
      check = [[CountdownLabel:GetText() == "Time is up!"]] },
  },
  related = { "StartTimer" },
}
doc.SetProperties = {
  summary = "Changes properties of the page or dialog the handle was made for.",
  about = "Only the properties the table holds change. A page handle changes its own page even when another "
    .. "page is current; a dialog handle changes its dialog.",
  args = { Properties = "A table of the properties to change, such as BackgroundColor." },
  result = "nothing",
  examples = {
    { project = main_page({}),
      code = [[
-- Give the page a dark blue background.
local page = Rividi.GetPageHandle()
page:SetProperties({ BackgroundColor = 8388608 })   -- red 0, green 0, blue 128]],
      check = [[Application.GetPageProperties("Main").BackgroundColor == 8388608]] },
    { project = settings_dialog({}),
      code = [[
-- Give the settings dialog a white background.
local dialog = Rividi.GetDialogHandle()
dialog:SetProperties({ BackgroundColor = 16777215 })]],
      check = [[Application.GetDialogProperties("Settings").BackgroundColor == 16777215]] },
  },
  related = { "GetSize" },
}
doc.Close = {
  summary = "Closes the dialog, giving a value back to the script that showed it.",
  args = { ReturnValue = "The value the dialog gives back; 0 by default." },
  result = "nothing",
  examples = {
    { project = settings_dialog({ { name = "OKButton", type = "Button" } }),
      code = [[
-- Close the settings dialog, telling the page that the user pressed OK.
local dialog = Rividi.GetDialogHandle()
dialog:Close(1)]],
      check = [[Application.GetCurrentDialog() == ""]] },
  },
  notes = "Dialog handles only.",
  related = { "GetWndHandle" },
}
doc.GetWndHandle = {
  summary = "Gives the window handle of the dialog, for the host's Window actions.",
  args = {},
  result = "the dialog's window handle, a number",
  examples = {
    { project = settings_dialog({ { name = "StatusLabel", type = "Label" } },
        { [2001] = { Width = 400, Height = 300 } }),
      code = [[
-- Show the size of the dialog's window.
local dialog = Rividi.GetDialogHandle()
local size = Window.GetSize(dialog:GetWndHandle())
StatusLabel:SetText(size.Width .. " x " .. size.Height)]],
      check = [[StatusLabel:GetText() == "400 x 300"]] },
  },
  notes = "Dialog handles only.",
  related = { "Close", "GetSize" },
}
doc.Destroy = {
  summary = "Detaches the page or dialog handle: its methods are gone, the page or dialog stays.",
  about = "The handle's Name, Type and Properties can still be read.",
  args = {},
  result = "nothing",
  examples = {
    { project = main_page({}),
      code = [[
-- Done with the page handle: let it go.
local page = Rividi.GetPageHandle()
page:Destroy()]],
      check = [[page.Redraw == nil and page.Name == "Main" and Application.GetCurrentPage() == "Main"]] },
  },
  related = { "SetProperties" },
}
