-- functions.lua: the plain functions of Rividi and the methods that make, test and detach handles and manage
-- their result stacks (rows of the method table; schema.lua tells their fields). Each has a body and tests
-- its arguments itself.
local schema = _RividiBuild.schema
local any, optional = schema.any, schema.optional
local N, S, T, B = schema.NUMBER, schema.STRING, schema.TABLE, schema.BOOLEAN

local groups = _RividiBuild.method_groups

-- Lua 5.1 returns fewer than 8,000 values from one call; GetStack leaves room for the caller's own.
local MOST_RESULTS = 7900

groups[#groups + 1] = { group = "Result chaining", since = "2.0", on = "function", body = true, own_checks = true,
  chain = false,
  { name = "SetCodeChaining", args = { any("Level", N) } },
  { name = "GenerateChain", args = { any("Handle", "object handle"), any("Results", T) } },
  { name = "GetStack", on = "object", receiver = false, args = { optional("Clear", B, true) }, most = MOST_RESULTS,
    errors = { clear = "Argument #1 must be of type boolean or left empty!",
      too_many = "GetStack can not return the %d entries of this object's stack at once (at most " .. MOST_RESULTS
        .. "); the stack is left as it was: read it from ZOBJECT_STACK_CACHE[ObjectName] or clear it more often." } },
  { name = "ClearStack", on = "object", receiver = false },
  { name = "ClearStackCache" },
}

groups[#groups + 1] = { group = "Object handles", on = "function", body = true, own_checks = true, chain = false,
  { name = "IsObject", args = { any("Value") } },
  { name = "InitializeAllObjects", args = { optional("DebugLevel", N, 0) } },
  { name = "Destroy", on = "object", receiver = false, args = { optional("Delete", B, false) } },
  { name = "Create", args = { any("Objectname", S), any("Propertiestable", T), any("Objecttype", N) },
    errors = { handle = "This method can not be used as method for existing objects.",
      name = "Argument 1 must be of type string!",
      missing = "Can not create luaobject from non-existing AMS object.\r\n\r\n"
        .. "You could create one using argument 1 as objectname and \r\n"
        .. "argument 2 as proppertiestable and argument 3 as object type.",
      properties = "Argument 2 must be of type table or left empty!",
      object_type = "Argument 3 must be of type number or left empty!",
      both = "Argument 2 must be of type table when argument 3 is given!",
      unknown_type = 'Can not create luaobject for "%s": no AMS object of a known type has this name.' } },
}

groups[#groups + 1] = { group = "Page and dialog handles", on = "function", body = true, chain = false,
  { name = "GetPageHandle",
    errors = { in_dialog = "This function can be called from a page only!" } },
  { name = "GetDialogHandle",
    errors = { outside_dialog = "This function can be called from a dialog only!" } },
  { name = "EasterEgg", path = "Vars.CodeChunks.ByteVars.Cake.SheepGoToHeaven.GoatsGoToHell",
    message = { title = "Ohmygawd!", text = "You actually found this nutty egg!" } },
}

groups[#groups + 1] = { group = "Messages", on = "function", path = "Errors", body = true, chain = false,
  { name = "Format", args = { any("Message", S), any("Position") },
    errors = { not_text = "Argument 1 must be of type string!" } },
}

-- Defined by the lock itself, as globals.
groups[#groups + 1] = { group = "Read-only views", on = "global", chain = false,
  { name = "make_read_only", args = { any("Table", T) } },
  { name = "ropairs", args = { any("View", "read-only view") },
    errors = { not_a_view = "bad argument #1 to 'ropairs' (read-only table expected, got ...)" } },
}

-- The parameter string of DLL.CallFunction separates arguments with commas and quotes text with double quotes,
-- so a name or a bare value that holds them would change the native call's arguments.
local PROPERTY_ERRORS = {
  name = "Argument #2 must be of type string or number!",
  quoted = 'Argument #2 can not contain a double quote (")!',
  bare = "Argument #%d can not contain a comma or a double quote!",
}

groups[#groups + 1] = { group = "Window properties", on = "function", path = "_Helpers", body = "window_property",
  chain = false,
  { name = "RemoveProp", fn = "RemovePropA", returns = "DLL_RETURN_TYPE_INTEGER", errors = PROPERTY_ERRORS,
    args = { any("WindowHandle", N), any("Name", S) } },
  { name = "SetProp", fn = "SetPropA", with_value = true, returns = "DLL_RETURN_TYPE_INTEGER",
    errors = PROPERTY_ERRORS, args = { any("WindowHandle", N), any("Name", S), any("Value") } },
  { name = "GetProp", fn = "GetPropA", number = true, returns = "DLL_RETURN_TYPE_LONG", errors = PROPERTY_ERRORS,
    args = { any("WindowHandle", N), any("Name", S) } },
}

-- Documentation
local object, functions, globals = schema.documentation("object"), schema.documentation("function"),
  schema.documentation("global")

functions.SetCodeChaining = {
  summary = "Sets how the methods of object handles return their results: alone, after the handle, or also "
    .. "recorded in the object's stack.",
  about = "ZOBJECT_CHAINING_NONE (0, the level a project starts with): every method returns its own results "
    .. "only. ZOBJECT_CHAINING_BASIC (1): every method of an object handle returns the handle first, then its "
    .. "results, so that calls can follow one another on one line (NameInput:SetText(\"Ada\"):Upper()); a "
    .. "result is then the second value. ZOBJECT_CHAINING_STACK (2): as level 1, and every call also appends "
    .. "its first result to the object's stack, which GetStack reads. The level holds for every handle until "
    .. "it is set again.",
  args = { Level = "ZOBJECT_CHAINING_NONE, ZOBJECT_CHAINING_BASIC or ZOBJECT_CHAINING_STACK; any other value "
    .. "sets ZOBJECT_CHAINING_NONE." },
  result = "nothing",
  examples = {
    { objects = { { name = "NameInput", type = "Input" } },
      code = [[
-- Fill in a full name in one line of chained calls.
Rividi.SetCodeChaining(ZOBJECT_CHAINING_BASIC)
NameInput:SetText("Ada"):Append("Lovelace", " ")]],
      check = [[Input.GetText("NameInput") == "Ada Lovelace"]] },
    { objects = { { name = "CityInput", type = "Input", properties = { Text = "lisbon" } } },
      code = [[
-- At level 1 a method that reads gives the handle first, then the value.
Rividi.SetCodeChaining(ZOBJECT_CHAINING_BASIC)
local _, city = CityInput:Upper():GetText()]],
      check = [[city == "LISBON"]] },
  },
  notes = "Rividi's own functions (Rividi.Create, Rividi.IsObject, ...) and GetStack are never chained. "
    .. "Page and dialog handle methods return the handle first at levels 1 and 2, but record nothing.",
  related = { "GetStack", "ClearStack", "ClearStackCache", "GenerateChain" },
}

functions.GenerateChain = {
  summary = "Makes a function of your own return its values the way Rividi's methods do at the current chain "
    .. "level.",
  about = "Give it the handle your function acts on and the list of the values it returns; return the "
    .. "values of the list it gives back (with unpack). At level 0 that is your list as it is; at levels 1 "
    .. "and 2 a new list with the handle first, then your values; at level 2 your first value (\"\" for none, "
    .. "nil or false) is also appended to the handle's stack.",
  args = { Handle = "The object handle your function acts on.",
    Results = "A list (table) of the values your function returns, in order." },
  result = "a list: Results itself at chain level 0, a new list with the handle first at levels 1 and 2",
  examples = {
    { objects = { { name = "WelcomeLabel", type = "Label" } },
      code = [[
-- A greeting function of your own that can be chained like Rividi's methods.
local function Greet(handle, name)
  handle:SetText("Hello, " .. name .. "!")
  return unpack(Rividi.GenerateChain(handle, { name }))
end
Rividi.SetCodeChaining(ZOBJECT_CHAINING_BASIC)
local same, greeted = Greet(WelcomeLabel, "Ada")]],
      check = [[same == WelcomeLabel and greeted == "Ada" and Label.GetText("WelcomeLabel") == "Hello, Ada!"]] },
  },
  related = { "SetCodeChaining", "GetStack" },
}

object.GetStack = {
  summary = "Gives the results recorded for this object at chain level ZOBJECT_CHAINING_STACK.",
  about = "At chain level 2 every method called through a handle appends its first result to its object's "
    .. "stack: the value it read, or \"\" when it gives none (a method that writes, such as SetText) or gives "
    .. "nil or false. GetStack gives these values in the order of the calls. The stack belongs to the "
    .. "object, so every handle of the same object shares it.",
  args = { Clear = "true (the default) empties the stack after reading it; false keeps it." },
  result = "the recorded values as separate values, oldest first; nothing when none were recorded",
  examples = {
    { objects = { { name = "NameInput", type = "Input", properties = { Text = "ada" } } },
      code = [[
-- Collect what a chain of calls found, once the chain is done.
Rividi.SetCodeChaining(ZOBJECT_CHAINING_STACK)
NameInput:GetText():Upper():GetText()
local before, upper, after = NameInput:GetStack()]],
      check = [[before == "ada" and upper == "" and after == "ADA" and select("#", NameInput:GetStack()) == 0]] },
    { objects = { { name = "PriceInput", type = "Input", properties = { Text = "12.50" } } },
      code = [[
-- Look at the stack without emptying it.
Rividi.SetCodeChaining(ZOBJECT_CHAINING_STACK)
PriceInput:GetText()
local price = PriceInput:GetStack(false)]],
      check = [[price == "12.50" and PriceInput:GetStack() == "12.50"]] },
  },
  notes = "GetStack is not chained: it gives the values alone at every level, and records nothing.",
  related = { "SetCodeChaining", "ClearStack", "ClearStackCache" },
}

object.ClearStack = {
  summary = "Empties the stack of results recorded for this object.",
  result = "the handle when the chain level is above 0, otherwise nothing",
  examples = {
    { objects = { { name = "NameInput", type = "Input", properties = { Text = "Ada" } } },
      code = [[
-- Forget what earlier calls recorded before a new series of reads.
Rividi.SetCodeChaining(ZOBJECT_CHAINING_STACK)
NameInput:GetText()
NameInput:ClearStack()
NameInput:GetText()]],
      check = [[select("#", NameInput:GetStack()) == 1]] },
  },
  related = { "GetStack", "ClearStackCache" },
}

functions.ClearStackCache = {
  summary = "Empties the stacks of results of every object.",
  result = "nothing",
  examples = {
    { objects = { { name = "NameInput", type = "Input" }, { name = "CityInput", type = "Input" } },
      code = [[
-- Start over on a new page: forget everything recorded so far.
Rividi.SetCodeChaining(ZOBJECT_CHAINING_STACK)
NameInput:GetText()
CityInput:GetText()
Rividi.ClearStackCache()]],
      check = [[select("#", NameInput:GetStack()) == 0 and select("#", CityInput:GetStack()) == 0]] },
  },
  related = { "ClearStack", "GetStack" },
}

functions.IsObject = {
  summary = "Tells whether a value is an object handle.",
  args = { Value = "The value to test." },
  result = "true for an object handle, false for anything else",
  examples = {
    { objects = { { name = "BannerImage", type = "Image" }, { name = "PromoLabel", type = "Label" } },
      code = [[
-- A function of your own that takes an object's handle or its name.
local function Hide(target)
  if not Rividi.IsObject(target) then target = Rividi.Create(target) end
  target:SetVisible(false)
end
Hide(BannerImage)
Hide("PromoLabel")]],
      check = [[Image.IsVisible("BannerImage") == false and Label.IsVisible("PromoLabel") == false]] },
  },
  notes = "A handle that Destroy detached is no longer an object handle.",
  related = { "Create", "Destroy" },
}

functions.InitializeAllObjects = {
  summary = "Makes a handle for every object of the current page, or of the shown dialog, each in a global "
    .. "variable named after its object.",
  about = "Call it in the On Preload event of each page and dialog; afterwards NameInput:SetText(\"Ada\") "
    .. "works for an object named NameInput. Objects whose names are not valid Lua variable names (with a "
    .. "space, starting with a digit, a Lua keyword, ...) get no variable, and plugin objects are left out. "
    .. "A global variable of the same name that already exists is replaced.",
  args = { DebugLevel = "What to report in the debug window (Debug.Print): 0 nothing, 1 the objects left out "
    .. "for their names, 2 also the global variables replaced." },
  result = "the number of warnings printed",
  examples = {
    { objects = { { name = "NameInput", type = "Input" }, { name = "Start Button", type = "Button" } },
      code = [[
-- On Preload: make the page's handles and count the objects that got none.
local warnings = Rividi.InitializeAllObjects(1)
NameInput:SetText("Ada")]],
      check = [[warnings == 1 and Input.GetText("NameInput") == "Ada"]] },
  },
  notes = "Without a level, or with one that is not a number, it reports nothing, as with 0.",
  related = { "Create", "Destroy", "IsObject" },
}

object.Destroy = {
  summary = "Detaches the handle from its object; with true it also deletes the object.",
  about = "The handle loses its methods and its object's stack of results is emptied. Other handles for the "
    .. "same object keep working.",
  args = { Delete = "true to delete the object from the page or dialog too; false (the default) leaves the "
    .. "object as it is." },
  result = "nothing",
  examples = {
    { objects = { { name = "OfferImage", type = "Image" } },
      code = [[
-- The special offer is over: remove its banner from the page.
OfferImage:Destroy(true)]],
      check = [[Page.GetObjectType("OfferImage") == -1 and not Rividi.IsObject(OfferImage)]] },
  },
  notes = "A handle is destroyed once: Rividi.Destroy(OfferImage) on a handle already destroyed reports \"This is "
    .. "not a valid zObject handle!\" and deletes nothing.",
  related = { "Create", "IsObject", "ClearStack" },
}

functions.Create = {
  summary = "Makes an object handle for an object of the current page or shown dialog; given properties and a "
    .. "type, it creates the object first.",
  args = { Objectname = "The object's name, as in the project.",
    Propertiestable = "Only to create a new object: its properties (X, Y, Width, Height, Text, ...), as the "
      .. "host's Page.CreateObject takes them.",
    Objecttype = "Only to create a new object: its type, such as OBJECT_LABEL or OBJECT_BUTTON." },
  result = "a new object handle, or false for a plugin object",
  examples = {
    { objects = { { name = "NameInput", type = "Input" } },
      code = [[
-- Make a handle of your own for the name field and fill it in.
local Name = Rividi.Create("NameInput")
Name:SetText("Ada")]],
      check = [[Input.GetText("NameInput") == "Ada"]] },
    { objects = { { name = "NameInput", type = "Input" } },
      code = [[
-- Add a hint below the name field while the page runs.
local Hint = Rividi.Create("HintLabel", { Text = "Please type your full name.", X = 10, Y = 40 }, OBJECT_LABEL)
Hint:SetOpacity(60)]],
      check = [[Label.GetText("HintLabel") == "Please type your full name." and Label.GetOpacity("HintLabel") == 60]] },
  },
  notes = "A name that no object of the page or dialog bears raises an error unless properties are given. "
    .. "Called through a handle (NameInput:Create(...)) it raises an error too.",
  related = { "InitializeAllObjects", "Destroy", "IsObject" },
}

functions.GetPageHandle = {
  summary = "Makes a handle for the current page.",
  about = "The handle holds the page's Name and its Properties; writing a field of Properties changes the "
    .. "page at once. Its methods are the page handle methods. It can only be made while no dialog is shown.",
  result = "a page handle",
  examples = {
    { project = { pages = { { name = "MenuPage", properties = { BackgroundColor = 16777215 } } } },
      code = [[
-- Switch the menu to a dark background.
local hPage = Rividi.GetPageHandle()
hPage.Properties.BackgroundColor = 0]],
      check = [[hPage.Name == "MenuPage" and Application.GetPageProperties("MenuPage").BackgroundColor == 0]] },
  },
  related = { "GetDialogHandle" },
}

functions.GetDialogHandle = {
  summary = "Makes a handle for the dialog that is shown.",
  about = "The handle holds the dialog's Name and its Properties; writing a field of Properties changes the "
    .. "dialog at once. Its methods are the dialog handle methods. It can only be made while a dialog is shown.",
  result = "a dialog handle",
  examples = {
    { project = { pages = { { name = "MenuPage" } },
        dialogs = { { name = "OptionsDialog", properties = { BackgroundColor = 16777215 } } },
        shown_dialog = "OptionsDialog" },
      code = [[
-- Give the options dialog a light grey background.
local hDialog = Rividi.GetDialogHandle()
hDialog.Properties.BackgroundColor = 15790320]],
      check = [[Application.GetDialogProperties(hDialog.Name).BackgroundColor == 15790320]] },
  },
  related = { "GetPageHandle" },
}

functions.EasterEgg = {
  summary = "A hidden surprise: the background of the page or dialog fades to red, then a message box appears.",
  about = "The background turns into a gradient that runs from white through black to dark red; the change "
    .. "stays after the message box is closed.",
  result = "nothing",
  examples = {
    { project = { pages = { { name = "MenuPage", properties = { BackgroundColor = 16777215 } } } },
      code = [[
-- Find the egg.
Rividi.Vars.CodeChunks.ByteVars.Cake.SheepGoToHeaven.GoatsGoToHell.EasterEgg()]],
      check = [[Application.GetPageProperties("MenuPage").BackgroundColor == Grid.MakeColorRGB(192, 0, 0)]] },
  },
}

functions.Format = {
  summary = "Fills an argument's position into one of Rividi's argument messages.",
  about = "Replaces every %s of the message by the position. Rividi.Errors holds the messages NumberError, "
    .. "StringError, TableError and BoolError (\"Argument %s must be of type number!\", ...).",
  args = { Message = "The message, with %s where the position goes.",
    Position = "The argument's position, or any value to put in its place." },
  result = "the message with the position filled in",
  examples = {
    { code = [[
-- Check an argument of a function of your own with Rividi's wording.
local function SetDiscount(percent)
  if type(percent) ~= "number" then error(Rividi.Errors.Format(Rividi.Errors.NumberError, 1), 2) end
end
local ok, message = pcall(SetDiscount, "ten")]],
      check = [[not ok and message:find("Argument 1 must be of type number!", 1, true) ~= nil]] },
  },
}

globals.make_read_only = {
  summary = "Makes a read-only view of a table: it can be read like the table, but not changed.",
  about = "Reading a field of the view gives the table's value (a table inside comes as a read-only view "
    .. "too). Writing a field raises an error; a write of an object handle is ignored. The view reads the "
    .. "table itself, not a copy, so changes made to the table show through the view.",
  args = { Table = "The table to protect." },
  result = "a new read-only view of the table",
  examples = {
    { code = [[
-- Share the shop's settings with every page, safe from accidental changes.
Settings = make_read_only({ Currency = "EUR", VatRate = 21 })
local changed = pcall(function() Settings.VatRate = 0 end)]],
      check = [[Settings.VatRate == 21 and not changed]] },
  },
  notes = "pairs, ipairs and # do not see into a view: walk it with ropairs.",
  related = { "ropairs" },
}

globals.ropairs = {
  summary = "Walks the fields of a read-only view, as pairs does for a table.",
  args = { View = "A view made by make_read_only, or a table read from Rividi." },
  result = "an iterator for a for loop, which gives each key and value",
  examples = {
    { code = [[
-- List the settings in the debug window.
local Settings = make_read_only({ Currency = "EUR", VatRate = 21 })
local count = 0
for key, value in ropairs(Settings) do
  Debug.Print(key .. " = " .. value .. "\r\n")
  count = count + 1
end]],
      check = [[count == 2]] },
  },
  notes = "Any value that is not a read-only view raises an error.",
  related = { "make_read_only" },
}

-- What the help says about the three window-property helpers.
local WINDOW_HANDLE = "The window's handle, such as Application.GetWndHandle() or DialogEx.GetWndHandle() "
  .. "gives."
local PROPERTY_NAME = "The property's name; a name with a double quote in it is refused."
local DIALOG_PROJECT = { pages = { { name = "MainPage" } }, dialogs = { { name = "OptionsDialog" } },
  shown_dialog = "OptionsDialog" }

functions.SetProp = {
  summary = "Stores a number under a name on a window, as a Windows window property.",
  about = "Calls SetPropA of user32.dll through the host's DLL.CallFunction. The property stays on the window "
    .. "until it is removed or the window is closed.",
  args = { WindowHandle = WINDOW_HANDLE, Name = PROPERTY_NAME,
    Value = "The number to store; text with a comma or a double quote in it is refused." },
  result = "the text that DLL.CallFunction gives: \"0\" when the property could not be set, another number "
    .. "when it was",
  examples = {
    { project = DIALOG_PROJECT,
      code = [[
-- Remember on the dialog's window which tab the user was on.
local hwnd = DialogEx.GetWndHandle()
Rividi._Helpers.SetProp(hwnd, "LastTab", 3)]],
      check = [[Rividi._Helpers.GetProp(hwnd, "LastTab") == 3]] },
  },
  related = { "GetProp", "RemoveProp" },
}

functions.GetProp = {
  summary = "Reads the number stored under a name on a window.",
  about = "Calls GetPropA of user32.dll through the host's DLL.CallFunction.",
  args = { WindowHandle = WINDOW_HANDLE, Name = PROPERTY_NAME },
  result = "the stored number; 0 when the window has no property of that name",
  examples = {
    { project = DIALOG_PROJECT,
      code = [[
-- Open the dialog on the tab the user was on last time, the first one otherwise.
local hwnd = DialogEx.GetWndHandle()
Rividi._Helpers.SetProp(hwnd, "LastTab", 2)
local tab = Rividi._Helpers.GetProp(hwnd, "LastTab")
if tab == 0 then tab = 1 end]],
      check = [[tab == 2]] },
  },
  related = { "SetProp", "RemoveProp" },
}

functions.RemoveProp = {
  summary = "Removes a property from a window.",
  about = "Calls RemovePropA of user32.dll through the host's DLL.CallFunction.",
  args = { WindowHandle = WINDOW_HANDLE, Name = PROPERTY_NAME },
  result = "the text that DLL.CallFunction gives: the number that was stored, or \"0\" when there was none",
  examples = {
    { project = DIALOG_PROJECT,
      code = [[
-- Forget the remembered tab when the user resets the options.
local hwnd = DialogEx.GetWndHandle()
Rividi._Helpers.SetProp(hwnd, "LastTab", 3)
Rividi._Helpers.RemoveProp(hwnd, "LastTab")]],
      check = [[Rividi._Helpers.GetProp(hwnd, "LastTab") == 0]] },
  },
  related = { "SetProp", "GetProp" },
}
