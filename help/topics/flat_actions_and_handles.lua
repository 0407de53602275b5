-- flat_actions_and_handles.lua: the help's topic page that sets the host's flat actions beside the handle methods
-- that replace them, and tells what a handle adds to them.
local function code(text) return "<code>" .. text .. "</code>" end

return {
  id = "flat-actions-and-handles", title = "From flat actions to handles", order = 2,
  sections = {
    { heading = "One rule",
      paragraphs = {
        "An action of an object's type, " .. code("Type.Action(\"Name\", a, b)") .. ", becomes the method "
          .. code("Name:Action(a, b)") .. " of the object's handle: the type and the name come from the handle, "
          .. "the other arguments stay in their order. Mind the colon: it hands the handle to the method.",
        "Since the handle knows its object's type, one method name serves every type that has the action: "
          .. code("SetText") .. " works on input boxes, labels, buttons, paragraphs and the other types with a "
          .. "text. A method the object's type lacks raises \"This objecttype does not support this function!\".",
        "The page's actions that take an object's name are methods of the object too, with shorter names: "
          .. code("Click") .. " for " .. code("Page.ClickObject") .. ", " .. code("Focus") .. " for "
          .. code("Page.SetFocus") .. ", " .. code("SetScript") .. " and " .. code("GetScript") .. " for "
          .. code("Page.SetObjectScript") .. " and " .. code("Page.GetObjectScript") .. ", " .. code("SetZOrder")
          .. " for " .. code("Page.SetObjectZOrder") .. ". While a dialog is shown they call the "
          .. code("DialogEx") .. " actions instead. The page's other actions belong to the page handle: see "
          .. "<a href=\"topic_page-and-dialog-handles.html\">Page and dialog handles</a>.",
      } },
    { heading = "Side by side",
      paragraphs = {
        "Common actions, written both ways, for objects named after their purpose: an input box "
          .. code("NameInput") .. ", a label " .. code("GreetLabel") .. ", a button " .. code("SaveButton") .. ", an "
          .. "image " .. code("Logo") .. ", a list box " .. code("NameList") .. ", a grid " .. code("ScoreGrid")
          .. ", a tree " .. code("MenuTree") .. " and a video " .. code("IntroVideo") .. ".",
      },
      table = { columns = { "Flat action", "With a handle", "Good to know" }, rows = {
        { code("Input.SetText(\"NameInput\", s)"), code("NameInput:SetText(s)"), "" },
        { code("Input.GetText(\"NameInput\")"), code("NameInput:GetText()"), "" },
        { code("Label.SetText(\"GreetLabel\", s)"), code("GreetLabel:SetText(s)"), "" },
        { code("Image.SetVisible(\"Logo\", false)"), code("Logo:SetVisible(false)"),
          code("Logo:ToggleVisible()") .. " flips it" },
        { code("Button.SetEnabled(\"SaveButton\", false)"), code("SaveButton:SetEnabled(false)"),
          code("SaveButton:ToggleEnabled()") .. " flips it" },
        { code("Label.SetPos(\"GreetLabel\", 10, 40)"), code("GreetLabel:SetPos(10, 40)"), "" },
        { code("Image.SetSize(\"Logo\", 64, 64)"), code("Logo:SetSize(64, 64)"),
          code("Logo:SetRect(x, y, width, height)") .. " does both" },
        { code("Input.GetPos(\"NameInput\").X"), code("NameInput:GetPos().X"),
          code("NameInput:GetRect()") .. " gives position and size in one table" },
        { code("ListBox.AddItem(\"NameList\", \"Ada\", \"\")"), code("NameList:AddItem(\"Ada\")"),
          "the item's data defaults to " .. code("\"\"") },
        { code("ListBox.GetCount(\"NameList\")"), code("NameList:GetCount()"), "" },
        { code("Grid.SetCellText(\"ScoreGrid\", 1, 2, \"10\", true)"), code("ScoreGrid:SetCellText(1, 2, \"10\")"),
          "redraw defaults to " .. code("true") },
        { code("Tree.InsertNode(\"MenuTree\", \"1\", {Text = \"Start\"})"),
          code("MenuTree:InsertNode(\"1\", {Text = \"Start\"})"), "" },
        { code("Video.Play(\"IntroVideo\")"), code("IntroVideo:Play()"), "" },
        { code("Image.Load(\"Logo\", \"AutoPlay\\\\Images\\\\logo.png\")"),
          code("Logo:Load(\"AutoPlay\\\\Images\\\\logo.png\")"), "" },
        { code("Page.ClickObject(\"SaveButton\")"), code("SaveButton:Click()"),
          "in the shown dialog when there is one" },
        { code("Page.SetFocus(\"NameInput\")"), code("NameInput:Focus()"), "" },
        { code("Page.SetObjectScript(\"SaveButton\", \"On Click\", s)"), code("SaveButton:SetScript(\"On Click\", s)"),
          "" },
        { code("Input.GetProperties(\"NameInput\").Text"), code("NameInput.Properties.Text"),
          "the view shows the properties as they were when the handle was made; " .. code("NameInput:GetProperties()")
            .. " asks the host" },
        { code("local p = Input.GetProperties(\"NameInput\")") .. "<br>" .. code("p.Text = s") .. "<br>"
            .. code("Input.SetProperties(\"NameInput\", p)"),
          code("NameInput.Properties.Text = s"), "the same read and write-back, in one assignment" },
        { code("Input.SetProperties(\"NameInput\", t)"), code("NameInput:SetProperties(t)"), "" },
        { code("Page.StartTimer(1000)"), code("Rividi.GetPageHandle():StartTimer(1000)"),
          "the interval defaults to 1000" },
      } },
      example = {
        objects = { { name = "NameInput", type = "Input" }, { name = "NameList", type = "ListBox" } },
        code = [[
-- The same steps twice: first with flat actions, then with handles.
Input.SetText("NameInput", "Ada")
ListBox.AddItem("NameList", Input.GetText("NameInput"), "")
NameInput:SetText("Grace")
NameList:AddItem(NameInput:GetText())]],
        check = [[NameList:GetCount() == 2 and ListBox.GetItemText("NameList", 1) == "Ada"]]
          .. [[ and NameList:GetItemText(2) == "Grace"]] } },
    { heading = "What a handle adds: defaults",
      paragraphs = {
        "Arguments that the host wants but that usually take the same value are optional: left out, they take "
          .. "their default. " .. code("NameList:AddItem(\"Ada\")") .. " passes the data " .. code("\"\"") .. ", "
          .. code("ScoreGrid:SetCellText(1, 2, \"10\")") .. " asks for a redraw, "
          .. code("Rividi.GetPageHandle():StartTimer()") .. " starts a timer of 1000 ms. Each method's page gives "
          .. "its defaults.",
        "An optional argument of another type than the one it wants counts as left out: "
          .. code("NameList:AddItem(\"Ada\", 5)") .. " passes " .. code("\"\"") .. " as the data, without a word.",
      },
      example = {
        objects = { { name = "NameList", type = "ListBox" }, { name = "ScoreGrid", type = "Grid" } },
        code = [[
NameList:AddItem("Ada")              -- ListBox.AddItem("NameList", "Ada", "")
ScoreGrid:SetCellText(1, 2, "10")    -- Grid.SetCellText("ScoreGrid", 1, 2, "10", true)]],
        check = [[NameList:GetItemData(1) == "" and Grid.GetCellText("ScoreGrid", 1, 2) == "10"]] } },
    { heading = "What a handle adds: checks",
      paragraphs = {
        "Before the host sees a call, the method tests that the handle is a handle (see the switch "
          .. code("ZOBJECT_SURPRESS_ERRORS") .. "), that its required arguments are there with their types, and "
          .. "that the object's type has the action. A failed test stops the script with a message that names "
          .. "the line of your script, such as \"Argument 1 must be of type string!\". "
          .. "<a href=\"topic_errors-and-suppression.html\">Errors and suppression</a> lists the messages.",
      },
      example = {
        objects = { { name = "NameInput", type = "Input" } },
        code = [[
-- A number where the text belongs: the host never sees the call.
local ok, message = pcall(function()
  NameInput:SetText(42)
end)]],
        check = [[not ok and message:find("Argument 1 must be of type string!", 1, true) ~= nil]] } },
    { heading = "What a handle adds: chaining", since = "2.0",
      paragraphs = {
        "Set " .. code("Rividi.SetCodeChaining(ZOBJECT_CHAINING_BASIC)") .. " and every method returns its "
          .. "handle first, so that calls follow one another: "
          .. code("NameInput:SetText(\"Ada\"):Append(\"Lovelace\", \" \")") .. ". At "
          .. code("ZOBJECT_CHAINING_STACK") .. " each object also keeps the results of its calls. See "
          .. "<a href=\"topic_chaining-and-stacks.html\">Chaining and stacks</a>.",
      } },
    { heading = "What a handle adds: combined methods",
      paragraphs = {
        "Some methods do in one call what takes several actions:",
        code("Append(text, delimiter)") .. " adds to the object's text, with the delimiter (or the handle's own, "
          .. "set with " .. code("SetAppendDelimiter") .. ", empty at first) between the old text and the new. "
          .. code("ClearContents()") .. " empties an object the way its type needs: the text of an input box or "
          .. "label, every item of a list box or combo box, every node of a tree, every slide of a slide show, "
          .. "every cell of a grid.",
        code("GetRect()") .. " gives " .. code("X") .. ", " .. code("Y") .. ", " .. code("Width") .. " and "
          .. code("Height") .. " in one table; " .. code("SetRect(x, y, width, height)") .. " (or "
          .. code("SetRect(rect)") .. " with such a table) moves and sizes the object, keeping the current value "
          .. "for each " .. code("nil") .. "; " .. code("RestoreOriginalRect()") .. " puts it back where it was "
          .. "when the handle was made. " .. code("Center(windowHandle)") .. " centres the object in a window, "
          .. code("CenterRelative(other)") .. " on another object.",
        code("FadeIn(opacity, delay)") .. " and " .. code("FadeOut(opacity, delay)") .. " step the opacity by 1 "
          .. "towards the target (100 and 0 when left out), pausing " .. code("delay") .. " milliseconds (10 "
          .. "when left out) after each step; they give " .. code("true") .. " once the target is reached.",
        "The string methods apply the host's " .. code("String") .. " actions to the object's text: "
          .. code("Upper") .. ", " .. code("Lower") .. ", " .. code("Replace") .. ", " .. code("Left") .. ", "
          .. code("Right") .. ", " .. code("Mid") .. ", " .. code("TrimLeft") .. ", " .. code("TrimRight") .. " and "
          .. "the others write the result back; " .. code("Length") .. ", " .. code("Find") .. ", "
          .. code("Compare") .. " and " .. code("ToNumber") .. " return it.",
      },
      example = {
        objects = { { name = "NotesInput", type = "Input" },
          { name = "Logo", type = "Image", properties = { X = 0, Y = 0, Width = 64, Height = 64, Opacity = 60 } } },
        code = [[
-- Append puts the delimiter between the old text and the new.
NotesInput:SetText("Milk")
NotesInput:Append("Bread", ", ")
-- SetRect moves the logo and keeps its size, given nil for width and height.
Logo:SetRect(20, 30, nil, nil)
-- FadeIn raises the opacity by 1 every 10 ms until it is 100.
local faded = Logo:FadeIn()]],
        check = [[NotesInput:GetText() == "Milk, Bread" and Logo:GetRect().X == 20 and Logo:GetRect().Width == 64]]
          .. [[ and faded == true and Logo:GetOpacity() == 100]] } },
  },
}
