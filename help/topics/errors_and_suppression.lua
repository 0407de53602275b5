-- errors_and_suppression.lua: the help's topic page on the messages Rividi raises, the line they name, and the
-- switch that silences the invalid-handle report.
local function code(text) return "<code>" .. text .. "</code>" end

return {
  id = "errors-and-suppression", title = "Errors and suppression", order = 4,
  sections = {
    { heading = "Errors name your line",
      paragraphs = {
        "Handle methods test a call before the host sees it. When a test fails, the method stops the script with "
          .. "a Lua error, as the host's own actions do. The error names the line of <b>your</b> script that made "
          .. "the call, not a line inside the plugin: the message begins with the script's name and the line "
          .. "number, as in " .. code("...:3: Argument 1 must be of type string!") .. ".",
        "Lua's " .. code("pcall") .. " catches such an error: it runs a function and returns " .. code("false")
          .. " and the message instead of stopping the script. Show the message, or act on it.",
      },
      example = {
        objects = { { name = "NameInput", type = "Input" } },
        code = [[
-- A number where the text belongs. pcall catches the error, and a message box shows it.
local ok, message = pcall(function()
  NameInput:SetText(42)
end)
if not ok then
  Dialog.Message("Could not set the name", message)
end]],
        check = [[not ok and message:match(":%d+: Argument 1 must be of type string!$") ~= nil]] } },
    { heading = "The messages of handle methods",
      paragraphs = {
        "The messages are written as below, spelling included; " .. code("N") .. " stands for the argument's "
          .. "position, counted from the first argument after the handle.",
      },
      table = { columns = { "Message", "When" }, rows = {
        { "This is not a valid zObject handle!", "A method was called on something that is not a handle, most "
          .. "often because of a dot in place of the colon: " .. code("NameInput.SetText(\"Hi\")") .. ". Reported "
          .. "while " .. code("ZOBJECT_SURPRESS_ERRORS") .. " is not " .. code("true") .. "; while it is, only "
          .. "when the method cannot work with what it was called on, such as " .. code("nil") .. " or a number "
          .. "(see below)." },
        { "This is not a valid page or dialog handle! Call its methods with a colon, as in "
          .. "hPage:StartTimer(250).", "The same for a method of a page or dialog handle, as in "
          .. code("page.StartTimer(250)") .. "." },
        { "Argument N must be of type T!", "A required argument is missing or of another type; T is "
          .. code("number") .. ", " .. code("string") .. ", " .. code("table") .. " or " .. code("boolean")
          .. ". Optional arguments are not reported: a value of another type takes the default." },
        { "Argument N must be nil or of type number!", code("SetRect") .. " was given a value that is neither "
          .. "a number nor " .. code("nil") .. "." },
        { "This objecttype does not support this function!", "The object's type has no such action, as in "
          .. code("NameList:SetText(\"x\")") .. " on a list box." },
        { "Argument #1 must be of type boolean or left empty!", code("GetStack") .. " was given something other "
          .. "than " .. code("true") .. " or " .. code("false") .. "." },
        { "Argument 1 must be an existing AMS object!", code("CenterRelative") .. " was given a name that no "
          .. "object of the page or dialog bears." },
        { "Argument 1 can not be the same as this object!", code("CenterRelative") .. " was asked to centre an "
          .. "object on itself." },
        { "This key can not be modified!", "An assignment to a key of a property view that cannot be written; "
          .. "see <a href=\"topic_property-views.html\">Property views</a>." },
        { "This function can be called from a page only!", code("Rividi.GetPageHandle()") .. " was called while "
          .. "a dialog is shown." },
        { "This function can be called from a dialog only!", code("Rividi.GetDialogHandle()") .. " was called "
          .. "while no dialog is shown." },
      } } },
    { heading = "The messages of Rividi.Create",
      paragraphs = {
        code("Rividi.Create") .. " tests its arguments in this order and reports the first that fails.",
      },
      table = { columns = { "Message", "When" }, rows = {
        { "This method can not be used as method for existing objects.", "It was called on a handle, "
          .. code("NameInput:Create(...)") .. ", or given a handle where the name belongs." },
        { "Argument 1 must be of type string!", "The name is not a text." },
        { "Can not create luaobject from non-existing AMS object.<br><br>You could create one using argument 1 "
          .. "as objectname and <br>argument 2 as proppertiestable and argument 3 as object type.",
          "No object of the page or dialog has that name, and no properties table was given to create one." },
        { "Argument 2 must be of type table or left empty!", "The object exists, and the second argument is "
          .. "neither a table nor left out." },
        { "Argument 3 must be of type number or left empty!", "The type is neither a number nor left out." },
        { "Argument 2 must be of type table when argument 3 is given!", "A type was given without a properties "
          .. "table." },
        { "Can not create luaobject for \"NewInput\": no AMS object of a known type has this name.", "After the "
          .. "creation there is still no object of that name with a type Rividi knows, the name here being "
          .. code("NewInput") .. ": a properties table was given without a type, or the type is not one of the "
          .. "host's object types." },
      } },
      example = {
        objects = { { name = "NameInput", type = "Input" } },
        code = [[
-- No object is called "EmailInput", and nothing says how to create one.
local ok, message = pcall(function()
  return Rividi.Create("EmailInput")
end)
-- With its properties and its type, Create makes the object first.
local Email = Rividi.Create("EmailInput", { Text = "you@example.com" }, OBJECT_INPUT)]],
        check = [[not ok and message:find("Can not create luaobject from non-existing AMS object.", 1, true) ~= nil]]
          .. [[ and Email:GetText() == "you@example.com"]] } },
    { heading = "The switch ZOBJECT_SURPRESS_ERRORS",
      paragraphs = {
        "The global " .. code("ZOBJECT_SURPRESS_ERRORS") .. " (spelled this way) decides one thing only: "
          .. "whether a method tests that it was called on a handle. It is " .. code("true") .. " when the project "
          .. "starts, and the test is left out; every other test and message stays as it is.",
        "Set it to " .. code("false") .. " while you write your scripts, for instance in the project's On Startup "
          .. "event: a method called with a dot instead of a colon then reports \"This is not a valid zObject "
          .. "handle!\" at your line. Any value other than " .. code("true") .. " counts as " .. code("false")
          .. ".",
        "With the switch at " .. code("true") .. " the same mistake still fails, but later and less clearly: "
          .. code("NameInput.SetText(\"Hi\")") .. " reports \"Argument 1 must be of type string!\" (the text took "
          .. "the handle's place, and the text's own place is empty). A method left with nothing it can work with "
          .. "reports \"This is not a valid zObject handle!\" whatever the switch says: "
          .. code("NameInput.GetText()") .. " receives " .. code("nil") .. " where the handle belongs.",
        "While the switch is " .. code("true") .. ", a table that holds an object's " .. code("ObjectName") .. " and "
          .. code("ObjectType") .. " is served like a handle, a destroyed handle included.",
      },
      example = {
        objects = { { name = "NameInput", type = "Input" } },
        code = [[
-- A dot in place of the colon: the method receives "Hi" where the handle belongs.
ZOBJECT_SURPRESS_ERRORS = false
local _, reported = pcall(function()
  NameInput.SetText("Hi")
end)
ZOBJECT_SURPRESS_ERRORS = true
local _, quiet = pcall(function()
  NameInput.SetText("Hi")
end)
local _, empty = pcall(function()
  NameInput.GetText()
end)]],
        check = [[reported:find("This is not a valid zObject handle!", 1, true) ~= nil]]
          .. [[ and quiet:find("Argument 1 must be of type string!", 1, true) ~= nil]]
          .. [[ and empty:find("This is not a valid zObject handle!", 1, true) ~= nil]] } },
    { heading = "Rividi itself is locked",
      paragraphs = {
        "The table " .. code("Rividi") .. " and the tables in it can be read but not changed. An assignment such "
          .. "as " .. code("Rividi.Create = nil") .. " stops with the message \"Altering this object will destroy "
          .. "the functionality of the Zentrix Rividi Action Plugin, and therefore will not be permitted.\", at "
          .. "your line. Handles are not locked: a field of your own can be kept in one ("
          .. code("NameInput.Checked = true") .. "), as long as the fields " .. code("ObjectName") .. ", "
          .. code("ObjectType") .. " and " .. code("Properties") .. " stay as the plugin made them.",
      } },
  },
}
