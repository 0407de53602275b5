-- Checks the document renderer on small trees and its refusals of input it cannot write.
--
-- RIVIDI_DOCGEN names tools/docgen/docgen.lua, RIVIDI_LUA the interpreter that runs it, and
-- RIVIDI_SCRATCH a folder for its files; xmlwrite and doctree come through the module path.

local xmlwrite = require("xmlwrite")
local doctree = require("doctree")

local function text(tag, value)
  return { tag = tag, text = value }
end

local function node(tag, children)
  return { tag = tag, children = children }
end

describe("xmlwrite.render", function()
  it("writes containers on their own lines, texts on one line and breaking texts on the lines after", function()
    local tree = node("Root", {
      text("Name", "one"),
      text("Empty", ""),
      node("Inner", { text("Lines", "first\r\n\r\n  third") }),
    })
    assert.are.equal(table.concat({
      "<Root>", "<Name>one</Name>", "<Empty></Empty>",
      "<Inner>", "<Lines>first", "", "  third</Lines>", "</Inner>",
      "</Root>",
    }, "\r\n"), xmlwrite.render(tree))
  end)

  it("refuses what the document's plain form cannot carry", function()
    local cases = {
      { tree = text("T", "a < b"), problem = "'<'" },
      { tree = text("T", "fish & chips"), problem = "'&'" },
      { tree = text("T", "a\0b"), problem = "NUL" },
      { tree = text("T", "x]]>y"), problem = "]]>" },
      { tree = text("T", "one\ntwo"), problem = "CR LF" },
      { tree = text("T", "one\rtwo"), problem = "CR LF" },
      { tree = text("T", "one\n\rtwo"), problem = "CR LF" },
      { tree = text("T x", "y"), problem = "tag name" },
      { tree = node("T", { text("U", 1) }), problem = "not a string" },
      { tree = { tag = "T", text = "a", children = {} }, problem = "both" },
    }
    for _, case in ipairs(cases) do
      local ok, message = pcall(xmlwrite.render, case.tree)
      assert.is_false(ok, case.problem)
      assert.is_truthy(message:find(case.problem, 1, true), message)
    end
  end)
end)

describe("doctree.build", function()
  local maker = { company = "C", email = "e@h.example", web = "h.example", copyright = " Y" }
  local plugin = { name = "P", description = "D" }

  it("refuses a misspelt field instead of leaving its element empty", function()
    local actions = { templates = { { name = "A", descripton = "typo" } }, extensions = {}, plugin = plugin }
    local ok, message = pcall(doctree.build, actions, maker, { "2", "0", "0", "0" })
    assert.is_false(ok)
    assert.is_truthy(message:find("templates[1]: unknown field 'descripton'", 1, true), message)
  end)

  -- A release's document: the first templates it keeps, its own extension elements in place of others,
  -- and the version its document names.
  local actions = {
    templates = { { name = "A" }, { name = "B" } },
    extensions = { { note = "one" }, { note = "two" } },
    plugin = plugin,
    releases = {
      now = {},
      before = { templates = 1, extensions = { [2] = { note = "its own" } }, version = { "1", "3", "0", "0" } },
      too_many = { templates = 3 },
      no_such_element = { extensions = { [3] = {} } },
      misspelt = { template = 1 },
    },
  }

  local function build(release)
    local root = doctree.build(actions, maker, { "2", "0", "0", "0" }, release)
    local names, notes, version = {}, {}, {}
    for _, node in ipairs(root.children) do
      if node.tag == "Action" then
        names[#names + 1] = node.children[1].text
      else
        for _, part in ipairs(node.children) do
          if part.tag == "Action" then
            notes[#notes + 1] = part.children[3].text
          elseif part.tag:find("^Version") then
            version[#version + 1] = part.text
          end
        end
      end
    end
    return table.concat(names, " "), table.concat(notes, "|"), table.concat(version, ",")
  end

  it("writes each release's document from the same lists", function()
    local cases = {
      { release = nil, names = "A B", notes = "one|two", version = "2,0,0,0" },
      { release = "now", names = "A B", notes = "one|two", version = "2,0,0,0" },
      { release = "before", names = "A", notes = "one|its own", version = "1,3,0,0" },
    }
    for _, case in ipairs(cases) do
      local names, notes, version = build(case.release)
      assert.are.same({ case.names, case.notes, case.version }, { names, notes, version }, tostring(case.release))
    end
  end)

  it("refuses a release it does not know and differences that do not fit the lists", function()
    local cases = {
      { release = "later", problem = "no release later" },
      { release = "too_many", problem = "releases[too_many].templates" },
      { release = "no_such_element", problem = "releases[no_such_element].extensions[3]" },
      { release = "misspelt", problem = "unknown field 'template'" },
    }
    for _, case in ipairs(cases) do
      local ok, message = pcall(build, case.release)
      assert.is_false(ok, case.release)
      assert.is_truthy(message:find(case.problem, 1, true), message)
    end
  end)
end)

describe("docgen.lua", function()
  local lua = assert(os.getenv("RIVIDI_LUA"), "RIVIDI_LUA is not set")
  local docgen = assert(os.getenv("RIVIDI_DOCGEN"), "RIVIDI_DOCGEN is not set")
  local scratch = assert(os.getenv("RIVIDI_SCRATCH"), "RIVIDI_SCRATCH is not set")
  local actions = scratch .. "/minimal_actions.lua"
  local out = scratch .. "/refused.xml"

  setup(function()
    local file = assert(io.open(actions, "wb"))
    file:write('return { templates = {}, extensions = {},',
      ' plugin = { name = "P", description = "D" } }')
    file:close()
  end)

  local function run(maker_args)
    os.remove(out)
    local command = string.format("%q %q %q %q %s 2>/dev/null", lua, docgen, actions, out, maker_args)
    return os.execute(command)
  end

  it("refuses maker values and versions that do not fit the document, writing nothing", function()
    local fields = { "version", "company", "email", "web", "copyright" }
    local good = {
      version = "--version=1,4,0,0",
      company = "--company=Z", email = "--email=a@b.example", web = "--web=www.b.example", copyright = "--copyright= Z",
    }
    local cases = {
      { field = "web", value = "--web=http://www.b.example" },
      { field = "web", value = "--web=www.b.example/path" },
      { field = "company", value = "--company=Z\169" },
      { field = "email", value = "--email=nobody" },
      { field = "copyright", value = "" },
      { field = "version", value = "" },
      { field = "version", value = "--version=1,4,0" },
      { field = "version", value = "--version=1.4.0.0" },
      { field = "version", value = "--version=1,4,0,x" },
    }
    for _, case in ipairs(cases) do
      local args = {}
      for _, field in ipairs(fields) do
        args[#args + 1] = string.format("%q", field == case.field and case.value or good[field])
      end
      assert.are_not.equal(0, run(table.concat(args, " ")), case.value)
      assert.is_nil(io.open(out, "rb"), case.value)
    end
    local good_args = {}
    for _, field in ipairs(fields) do
      good_args[#good_args + 1] = string.format("%q", good[field])
    end
    assert.are.equal(0, run(table.concat(good_args, " ")))
    assert.is_truthy(io.open(out, "rb"))
  end)
end)
