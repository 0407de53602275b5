-- chaining_and_stacks.lua: the help's topic page on the chain levels, chained calls and the result stacks that
-- level 2 keeps per object.
local function code(text) return "<code>" .. text .. "</code>" end

return {
  id = "chaining-and-stacks", title = "Chaining and stacks", order = 3, since = "2.0",
  sections = {
    { heading = "Three levels",
      paragraphs = {
        "What a method returns depends on the chain level, one setting for every handle of the project. "
          .. code("Rividi.SetCodeChaining(level)") .. " sets it; the level is kept in the global "
          .. code("ZOBJECT_CODE_CHAINING") .. ". The project starts at level 0. A number below 0 or above 2, or a "
          .. "value that is not a number, sets level 0. The level can be changed at any moment, and takes effect "
          .. "with the next call.",
      },
      table = { columns = { "Level", "Constant", "A method returns" }, rows = {
        { "0", code("ZOBJECT_CHAINING_NONE"), "what the host's action returns, as it returns it (nothing for "
          .. code("SetText") .. ", the text for " .. code("GetText") .. ")" },
        { "1", code("ZOBJECT_CHAINING_BASIC"), "the handle, followed by what the action returns" },
        { "2", code("ZOBJECT_CHAINING_STACK"), "as at level 1; in addition the first value the action returns "
          .. "is added to the object's stack, " .. code("\"\"") .. " standing for nothing, " .. code("nil")
          .. " and " .. code("false") },
      } } },
    { heading = "Level 1: calls in a row",
      paragraphs = {
        "At level 1 every method returns its handle first, so the next method can be called on what the last "
          .. "one returned: " .. code("NameInput:SetText(\"a\"):Append(\"b\")") .. " sets the text to "
          .. code("\"a\"") .. " and then appends " .. code("\"b\"") .. ", leaving " .. code("\"ab\"") .. ".",
        "A method that reads something returns the handle <b>and</b> the value. Take the value as the second "
          .. "of the two, " .. code("local _, text = NameInput:GetText()") .. ". Code written for level 0, such as "
          .. code("if NameInput:GetText() == \"\" then") .. ", compares the handle at level 1 and no longer "
          .. "works: set the level only around the lines that are written for it.",
      },
      example = {
        objects = { { name = "NameInput", type = "Input" } },
        code = [[
Rividi.SetCodeChaining(ZOBJECT_CHAINING_BASIC)
NameInput:SetText("Ada"):Append("Lovelace", " ")
local handle, name = NameInput:GetText()       -- the handle first, then the text
Rividi.SetCodeChaining(ZOBJECT_CHAINING_NONE)
local plain = NameInput:GetText()               -- back at level 0: the text alone]],
        check = [[handle == NameInput and name == "Ada Lovelace" and plain == "Ada Lovelace"]] } },
    { heading = "Level 2: a stack per object",
      paragraphs = {
        "At level 2 the calls chain as at level 1, and each object keeps a stack of results: every call on a "
          .. "handle adds the first value its action returned, or " .. code("\"\"") .. " when it returned nothing, "
          .. code("nil") .. " or " .. code("false") .. ". " .. code("GetStack()") .. " returns the entries, "
          .. "oldest first, as separate values, and empties the stack; with nothing recorded it returns nothing.",
        "Below, the list box records " .. code("\"\"") .. " for each " .. code("AddItem") .. " (it returns "
          .. "nothing) and " .. code("2") .. " for " .. code("GetCount") .. "; the input box records "
          .. code("\"\"") .. " for " .. code("SetText") .. " and " .. code("\"Ada\"") .. " for "
          .. code("GetText") .. ". So " .. code("NameList:GetStack()") .. " returns " .. code("\"\", \"\", 2")
          .. " and " .. code("NameInput:GetStack()") .. " returns " .. code("\"\", \"Ada\"") .. ".",
        "A method that does its work with other methods, such as " .. code("Append") .. ", " .. code("SetRect")
          .. " or " .. code("FadeIn") .. ", adds one entry for the whole call. Stacks are kept by object name: "
          .. "two handles for the same object share one stack, and the stack stays until it is read or "
          .. "cleared, so read it when you record.",
      },
      example = {
        objects = { { name = "NameInput", type = "Input" }, { name = "NameList", type = "ListBox" } },
        code = [[
Rividi.SetCodeChaining(ZOBJECT_CHAINING_STACK)
NameList:AddItem("Ada"):AddItem("Grace"):GetCount()
NameInput:SetText("Ada"):GetText()
local added1, added2, count = NameList:GetStack()     -- "", "", 2
local set, text = NameInput:GetStack()                -- "", "Ada"
Rividi.SetCodeChaining(ZOBJECT_CHAINING_NONE)]],
        check = [[added1 == "" and added2 == "" and count == 2 and set == "" and text == "Ada"]]
          .. [[ and select("#", NameList:GetStack()) == 0]] } },
    { heading = "Reading without emptying: GetStack(false)",
      paragraphs = {
        code("GetStack(false)") .. " returns the entries and leaves them on the stack; " .. code("GetStack()")
          .. " and " .. code("GetStack(true)") .. " empty it. Any other argument raises \"Argument #1 must be of "
          .. "type boolean or left empty!\". " .. code("GetStack") .. " returns its entries as they are at every "
          .. "level: it does not return the handle first, and it adds nothing to the stack.",
      },
      example = {
        objects = { { name = "NameInput", type = "Input" } },
        code = [[
Rividi.SetCodeChaining(ZOBJECT_CHAINING_STACK)
NameInput:SetText("Ada"):GetText()
local peeked = select("#", NameInput:GetStack(false))   -- 2 entries, still on the stack
local _, text = NameInput:GetStack()                    -- the same two, and the stack is empty
Rividi.SetCodeChaining(ZOBJECT_CHAINING_NONE)]],
        check = [[peeked == 2 and text == "Ada" and select("#", NameInput:GetStack()) == 0]] } },
    { heading = "Emptying stacks: ClearStack and ClearStackCache",
      paragraphs = {
        code("ClearStack()") .. " empties the stack of one object; at levels 1 and 2 it returns the handle, so "
          .. "it can start a chain. " .. code("Rividi.ClearStackCache()") .. " empties the stacks of every "
          .. "object. " .. code("Destroy") .. " empties the stack of the handle's object too.",
      },
      example = {
        objects = { { name = "NameInput", type = "Input" }, { name = "NameList", type = "ListBox" } },
        code = [[
Rividi.SetCodeChaining(ZOBJECT_CHAINING_STACK)
NameInput:SetText("Ada"):GetText()
NameList:AddItem("Ada")
NameInput:ClearStack()                                    -- only NameInput's stack
local kept = select("#", NameList:GetStack(false))       -- NameList still has its entry
Rividi.ClearStackCache()                                  -- every stack
Rividi.SetCodeChaining(ZOBJECT_CHAINING_NONE)]],
        check = [[kept == 1 and select("#", NameInput:GetStack()) == 0 and select("#", NameList:GetStack()) == 0]] } },
    { heading = "Page and dialog handles",
      paragraphs = {
        "The methods of page and dialog handles (see <a href=\"topic_page-and-dialog-handles.html\">Page and "
          .. "dialog handles</a>) chain too: at levels 1 and 2 they return the page or dialog handle first. They "
          .. "record nothing, at any level, not even when they are given an object's handle.",
        "Two of them return as they are at every level: " .. code("Destroy") .. ", and the dialog handle's "
          .. code("CreateObject") .. ", which returns the new object's handle alone (the page handle's "
          .. code("CreateObject") .. " returns the page handle and then the new handle). The functions of "
          .. code("Rividi") .. " itself, such as " .. code("Rividi.Create") .. " and "
          .. code("Rividi.GetPageHandle") .. ", never chain.",
      },
      example = {
        objects = { { name = "NameInput", type = "Input" } },
        code = [[
Rividi.SetCodeChaining(ZOBJECT_CHAINING_STACK)
local page = Rividi.GetPageHandle()
page:SetFocus(NameInput):StartTimer(500)
local _, focused = page:GetFocus()
Rividi.SetCodeChaining(ZOBJECT_CHAINING_NONE)]],
        check = [[focused == "NameInput" and select("#", NameInput:GetStack()) == 0]] } },
  },
}
