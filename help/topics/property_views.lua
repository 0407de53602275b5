-- property_views.lua: the help's topic page on the Properties field of handles: a snapshot that writes through
-- to the host, its nested tables, what cannot be assigned, walking it, and the views of pages and dialogs.
local function code(text) return "<code>" .. text .. "</code>" end

return {
  id = "property-views", title = "Property views", order = 5,
  sections = {
    { heading = "A snapshot of the properties",
      paragraphs = {
        "Every handle has a field " .. code("Properties") .. ": a view of the object's properties as the host gave "
          .. "them when the handle was made (what " .. code("GetProperties") .. " returned then). Reading "
          .. code("NameInput.Properties.Text") .. " does not ask the host, so changes made since, by methods, "
          .. "by the host's actions or by the user, do not show in it.",
        "For the properties as they are now, ask the host: " .. code("NameInput:GetProperties()") .. " returns a "
          .. "fresh table, and the methods such as " .. code("GetText") .. " or " .. code("GetPos") .. " read one "
          .. "value each. A new handle (" .. code("Rividi.Create") .. ", or the next "
          .. code("Rividi.InitializeAllObjects") .. ") takes a new snapshot.",
      },
      example = {
        objects = { { name = "NameInput", type = "Input", properties = { Text = "Ada" } } },
        code = [[
local before = NameInput.Properties.Text        -- "Ada", as the handle was made
NameInput:SetText("Grace")
local still = NameInput.Properties.Text         -- still "Ada": the snapshot
local now = NameInput:GetProperties().Text      -- "Grace": asks the host]],
        check = [[before == "Ada" and still == "Ada" and now == "Grace"]] } },
    { heading = "Assigning writes through",
      paragraphs = {
        "Assigning to a key of the view changes the object: " .. code("SaveButton.Properties.Text = \"Save now\"")
          .. " reads all the object's properties from the host, changes that one and writes them all back, as "
          .. code("GetProperties") .. " followed by " .. code("SetProperties") .. " would. The view itself keeps "
          .. "its snapshot: reading the key again gives the old value.",
        "Only keys the object's properties hold can be assigned. An assignment to any other key is ignored "
          .. "without a word. Keys are matched by how they print, so " .. code("[1]") .. " and "
          .. code("[\"1\"]") .. " name the same property.",
        "Each assignment is a whole read and write-back. To change several properties at once, one call to "
          .. code("SaveButton:SetProperties({ Text = \"Save now\", Enabled = true })") .. " does it in a single "
          .. "write.",
      },
      example = {
        objects = { { name = "SaveButton", type = "Button", properties = { Text = "Save" } } },
        code = [[
SaveButton.Properties.Text = "Save now"          -- the button now reads "Save now"
local snapshot = SaveButton.Properties.Text      -- the view still reads "Save"
SaveButton.Properties.Colour = 255               -- the button has no such property: ignored]],
        check = [[SaveButton:GetText() == "Save now" and snapshot == "Save"]]
          .. [[ and Button.GetProperties("SaveButton").Colour == nil]] } },
    { heading = "Nested tables",
      paragraphs = {
        "A property whose value is a table shows as a view as well, and its fields are read the same way. They "
          .. "cannot be assigned: only the keys at the top of " .. code("Properties") .. " write through. To "
          .. "change a nested table, assign a whole new table to its key at the top.",
      },
      example = {
        objects = { { name = "NotesParagraph", type = "Paragraph",
          properties = { Text = "Notes", Margins = { Left = 4, Top = 2 } } } },
        code = [[
local left = NotesParagraph.Properties.Margins.Left      -- 4
local ok, message = pcall(function()
  NotesParagraph.Properties.Margins.Left = 8             -- refused
end)
NotesParagraph.Properties.Margins = { Left = 8, Top = 2 }   -- the whole table: written through]],
        check = [[left == 4 and not ok and message:find("This key can not be modified!", 1, true) ~= nil]]
          .. [[ and Paragraph.GetProperties("NotesParagraph").Margins.Left == 8]] } },
    { heading = "What cannot be assigned",
      paragraphs = {
        "These assignments stop with \"This key can not be modified!\", at your line: a key of a nested table; "
          .. "the keys " .. code("Properties") .. " and " .. code("_objhandle") .. ". The view keeps the handle "
          .. "it belongs to under " .. code("_objhandle") .. ", which is how an assignment finds the object to "
          .. "write to.",
        "Assignments that are silently ignored: a key the object's properties do not hold.",
      } },
    { heading = "Walking a view",
      paragraphs = {
        "A view is an empty table that reads from the snapshot, so Lua's " .. code("pairs") .. " walks nothing in "
          .. "it. Walk an object's properties with " .. code("Rividi.ReadOnly.ropairs(view)") .. " (a page's or "
          .. "dialog's with " .. code("Rividi.PD.ReadOnly.ropairs(view)") .. "); it gives each key and value "
          .. "as " .. code("pairs") .. " does, nested tables as views, and also meets the key "
          .. code("_objhandle") .. ", which is no property: skip it.",
        "The global " .. code("ropairs") .. " walks the read-only tables of " .. code("Rividi") .. " itself, such "
          .. "as " .. code("ropairs(Rividi.Constants)") .. ", but refuses property views with \"bad argument #1 "
          .. "to 'ropairs' (read-only table expected, got table)\".",
      },
      example = {
        objects = { { name = "SaveButton", type = "Button", properties = { Text = "Save" } } },
        code = [[
local names = {}
for key in Rividi.ReadOnly.ropairs(SaveButton.Properties) do
  if key ~= "_objhandle" then names[#names + 1] = key end
end
table.sort(names)
local walkedByPairs = 0
for _ in pairs(SaveButton.Properties) do walkedByPairs = walkedByPairs + 1 end
local refused = not pcall(ropairs, SaveButton.Properties)]],
        check = [[table.concat(names, ",") == "Enabled,Height,Opacity,Text,Visible,Width,X,Y"]]
          .. [[ and walkedByPairs == 0 and refused]] } },
    { heading = "Pages and dialogs",
      paragraphs = {
        "Page and dialog handles (see <a href=\"topic_page-and-dialog-handles.html\">Page and dialog "
          .. "handles</a>) have a " .. code("Properties") .. " view too, made in the same way from "
          .. code("Application.GetPageProperties") .. " or " .. code("Application.GetDialogProperties")
          .. ". An assignment writes through with " .. code("Application.SetPageProperties") .. " or "
          .. code("Application.SetDialogProperties") .. ", again as a whole read and write-back, and again only "
          .. "for keys the page or dialog has; the view keeps its snapshot.",
      },
      example = {
        project = { pages = { { name = "Main", properties = { BackgroundColor = 0 },
          objects = { { name = "NameInput", type = "Input" } } } } },
        code = [[
local page = Rividi.GetPageHandle()
page.Properties.BackgroundColor = 16777215      -- white, written to the page]],
        check = [[Application.GetPageProperties("Main").BackgroundColor == 16777215]]
          .. [[ and page.Properties.BackgroundColor == 0]] } },
  },
}
