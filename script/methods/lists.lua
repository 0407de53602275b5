-- lists.lua: the object handle methods of list boxes and combo boxes, each forwarding to the host action
-- of its name in the handle's type table with the object's name first (rows of the method table;
-- schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required, optional = schema.required, schema.optional
local N, S, B = schema.NUMBER, schema.STRING, schema.BOOLEAN
local shared = Build.arguments
local INDEX, TEXT = shared.INDEX, shared.TEXT
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "List and combo box", on = "object",
  { name = "FindItem", args = { required("StartAfter", N), required("SearchType", N), TEXT } },
  { name = "DeselectItem", args = { INDEX } },
  { name = "SelectItem", args = { INDEX }, results = NONE },
  { name = "GetItemCheck", args = { INDEX } },
  { name = "SetItemCheck", args = { INDEX, required("CheckState", N) }, results = NONE },
  { name = "SetType", args = { required("Type", N) }, results = NONE },
  { name = "GetItemData", args = { INDEX } },
  { name = "SetItemData", args = { INDEX, required("Data", S) }, results = NONE },
  { name = "DeleteItem", args = { INDEX }, results = NONE },
  { name = "GetItemText", args = { INDEX } },
  { name = "SetItemText", args = { INDEX, TEXT }, results = NONE },
  { name = "AddItem", args = { TEXT, optional("Data", S, "") }, results = NONE },
  { name = "SetUpdate", args = { optional("Update", B, true) }, results = NONE },
  { name = "GetCount" },
  { name = "GetSelectedCount" },
  { name = "IsItemSelected", args = { INDEX } },
  { name = "InsertItem", args = { INDEX, TEXT, optional("Data", S, "") } },
  { name = "GetSelected" },
  { name = "SetSelected", args = { INDEX }, results = NONE },
  { name = "ResetContent" },
}

-- Documentation
local doc = schema.documentation("object")

-- The objects most examples use: a list box of countries, and a label that reports.
local COUNTRIES = { { name = "CountryList", type = "ListBox" } }
local COUNTRIES_AND_LABEL = { { name = "CountryList", type = "ListBox" }, { name = "StatusLabel", type = "Label" } }
local LIST_INDEX = "The item's position in the list, counting from 1."

doc.AddItem = {
  summary = "Adds an item at the end of the list.",
  args = { Text = "The text the list shows for the item.",
    Data = "A text kept with the item and not shown; read it back with GetItemData. Empty when left out." },
  result = "nothing",
  examples = {
    { objects = COUNTRIES,
      code = [[
-- Offer three countries, each with its country code kept as data.
CountryList:AddItem("Belgium", "BE")
CountryList:AddItem("France", "FR")
CountryList:AddItem("Germany", "DE")]],
      check = [[CountryList:GetCount() == 3 and CountryList:GetItemData(2) == "FR"]] },
  },
  notes = "Works on list boxes and combo boxes alike.",
  related = { "InsertItem", "DeleteItem", "GetCount", "SetUpdate" },
}
doc.InsertItem = {
  summary = "Inserts an item at a given position of the list.",
  about = "The items from that position on move down by one.",
  args = { Index = "The position the new item takes, counting from 1.",
    Text = "The text the list shows for the item.",
    Data = "A text kept with the item and not shown; read it back with GetItemData. Empty when left out." },
  result = "the position the item was inserted at",
  examples = {
    { objects = COUNTRIES,
      code = [[
-- Put the most asked-for country at the top of an existing list.
CountryList:AddItem("France", "FR")
CountryList:AddItem("Germany", "DE")
CountryList:InsertItem(1, "Belgium", "BE")]],
      check = [[CountryList:GetItemText(1) == "Belgium" and CountryList:GetItemText(2) == "France"]] },
  },
  related = { "AddItem", "DeleteItem" },
}
doc.DeleteItem = {
  summary = "Removes an item from the list, or every item.",
  args = { Index = "The position of the item to remove, counting from 1; -1 removes every item." },
  result = "nothing",
  examples = {
    { objects = COUNTRIES,
      code = [[
-- Remove a country that can no longer be chosen.
CountryList:AddItem("Belgium", "BE")
CountryList:AddItem("Atlantis", "AT")
CountryList:AddItem("France", "FR")
CountryList:DeleteItem(2)]],
      check = [[CountryList:GetCount() == 2 and CountryList:GetItemText(2) == "France"]] },
    { objects = COUNTRIES,
      code = [[
-- Empty the list before filling it again.
CountryList:AddItem("Belgium", "BE")
CountryList:AddItem("France", "FR")
CountryList:DeleteItem(-1)]],
      check = [[CountryList:GetCount() == 0]] },
  },
  related = { "AddItem", "ResetContent", "GetCount" },
}
doc.ResetContent = {
  summary = "Removes every item of a combo box.",
  args = {},
  result = "what the host's action gives back (nothing, as a rule)",
  examples = {
    { objects = { { name = "CityCombo", type = "ComboBox" } },
      code = [[
-- Empty the list of cities before filling it for another country.
CityCombo:AddItem("Brussels")
CityCombo:AddItem("Antwerp")
CityCombo:ResetContent()
CityCombo:AddItem("Paris")]],
      check = [[CityCombo:GetCount() == 1 and CityCombo:GetItemText(1) == "Paris"]] },
  },
  notes = "For a list box, DeleteItem(-1) does the same.",
  related = { "DeleteItem", "AddItem" },
}
doc.GetCount = {
  summary = "Gives the number of items in the list.",
  args = {},
  result = "the number of items",
  examples = {
    { objects = COUNTRIES_AND_LABEL,
      code = [[
-- Tell the user how many countries there are to choose from.
CountryList:AddItem("Belgium", "BE")
CountryList:AddItem("France", "FR")
StatusLabel:SetText(CountryList:GetCount() .. " countries")]],
      check = [[StatusLabel:GetText() == "2 countries"]] },
  },
  related = { "AddItem", "DeleteItem", "GetSelectedCount" },
}
doc.GetItemText = {
  summary = "Gives the text an item shows.",
  args = { Index = LIST_INDEX },
  result = "the item's text",
  examples = {
    { objects = COUNTRIES_AND_LABEL,
      code = [[
-- Show the first country of the list in a label.
CountryList:AddItem("Belgium", "BE")
CountryList:AddItem("France", "FR")
StatusLabel:SetText("First country: " .. CountryList:GetItemText(1))]],
      check = [[StatusLabel:GetText() == "First country: Belgium"]] },
  },
  related = { "SetItemText", "GetItemData" },
}
doc.SetItemText = {
  summary = "Changes the text an item shows.",
  about = "The item keeps its position and its data.",
  args = { Index = LIST_INDEX, Text = "The new text." },
  result = "nothing",
  examples = {
    { objects = COUNTRIES,
      code = [[
-- Show a country's name in the user's language; its code stays the same.
CountryList:AddItem("Germany", "DE")
CountryList:SetItemText(1, "Deutschland")]],
      check = [[CountryList:GetItemText(1) == "Deutschland" and CountryList:GetItemData(1) == "DE"]] },
  },
  related = { "GetItemText", "SetItemData" },
}
doc.GetItemData = {
  summary = "Gives the data text kept with an item.",
  args = { Index = LIST_INDEX },
  result = "the item's data",
  examples = {
    { objects = COUNTRIES_AND_LABEL,
      code = [[
-- Show the code of the second country, kept as its data.
CountryList:AddItem("Belgium", "BE")
CountryList:AddItem("France", "FR")
StatusLabel:SetText("Code: " .. CountryList:GetItemData(2))]],
      check = [[StatusLabel:GetText() == "Code: FR"]] },
  },
  notes = "Data is a good place for what your script needs and the user should not see: a code, a file path, "
    .. "a web address.",
  related = { "SetItemData", "AddItem", "GetItemText" },
}
doc.SetItemData = {
  summary = "Changes the data text kept with an item; the text the list shows stays the same.",
  args = { Index = LIST_INDEX, Data = "The new data." },
  result = "nothing",
  examples = {
    { objects = { { name = "DocumentList", type = "ListBox" } },
      code = [[
-- Point the manual's entry at the updated file.
DocumentList:AddItem("User manual", "Docs\\manual-1.pdf")
DocumentList:SetItemData(1, "Docs\\manual-2.pdf")]],
      check = [[DocumentList:GetItemData(1) == "Docs\\manual-2.pdf"]] },
  },
  related = { "GetItemData", "SetItemText" },
}
doc.FindItem = {
  summary = "Searches the list for an item by its text or by its data.",
  args = {
    StartAfter = "The position of the item after which the search starts; -1 searches the whole list.",
    SearchType = "What to compare: the host's constant for the item text (LB_BYTEXT) or for the item data "
      .. "(LB_BYDATA).",
    Text = "The text or data to look for." },
  result = "the position of the first item found",
  examples = {
    { objects = COUNTRIES,
      code = [[
-- Add Spain to the list of countries, unless it is there already.
CountryList:AddItem("Belgium", "BE")
CountryList:AddItem("France", "FR")
local found = CountryList:FindItem(-1, 1, "Spain")   -- 1: LB_BYTEXT, search the texts
if not found or found < 1 then CountryList:AddItem("Spain", "ES") end]],
      check = [[CountryList:GetCount() == 3 and CountryList:GetItemText(3) == "Spain"]] },
  },
  notes = "Test the position before you use it: when nothing matches there is no item to select.",
  related = { "GetItemText", "GetItemData", "SelectItem", "SetSelected" },
}
doc.SelectItem = {
  summary = "Selects an item of a list box.",
  about = "In a list box that allows several selected items, the items already selected stay selected.",
  args = { Index = LIST_INDEX },
  result = "nothing",
  examples = {
    { objects = COUNTRIES,
      code = [[
-- Add the user's own country and select it for them.
CountryList:AddItem("Belgium", "BE")
CountryList:AddItem("France", "FR")
CountryList:SelectItem(CountryList:GetCount())]],
      check = [[CountryList:GetCount() == 2 and CountryList:GetItemText(2) == "France"]] },
  },
  related = { "DeselectItem", "IsItemSelected", "GetSelected", "SetSelected" },
}
doc.DeselectItem = {
  summary = "Takes the selection off an item of a list box.",
  args = { Index = LIST_INDEX },
  result = "what the host's action gives back (nothing, as a rule)",
  examples = {
    { objects = COUNTRIES,
      code = [[
-- Make sure the first country is not among the chosen ones.
CountryList:AddItem("Belgium", "BE")
CountryList:AddItem("France", "FR")
CountryList:DeselectItem(1)]],
      check = [[CountryList:IsItemSelected(1) ~= true]] },
  },
  related = { "SelectItem", "IsItemSelected" },
}
doc.IsItemSelected = {
  summary = "Tells whether an item of a list box is selected.",
  args = { Index = LIST_INDEX },
  result = "true when the item is selected, else false",
  examples = {
    { objects = COUNTRIES_AND_LABEL,
      code = [[
-- Tell the user whether Belgium is among the chosen countries.
CountryList:AddItem("Belgium", "BE")
if CountryList:IsItemSelected(1) then
  StatusLabel:SetText("Belgium is chosen.")
else
  StatusLabel:SetText("Belgium is not chosen.")
end]],
      check = [[StatusLabel:GetText() == "Belgium is not chosen."]] },
  },
  related = { "SelectItem", "DeselectItem", "GetSelected", "GetSelectedCount" },
}
doc.GetSelectedCount = {
  summary = "Gives the number of selected items in a list box.",
  args = {},
  result = "the number of selected items",
  examples = {
    { objects = { { name = "CountryList", type = "ListBox" }, { name = "NextButton", type = "Button" } },
      code = [[
-- Let the user go on only once at least one country is chosen.
CountryList:AddItem("Belgium", "BE")
CountryList:AddItem("France", "FR")
local chosen = CountryList:GetSelectedCount() or 0
NextButton:SetEnabled(chosen > 0)]],
      check = [[NextButton:IsEnabled() == false]] },
  },
  related = { "GetSelected", "IsItemSelected", "GetCount" },
}
doc.GetSelected = {
  summary = "Gives what is selected: in a combo box the position of the selected item, in a list box a table "
    .. "of the positions of the selected items.",
  args = {},
  result = "the position of the selected item (combo box), or a table of positions (list box)",
  examples = {
    { objects = { { name = "CityCombo", type = "ComboBox" }, { name = "StatusLabel", type = "Label" } },
      code = [[
-- Show which city is chosen in the drop-down list.
CityCombo:AddItem("Brussels")
CityCombo:AddItem("Paris")
CityCombo:SetSelected(2)
StatusLabel:SetText("Your city: " .. CityCombo:GetItemText(CityCombo:GetSelected()))]],
      check = [[StatusLabel:GetText() == "Your city: Paris"]] },
  },
  notes = "With nothing selected there is no position to use: test the result before you use it.",
  related = { "SetSelected", "GetSelectedCount", "IsItemSelected" },
}
doc.SetSelected = {
  summary = "Selects an item; in a combo box it becomes the item the box shows.",
  args = { Index = LIST_INDEX },
  result = "nothing",
  examples = {
    { objects = { { name = "CityCombo", type = "ComboBox" } },
      code = [[
-- Start the drop-down list on the capital.
CityCombo:AddItem("Antwerp")
CityCombo:AddItem("Brussels")
CityCombo:SetSelected(2)]],
      check = [[CityCombo:GetSelected() == 2]] },
  },
  related = { "GetSelected", "SelectItem" },
}
doc.SetUpdate = {
  summary = "Turns the drawing of the list on or off while you change many items.",
  about = "Turn it off before adding or removing many items, and on again afterwards: the list is then "
    .. "drawn once instead of after every change.",
  args = { Update = "true to draw the list as it changes (the default), false to hold the drawing back." },
  result = "nothing",
  examples = {
    { objects = { { name = "YearList", type = "ListBox" } },
      code = [[
-- Fill the list with a hundred years without redrawing it a hundred times.
YearList:SetUpdate(false)
for year = 1925, 2024 do YearList:AddItem(tostring(year)) end
YearList:SetUpdate(true)]],
      check = [[YearList:GetCount() == 100 and YearList:GetItemText(100) == "2024"]] },
  },
  related = { "AddItem", "DeleteItem" },
}
doc.GetItemCheck = {
  summary = "Gives the check state of an item in a list box that shows check boxes.",
  args = { Index = LIST_INDEX },
  result = "the item's check state, as a number (BST_CHECKED when it is checked)",
  examples = {
    { objects = { { name = "ComponentList", type = "ListBox" }, { name = "StatusLabel", type = "Label" } },
      code = [[
-- Tell the user whether the help files will be installed.
ComponentList:AddItem("Help files", "help")
ComponentList:SetItemCheck(1, BST_CHECKED)
if ComponentList:GetItemCheck(1) == BST_CHECKED then
  StatusLabel:SetText("The help files will be installed.")
end]],
      check = [[StatusLabel:GetText() == "The help files will be installed."]] },
  },
  related = { "SetItemCheck", "SetType" },
}
doc.SetItemCheck = {
  summary = "Checks or unchecks an item in a list box that shows check boxes.",
  args = { Index = LIST_INDEX, CheckState = "The check state to give the item, such as BST_CHECKED." },
  result = "nothing",
  examples = {
    { objects = { { name = "ComponentList", type = "ListBox" } },
      code = [[
-- Offer the program and its help files, the program checked from the start.
ComponentList:AddItem("Program", "program")
ComponentList:AddItem("Help files", "help")
ComponentList:SetItemCheck(1, BST_CHECKED)]],
      check = [[ComponentList:GetItemCheck(1) == BST_CHECKED]] },
  },
  related = { "GetItemCheck", "SetType" },
}
doc.SetType = {
  summary = "Sets the type of a list box.",
  args = { Type = "The list box type, as a number: one of the host's list box type constants." },
  result = "nothing",
  examples = {
    { objects = { { name = "ComponentList", type = "ListBox" } },
      code = [[
-- Give the components list the type kept in the setting listType, then fill it.
local listType = 0
ComponentList:SetType(listType)
ComponentList:AddItem("Program", "program")]],
      check = [[ComponentList:GetCount() == 1]] },
  },
  notes = "The numbers are those of the host's ListBox.SetType action; see the host's documentation for them.",
  related = { "SetItemCheck", "GetItemCheck" },
}
