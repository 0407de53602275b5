-- page_and_dialog_handles.lua: the help's topic page on the handles of the current page and of the shown dialog:
-- how to get them, their methods, their Properties and Destroy.
local function code(text) return "<code>" .. text .. "</code>" end

-- A method of page and dialog handles, what it does, and whether an object handle may stand for the object.
local function row(signature, does, takes_handle)
  return { code(signature), does, takes_handle and "yes" or "" }
end

return {
  id = "page-and-dialog-handles", title = "Page and dialog handles", order = 6,
  sections = {
    { heading = "The page handle",
      paragraphs = {
        code("Rividi.GetPageHandle()") .. " gives a handle for the current page. It has three fields: "
          .. code("Name") .. ", the page's name; " .. code("Type") .. ", " .. code("0") .. " for a page; and "
          .. code("Properties") .. ", a view of the page's properties (see below). Its methods call the host's "
          .. code("Page") .. " actions, which act on the page shown at the time of the call.",
        "Where such an action wants an object's name, the method also takes the object's handle: "
          .. code("page:SetFocus(NameInput)") .. " does what " .. code("Page.SetFocus(\"NameInput\")") .. " does. "
          .. "Called while a dialog is shown, " .. code("Rividi.GetPageHandle()") .. " stops with \"This function "
          .. "can be called from a page only!\".",
      },
      example = {
        objects = { { name = "NameInput", type = "Input" }, { name = "SaveButton", type = "Button" } },
        code = [[
local page = Rividi.GetPageHandle()
page:SetFocus(NameInput)                           -- a handle where the action wants a name
page:SetObjectScript(SaveButton, "On Click", 'Dialog.Message("Saved", "Your name is kept.")')
page:StartTimer(1000)                              -- the page's On Timer event, every second
local names = page:EnumerateObjects()              -- { "NameInput", "SaveButton" }]],
        check = [[page.Name == "Page1" and page.Type == 0 and Page.GetFocus() == "NameInput" and #names == 2]]
          .. [[ and Page.GetObjectScript("SaveButton", "On Click"):find("Saved", 1, true) ~= nil]] } },
    { heading = "Their methods",
      paragraphs = {
        "Page and dialog handles share these methods. A page handle calls the " .. code("Page") .. " action of "
          .. "the method's name, a dialog handle the " .. code("DialogEx") .. " action; the last column tells "
          .. "where an object handle may stand for the object's name. Optional arguments take the defaults shown.",
      },
      table = { columns = { "Method", "What it does", "Takes a handle" }, rows = {
        row("ClickObject(object)", "clicks the object, running its On Click script", true),
        row("CreateObject(type, name, properties)", "creates an object of that type, name and properties and "
          .. "returns its handle, as " .. code("Rividi.Create(name, properties, type)") .. " does", false),
        row("DeleteObject(object)", "deletes the object", true),
        row("EnumerateObjects()", "the names of the objects, in a table", false),
        row("GetFocus()", "the name of the object that has the focus", false),
        row("SetFocus(object)", "gives the object the focus", true),
        row("GetObjectScript(object, event)", "the script of one of the object's events", true),
        row("SetObjectScript(object, event, script)", "sets the script of one of the object's events", true),
        row("GetObjectType(object)", "the object's type, one of the " .. code("OBJECT_") .. " constants", true),
        row("SetObjectZOrder(object, position, reference = \"\")", "moves the object in the drawing order", true),
        row("GetRadioValue(group = \"\", default = 0)", "the value of a group of radio buttons", false),
        row("SetRadioValue(name, group = \"\", value = 0)", "sets it; this one wants the radio button's name as "
          .. "text", false),
        row("GetSize()", "the width and height, in a table", false),
        row("Print(showDialog = true, fitToPage = true)", "prints the page or dialog", false),
        row("Redraw()", "draws it again", false),
        row("StartTimer(interval = 1000)", "starts its timer: On Timer runs every " .. code("interval")
          .. " milliseconds", false),
        row("StopTimer()", "stops the timer", false),
        row("SetProperties(properties)", "sets properties, with " .. code("Application.SetPageProperties") .. " or "
          .. code("Application.SetDialogProperties"), false),
        row("Destroy()", "takes the methods off the handle (see below)", false),
        row("Close(returnValue = 0)", "dialog handles only: closes the dialog", false),
        row("GetWndHandle()", "dialog handles only: the dialog's window handle", false),
      } } },
    { heading = "Creating objects",
      paragraphs = {
        code("CreateObject") .. " gives the handle of the object it made, ready to use. At chain levels 1 and 2 "
          .. "the page handle's " .. code("CreateObject") .. " returns the page handle first and the new handle "
          .. "second, as its other methods do; the dialog handle's returns the new handle alone at every level. "
          .. "See <a href=\"topic_chaining-and-stacks.html\">Chaining and stacks</a>.",
      },
      example = {
        objects = { { name = "NameInput", type = "Input" } },
        code = [[
local page = Rividi.GetPageHandle()
local Email = page:CreateObject(OBJECT_INPUT, "EmailInput", { Text = "you@example.com", X = 10, Y = 80 })
local kind = page:GetObjectType(Email)             -- OBJECT_INPUT
page:DeleteObject(NameInput)]],
        check = [[Email:GetText() == "you@example.com" and kind == OBJECT_INPUT]]
          .. [[ and Page.GetObjectType("NameInput") == -1]] } },
    { heading = "The dialog handle",
      paragraphs = {
        code("Rividi.GetDialogHandle()") .. " gives a handle for the dialog that is shown: " .. code("Name")
          .. " is the dialog's name, " .. code("Type") .. " is " .. code("1") .. ". Call it from the dialog's own "
          .. "scripts; while no dialog is shown it stops with \"This function can be called from a dialog "
          .. "only!\". Besides the methods above it has " .. code("Close") .. " and " .. code("GetWndHandle") .. ".",
        "A dialog handle calls the " .. code("DialogEx") .. " actions, which act on the dialog shown at the time "
          .. "of the call: keep a dialog handle for the dialog's own scripts, and make a new one each time the "
          .. "dialog is shown.",
      },
      example = {
        project = { pages = { { name = "Main" } },
          dialogs = { { name = "Settings", objects = { { name = "UserInput", type = "Input" },
            { name = "OkButton", type = "Button" } } } },
          shown_dialog = "Settings" },
        code = [[
-- On Show of the dialog "Settings".
local settings = Rividi.GetDialogHandle()
settings:SetFocus(UserInput)
local focused = settings:GetFocus()                -- "UserInput"
local kind = settings:GetObjectType(OkButton)      -- OBJECT_BUTTON
settings:Close(1)                                  -- closes the dialog with the value 1]],
        check = [[settings.Name == "Settings" and settings.Type == 1 and focused == "UserInput"]]
          .. [[ and kind == OBJECT_BUTTON and Application.GetCurrentDialog() == ""]] } },
    { heading = "Their properties",
      paragraphs = {
        "A page or dialog handle's " .. code("Properties") .. " is a snapshot of the page's or dialog's "
          .. "properties taken when the handle was made. Assigning to one of its keys writes through with "
          .. code("Application.SetPageProperties") .. " or " .. code("Application.SetDialogProperties")
          .. "; the view keeps its snapshot. The rules are those of object handles: see "
          .. "<a href=\"topic_property-views.html\">Property views</a>.",
      },
      example = {
        project = { pages = { { name = "Main" } },
          dialogs = { { name = "Settings", properties = { BackgroundColor = 16777215 },
            objects = { { name = "UserInput", type = "Input" } } } },
          shown_dialog = "Settings" },
        code = [[
local settings = Rividi.GetDialogHandle()
local before = settings.Properties.BackgroundColor   -- 16777215, white
settings.Properties.BackgroundColor = 15790320       -- a light grey, written to the dialog]],
        check = [[before == 16777215 and settings.Properties.BackgroundColor == 16777215]]
          .. [[ and Application.GetDialogProperties("Settings").BackgroundColor == 15790320]] } },
    { heading = "Destroy",
      paragraphs = {
        code("page:Destroy()") .. " takes the methods off a page or dialog handle; a method called afterwards "
          .. "fails with Lua's \"attempt to call method ... (a nil value)\". " .. code("Name") .. ", "
          .. code("Type") .. " and " .. code("Properties") .. " stay, and an assignment to the "
          .. code("Properties") .. " view still writes through. The page or dialog itself is not touched.",
        "Object handles have a " .. code("Destroy") .. " as well: " .. code("NameInput:Destroy()") .. " empties "
          .. "the object's stack and takes the methods off the handle, and " .. code("NameInput:Destroy(true)")
          .. " also deletes the object from the page or dialog.",
      },
      example = {
        objects = { { name = "NameInput", type = "Input" } },
        code = [[
local page = Rividi.GetPageHandle()
page:StartTimer(250)
page:Destroy()
local stillWorks = pcall(function() page:StopTimer() end)   -- false: no methods left
NameInput:Destroy(true)                                      -- the input box is gone too]],
        check = [[not stillWorks and page.Name == "Page1" and not Rividi.IsObject(NameInput)]]
          .. [[ and Page.GetObjectType("NameInput") == -1]] } },
  },
}
