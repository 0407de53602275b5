-- Checks the action description document of every release: its size, its lines and its layout, and how the
-- earlier release's document differs from the current one.
--
-- RIVIDI_DOCUMENTS lists the releases' documents, the current one first, each as RELEASE:PATH:BYTES:LINES,
-- separated by commas.

local tree = require("document_tree")

local documents = {}
for release, path, size, lines in assert(os.getenv("RIVIDI_DOCUMENTS"), "RIVIDI_DOCUMENTS is not set")
    :gmatch("([^:,]+):([^:,]+):(%d+):(%d+)") do
  local bytes = tree.read_bytes(path)
  documents[#documents + 1] = {
    release = release, bytes = bytes, root = tree.parse(bytes), size = tonumber(size), lines = tonumber(lines),
  }
end
local by_release = {}
for _, document in ipairs(documents) do
  by_release[document.release] = document
end

-- The element's own lines as the document writes them.
local function lines_of(node)
  return table.concat(tree.canonical(node), "\r\n")
end

-- The children of `node` with the tag `tag`, in order.
local function children(node, tag)
  local found = {}
  for _, child in ipairs(node.children) do
    if child.tag == tag then
      found[#found + 1] = child
    end
  end
  return found
end

describe("every release's document", function()
  it("has its release's size and line count, CR LF line breaks and the one layout", function()
    assert.is_true(#documents >= 2, "fewer than two releases")
    for _, document in ipairs(documents) do
      local bytes = document.bytes
      assert.are.equal(document.size, #bytes, document.release)
      assert.are.equal(document.lines, tree.count_of(bytes, "\r\n") + 1, document.release)
      assert.is_nil(bytes:find("\r[^\n]"), document.release)
      assert.is_nil(bytes:find("[^\r]\n"), document.release)
      assert.is_nil(bytes:find("%z"), document.release)
      assert.are.equal(1, select(2, bytes:gsub("[\128-\255]", "")), document.release)
      assert.are.equal(bytes, lines_of(document.root), document.release)
    end
  end)
end)

describe("the document of 1.4", function()
  local current, earlier = documents[1], by_release["1.4"]
  local current_extended = children(current.root, "Extended")[1]
  local earlier_extended = earlier and children(earlier.root, "Extended")[1]

  it("has the first five templates of the current document and no others", function()
    local current_templates, earlier_templates = children(current.root, "Action"), children(earlier.root, "Action")
    assert.are.equal(5, #earlier_templates)
    for i, template in ipairs(earlier_templates) do
      assert.are.equal(lines_of(current_templates[i]), lines_of(template), "template " .. i)
    end
    assert.are.equal(("Action "):rep(5) .. "Extended", tree.child_tags(earlier.root))
  end)

  it("holds the current extension elements but 6 and 7, which are its own", function()
    local own = {
      [6] = table.concat({
        "<Action>", "<ReturnValueDescription></ReturnValueDescription>",
        "<Example>Par1:Center(Application.GetWndHandle());</Example>", "<Note></Note>",
        "<Arg>", "<Note>This is required, so the object can be centered on the window/dialog.</Note>", "</Arg>",
        "</Action>",
      }, "\r\n"),
      [7] = table.concat({
        "<Action>", "<ReturnValueDescription></ReturnValueDescription>",
        '<Example>Par1:CenterRelative("Paragraph2");</Example>', "<Note></Note>",
        "<Arg>", "<Note></Note>", "</Arg>",
        "</Action>",
      }, "\r\n"),
    }
    local current_elements, earlier_elements = children(current_extended, "Action"), children(earlier_extended, "Action")
    assert.are.equal(#current_elements, #earlier_elements)
    for i, element in ipairs(earlier_elements) do
      assert.are.equal(own[i] or lines_of(current_elements[i]), lines_of(element), "extension element " .. i)
    end
  end)

  it("names the version 1,3,0,0 and otherwise the current plugin information", function()
    local expected = { Version1 = "1", Version2 = "3", Version3 = "0", Version4 = "0" }
    local information = 0
    for _, node in ipairs(earlier_extended.children) do
      if node.tag ~= "Action" then
        information = information + 1
        local text = expected[node.tag] or tree.child(current_extended, node.tag).text
        assert.are.equal(text, node.text, node.tag)
      end
    end
    assert.are.equal(10, information)
  end)
end)
