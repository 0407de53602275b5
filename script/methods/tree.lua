-- tree.lua: the object handle methods of tree objects, each forwarding to the host action of its name in the
-- handle's type table with the object's name first (rows of the method table; schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required = schema.required
local S, T = schema.STRING, schema.TABLE
local shared = Build.arguments
local NODE, TEXT = shared.NODE, shared.TEXT
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "Tree", on = "object",
  { name = "ExpandNode", args = { NODE }, results = NONE },
  { name = "CollapseNode", args = { NODE }, results = NONE },
  { name = "GetChildren", args = { NODE } },
  { name = "SetNode", args = { NODE, required("NodeData", T) }, results = NONE },
  { name = "GetNode", args = { NODE } },
  { name = "FindNodeByData", args = { required("StartNode", S), required("Data", S) } },
  { name = "FindNodeByText", args = { required("StartNode", S), TEXT } },
  { name = "SetSelectedNode", args = { NODE }, results = NONE },
  { name = "RemoveNode", args = { NODE }, results = NONE },
  { name = "GetChildCount", args = { NODE } },
  { name = "GetSelectedNode" },
  { name = "InsertNode", args = { NODE, required("NodeData", T) }, results = NONE },
}

-- Documentation
local doc = schema.documentation("object")

-- The objects most examples use: a tree of a manual's chapters, and a label that reports.
local CHAPTERS = { { name = "ChapterTree", type = "Tree" } }
local CHAPTERS_AND_LABEL = { { name = "ChapterTree", type = "Tree" }, { name = "StatusLabel", type = "Label" } }
local NODE_INDEX = 'The node\'s index: its positions from the top, joined by dots and counting from 1 ("2" is the '
  .. 'second top-level node, "2.1" the first node under it).'
local NODE_FIELDS = "A table of the node's fields: Text (what the tree shows) and Data (a text kept with the node, "
  .. "not shown), and the other node fields the host's tree supports."

doc.InsertNode = {
  summary = "Adds a node to the tree at a given index.",
  about = 'The index says where the new node goes: "3" makes it the third top-level node, "1.2" the second node '
    .. "under the first. Nodes already at that place and after it move down by one.",
  args = { NodeIndex = 'The index the new node takes: its positions from the top, joined by dots ("1.2").',
    NodeData = NODE_FIELDS },
  result = "nothing",
  examples = {
    { objects = CHAPTERS,
      code = [[
-- Build the chapters of the manual, with two sections under the second chapter.
ChapterTree:InsertNode("1", { Text = "Introduction", Data = "intro.html" })
ChapterTree:InsertNode("2", { Text = "Installation", Data = "install.html" })
ChapterTree:InsertNode("2.1", { Text = "On Windows", Data = "install-windows.html" })
ChapterTree:InsertNode("2.2", { Text = "On a network", Data = "install-network.html" })]],
      check = [[ChapterTree:GetChildCount("0") == 2 and ChapterTree:GetNode("2.2").Text == "On a network"]] },
  },
  related = { "RemoveNode", "SetNode", "GetNode", "GetChildCount" },
}
doc.RemoveNode = {
  summary = "Removes a node, with the nodes under it, from the tree.",
  args = { NodeIndex = NODE_INDEX .. ' "0" removes every node of the tree.' },
  result = "nothing",
  examples = {
    { objects = CHAPTERS,
      code = [[
-- Drop the chapter on old versions from the manual.
ChapterTree:InsertNode("1", { Text = "Introduction" })
ChapterTree:InsertNode("2", { Text = "Old versions" })
ChapterTree:InsertNode("3", { Text = "Installation" })
ChapterTree:RemoveNode("2")]],
      check = [[ChapterTree:GetChildCount("0") == 2 and ChapterTree:GetNode("2").Text == "Installation"]] },
    { objects = CHAPTERS,
      code = [[
-- Empty the tree before loading another manual.
ChapterTree:InsertNode("1", { Text = "Introduction" })
ChapterTree:InsertNode("2", { Text = "Installation" })
ChapterTree:RemoveNode("0")]],
      check = [[ChapterTree:GetChildCount("0") == 0]] },
  },
  notes = "The nodes after the removed one move up: their indexes change.",
  related = { "InsertNode", "GetChildCount" },
}
doc.GetNode = {
  summary = "Gives the fields of a node.",
  args = { NodeIndex = NODE_INDEX },
  result = "a table of the node's fields, such as Text and Data",
  examples = {
    { objects = CHAPTERS_AND_LABEL,
      code = [[
-- Show the title of the second chapter in a label.
ChapterTree:InsertNode("1", { Text = "Introduction", Data = "intro.html" })
ChapterTree:InsertNode("2", { Text = "Installation", Data = "install.html" })
local chapter = ChapterTree:GetNode("2")
StatusLabel:SetText("Next chapter: " .. chapter.Text)]],
      check = [[StatusLabel:GetText() == "Next chapter: Installation"]] },
  },
  notes = "The table is a copy: changing it does not change the node; use SetNode for that.",
  related = { "SetNode", "GetChildren", "GetSelectedNode" },
}
doc.SetNode = {
  summary = "Changes fields of a node.",
  about = "Only the fields the table holds change; the node's other fields, and the nodes under it, stay as "
    .. "they are.",
  args = { NodeIndex = NODE_INDEX, NodeData = "A table of the fields to change, such as Text or Data." },
  result = "nothing",
  examples = {
    { objects = CHAPTERS,
      code = [[
-- Rename a chapter; the page it opens, kept as its data, stays the same.
ChapterTree:InsertNode("1", { Text = "Setup", Data = "install.html" })
ChapterTree:SetNode("1", { Text = "Installation" })]],
      check = [[ChapterTree:GetNode("1").Text == "Installation" and ChapterTree:GetNode("1").Data == "install.html"]] },
  },
  related = { "GetNode", "InsertNode" },
}
doc.GetChildCount = {
  summary = "Gives the number of nodes directly under a node.",
  about = "Only the nodes one level down are counted, not the nodes under them.",
  args = { NodeIndex = NODE_INDEX .. ' "0" counts the top-level nodes.' },
  result = "the number of nodes under the node",
  examples = {
    { objects = CHAPTERS_AND_LABEL,
      code = [[
-- Tell the reader how many sections the installation chapter has.
ChapterTree:InsertNode("1", { Text = "Installation" })
ChapterTree:InsertNode("1.1", { Text = "On Windows" })
ChapterTree:InsertNode("1.2", { Text = "On a network" })
StatusLabel:SetText(ChapterTree:GetChildCount("1") .. " sections")]],
      check = [[StatusLabel:GetText() == "2 sections"]] },
  },
  related = { "GetChildren", "InsertNode" },
}
doc.GetChildren = {
  summary = "Gives the nodes directly under a node.",
  args = { NodeIndex = NODE_INDEX .. ' "0" gives the top-level nodes.' },
  result = "a table holding a table of fields for each node under it, in order; nil when there is none",
  examples = {
    { objects = { { name = "ChapterTree", type = "Tree" }, { name = "ChapterList", type = "ListBox" } },
      code = [[
-- List the titles of the top-level chapters in a list box.
ChapterTree:InsertNode("1", { Text = "Introduction" })
ChapterTree:InsertNode("2", { Text = "Installation" })
for _, chapter in ipairs(ChapterTree:GetChildren("0") or {}) do
  ChapterList:AddItem(chapter.Text)
end]],
      check = [[ChapterList:GetCount() == 2 and ChapterList:GetItemText(2) == "Installation"]] },
  },
  notes = "Test for nil, as the example does, before walking the result of a node that may have none.",
  related = { "GetChildCount", "GetNode" },
}
doc.FindNodeByText = {
  summary = "Searches the tree for a node by the text it shows.",
  args = { StartNode = 'The index of the node the search starts from; "0" searches the whole tree.',
    Text = "The text to look for." },
  result = "the index of the node found, as a text",
  examples = {
    { objects = CHAPTERS,
      code = [[
-- Add a glossary to the manual, unless it has one already.
ChapterTree:InsertNode("1", { Text = "Introduction" })
local found = ChapterTree:FindNodeByText("0", "Glossary")
if not found or found == "" then ChapterTree:InsertNode("2", { Text = "Glossary" }) end]],
      check = [[ChapterTree:GetChildCount("0") == 2 and ChapterTree:GetNode("2").Text == "Glossary"]] },
  },
  notes = "Test the result before you use it, as the example does: when no node matches there is no node to "
    .. "select or change.",
  related = { "FindNodeByData", "SetSelectedNode", "GetNode" },
}
doc.FindNodeByData = {
  summary = "Searches the tree for a node by the data kept with it.",
  args = { StartNode = 'The index of the node the search starts from; "0" searches the whole tree.',
    Data = "The data to look for." },
  result = "the index of the node found, as a text",
  examples = {
    { objects = CHAPTERS,
      code = [[
-- Open the chapter of the page the reader last read, else the first chapter.
ChapterTree:InsertNode("1", { Text = "Introduction", Data = "intro.html" })
ChapterTree:InsertNode("2", { Text = "Installation", Data = "install.html" })
local found = ChapterTree:FindNodeByData("0", "upgrade.html")
if not found or found == "" then found = "1" end
ChapterTree:SetSelectedNode(found)]],
      check = [[ChapterTree:GetSelectedNode() == "1"]] },
  },
  notes = "Test the result before you use it, as the example does: when no node matches there is no node to "
    .. "select or change.",
  related = { "FindNodeByText", "SetSelectedNode", "GetNode" },
}
doc.SetSelectedNode = {
  summary = "Selects a node of the tree.",
  args = { NodeIndex = NODE_INDEX },
  result = "nothing",
  examples = {
    { objects = CHAPTERS,
      code = [[
-- Open the manual on its installation chapter.
ChapterTree:InsertNode("1", { Text = "Introduction" })
ChapterTree:InsertNode("2", { Text = "Installation" })
ChapterTree:SetSelectedNode("2")]],
      check = [[ChapterTree:GetSelectedNode() == "2"]] },
  },
  related = { "GetSelectedNode", "ExpandNode" },
}
doc.GetSelectedNode = {
  summary = "Gives the index of the selected node.",
  args = {},
  result = "the selected node's index, as a text",
  examples = {
    { objects = CHAPTERS_AND_LABEL,
      code = [[
-- Show the title of the chapter the reader selected.
ChapterTree:InsertNode("1", { Text = "Introduction" })
ChapterTree:InsertNode("2", { Text = "Installation" })
ChapterTree:SetSelectedNode("2")
StatusLabel:SetText(ChapterTree:GetNode(ChapterTree:GetSelectedNode()).Text)]],
      check = [[StatusLabel:GetText() == "Installation"]] },
  },
  related = { "SetSelectedNode", "GetNode" },
}
doc.ExpandNode = {
  summary = "Opens a node, so that the nodes under it show.",
  args = { NodeIndex = NODE_INDEX },
  result = "nothing",
  examples = {
    { objects = CHAPTERS,
      code = [[
-- Show the sections of the installation chapter from the start.
ChapterTree:InsertNode("1", { Text = "Installation" })
ChapterTree:InsertNode("1.1", { Text = "On Windows" })
ChapterTree:InsertNode("1.2", { Text = "On a network" })
ChapterTree:ExpandNode("1")]],
      check = [[ChapterTree:GetChildCount("1") == 2]] },
  },
  related = { "CollapseNode", "SetSelectedNode" },
}
doc.CollapseNode = {
  summary = "Closes a node, so that the nodes under it are hidden.",
  about = "The nodes stay in the tree; the reader can open the node again.",
  args = { NodeIndex = NODE_INDEX },
  result = "nothing",
  examples = {
    { objects = CHAPTERS,
      code = [[
-- Fold the installation chapter away once its sections are read.
ChapterTree:InsertNode("1", { Text = "Installation" })
ChapterTree:InsertNode("1.1", { Text = "On Windows" })
ChapterTree:ExpandNode("1")
ChapterTree:CollapseNode("1")]],
      check = [[ChapterTree:GetChildCount("1") == 1 and ChapterTree:GetNode("1.1").Text == "On Windows"]] },
  },
  related = { "ExpandNode" },
}
