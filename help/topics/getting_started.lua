-- getting_started.lua: the help's first topic page: installing Rividi, making handles and the first lines of a
-- script.
return {
  id = "getting-started", title = "Getting started", order = 1,
  sections = {
    { heading = "What Rividi does",
      paragraphs = {
        "AutoPlay Media Studio 8 (AMS) scripts its objects with flat actions: the object's type names the action, "
          .. "and the object's name is the first argument, as in "
          .. "<code>Input.SetText(\"NameInput\", \"Ada\")</code>. Rividi gives every object a <b>handle</b>, a "
          .. "Lua table that stands for the object, so that the same line reads "
          .. "<code>NameInput:SetText(\"Ada\")</code>.",
        "A handle's methods call the same actions of the host, with the object's name filled in. On top of them "
          .. "a handle tests the arguments before the host sees them, fills in defaults, can return itself so "
          .. "that calls follow one another on one line, and offers methods that combine several actions, such as "
          .. "<code>Append</code>, <code>SetRect</code> and <code>FadeIn</code>.",
      } },
    { heading = "Install the plugin",
      paragraphs = {
        "The release bundle <code>Rividi.zip</code> holds one folder, <code>Rividi</code>, with two files: "
          .. "<code>Rividi.lmd</code>, the plugin, and <code>Rividi.chm</code>, this help file.",
        "Close AMS and copy the whole folder <code>Rividi</code> into the folder for action plugins, "
          .. "<code>Plugins\\Actions</code> in the folder AMS is installed in, for example "
          .. "<code>C:\\Program Files (x86)\\AutoPlay Media Studio 8\\Plugins\\Actions\\Rividi\\Rividi.lmd</code>. "
          .. "Keep the two files together: the help file is opened from the plugin's folder.",
        "Start AMS, open your project and choose <b>Project &gt; Plugins</b>. Tick <b>Rividi</b> in the list of "
          .. "action plugins. From then on AMS lists the plugin's actions (<code>Rividi.Create</code>, "
          .. "<code>Rividi.InitializeAllObjects</code> and the others) in its action wizard, and every script of "
          .. "the project finds the table <code>Rividi</code> and the switches whose names begin with "
          .. "<code>ZOBJECT_</code>.",
      } },
    { heading = "What a handle is",
      paragraphs = {
        "A handle is a Lua table with a few fields and the methods of the object's type:",
        "<code>ObjectName</code>, the name of the object it stands for; <code>ObjectType</code>, the object's "
          .. "type as one of the host's constants (<code>OBJECT_INPUT</code>, <code>OBJECT_LABEL</code>, ...); "
          .. "<code>Properties</code>, the object's properties as they were when the handle was made (see "
          .. "<a href=\"topic_property-views.html\">Property views</a>); <code>OriginalRect</code>, its position "
          .. "and size at that time, which <code>RestoreOriginalRect</code> goes back to; and "
          .. "<code>DefaultAppendDelimiter</code>, the text that <code>Append</code> puts between the old text and "
          .. "the new (empty until <code>SetAppendDelimiter</code> changes it).",
        "A handle stands for a <b>name</b>. Each call acts on the object of that name where the objects live at "
          .. "the time of the call: in the dialog that is shown, else on the current page. "
          .. "<code>Rividi.IsObject(value)</code> tells whether a value is a handle.",
      },
      example = {
        objects = { { name = "NameInput", type = "Input", properties = { Text = "Ada" } } },
        code = [[
-- NameInput is the handle of the input box of that name.
local isHandle = Rividi.IsObject(NameInput)
local isText = Rividi.IsObject("NameInput")
local name = NameInput.ObjectName
local isInput = NameInput.ObjectType == OBJECT_INPUT]],
        check = [[isHandle and not isText and name == "NameInput" and isInput and NameInput:GetText() == "Ada"]] } },
    { heading = "A handle for one object: Rividi.Create",
      paragraphs = {
        "<code>Rividi.Create(name)</code> makes a handle for the object of that name on the current page (or in "
          .. "the dialog that is shown). Keep it in a variable of your choice. For an object that comes from an "
          .. "object plugin it gives <code>false</code>: such objects have no actions of their own for Rividi to "
          .. "call.",
        "Given a properties table and an object type as well, <code>Rividi.Create(name, properties, type)</code> "
          .. "first creates the object on the page or dialog, then gives its handle. The type is one of the host's "
          .. "constants, such as <code>OBJECT_INPUT</code> or <code>OBJECT_LABEL</code>.",
      },
      example = {
        objects = { { name = "GreetLabel", type = "Label" } },
        code = [[
-- A handle for an object that is on the page.
local Greeting = Rividi.Create("GreetLabel")
Greeting:SetText("Welcome!")
-- A new input box, made with its properties and its type.
local Email = Rividi.Create("EmailInput", { Text = "you@example.com", X = 10, Y = 80, Width = 200, Height = 24 },
  OBJECT_INPUT)]],
        check = [[Label.GetText("GreetLabel") == "Welcome!" and Email:GetText() == "you@example.com"]]
          .. [[ and Email:GetPos().Y == 80]] } },
    { heading = "A handle for every object: Rividi.InitializeAllObjects",
      paragraphs = {
        "<code>Rividi.InitializeAllObjects(level)</code> makes a handle for every object of the current page (or "
          .. "of the dialog that is shown) and stores it in a global variable named after the object. After it, "
          .. "an object called <code>NameInput</code> is reached as <code>NameInput</code> in every script.",
        "It leaves out objects of object plugins, and objects whose names cannot be Lua names: names with a "
          .. "space, names that begin with a digit, names with any character other than the letters A to Z "
          .. "(in either case), digits and <code>_</code>, and the words Lua reserves (<code>end</code>, "
          .. "<code>local</code>, ...) as well as <code>this</code>. A global variable that already has an "
          .. "object's name is replaced by the handle.",
        "The level says what it reports in the debug window (<code>Debug.Print</code>): <code>0</code> nothing, "
          .. "<code>1</code> a warning for every object left out because of its name, <code>2</code> also a "
          .. "warning for every global variable it replaces. It returns the number of warnings. Without a "
          .. "level it reports nothing, as with <code>0</code>.",
        "Where to call it: in the <b>On Preload</b> event of every page whose objects you script, so that the "
          .. "globals stand for the objects of the page about to be shown (objects of the same name on two pages "
          .. "share one global, and each page's On Preload makes it anew). While a dialog is shown it makes "
          .. "handles for the dialog's objects instead, so call it in the dialog's On Preload for those. The "
          .. "project's <b>On Startup</b> event runs before any page is shown: it is the place for the settings "
          .. "that hold for the whole project, such as the chain level "
          .. "(<a href=\"topic_chaining-and-stacks.html\">Chaining and stacks</a>) and the error switch "
          .. "(<a href=\"topic_errors-and-suppression.html\">Errors and suppression</a>).",
      },
      example = {
        objects = { { name = "NameInput", type = "Input" }, { name = "SaveButton", type = "Button" },
          { name = "Help Button", type = "Button" } },
        code = [[
-- On Preload of the page. "Help Button" has a space in its name: it gets no handle, and level 1
-- prints a warning about it.
local warnings = Rividi.InitializeAllObjects(1)
SaveButton:SetText("Save")]],
        check = [[warnings == 1 and Rividi.IsObject(NameInput) and Button.GetText("SaveButton") == "Save"]] } },
    { heading = "Your first lines",
      paragraphs = {
        "A page with an input box <code>NameInput</code>, a label <code>GreetLabel</code> and a button "
          .. "<code>SaveButton</code>. These five lines, in the page's On Preload event, make the handles, fill "
          .. "in a name, greet it, enable the button only when there is a name, and put the cursor into the "
          .. "input box. Each line's comment shows the flat action it replaces.",
        "Next: <a href=\"topic_flat-actions-and-handles.html\">From flat actions to handles</a> lists the common "
          .. "actions side by side with their methods.",
      },
      example = {
        objects = { { name = "NameInput", type = "Input" }, { name = "GreetLabel", type = "Label" },
          { name = "SaveButton", type = "Button" } },
        code = [[
Rividi.InitializeAllObjects(0)                                -- handles for NameInput, GreetLabel, SaveButton
NameInput:SetText("Ada")                                      -- Input.SetText("NameInput", "Ada")
GreetLabel:SetText("Hello, " .. NameInput:GetText() .. "!")   -- Label.SetText("GreetLabel", ...)
SaveButton:SetEnabled(NameInput:GetText() ~= "")              -- Button.SetEnabled("SaveButton", ...)
NameInput:Focus()                                             -- Page.SetFocus("NameInput")]],
        check = [[GreetLabel:GetText() == "Hello, Ada!" and SaveButton:IsEnabled()]]
          .. [[ and Page.GetFocus() == "NameInput"]] } },
  },
}
