-- The action description document as a tree, for its tests: reading, parsing, the one layout it may have,
-- and small queries over the tree.

local lxp = require("lxp")

local tree = {}

function tree.read_bytes(path)
  local file = assert(io.open(path, "rb"))
  local bytes = file:read("*a")
  file:close()
  return bytes
end

-- Expat hands out UTF-8; the document is single-byte, so fold it back.
function tree.latin1(text)
  return (text:gsub("[\194\195][\128-\191]", function(pair)
    return string.char((pair:byte(1) - 192) * 64 + pair:byte(2) - 128)
  end))
end

-- Parses into nodes { tag, children, text }. The document has no declaration; its one byte above 0x7F
-- is the same in Windows-1252 and ISO-8859-1, which expat knows.
function tree.parse(bytes)
  local root = { children = {} }
  local open = { root }
  local parser = lxp.new({
    StartElement = function(_, tag, attributes)
      assert(next(attributes) == nil, "attributes on <" .. tag .. ">")
      local node = { tag = tag, children = {}, text = "" }
      table.insert(open[#open].children, node)
      open[#open + 1] = node
    end,
    EndElement = function()
      open[#open] = nil
    end,
    CharacterData = function(_, text)
      open[#open].text = open[#open].text .. tree.latin1(text)
    end,
  })
  assert(parser:parse('<?xml version="1.0" encoding="ISO-8859-1"?>'))
  local ok, message, line = parser:parse(bytes)
  assert(ok, string.format("XML error at line %s: %s", tostring(line), tostring(message)))
  assert(parser:parse())
  parser:close()
  return root.children[1]
end

-- The one layout the document may have: no indentation, containers' tags on lines of their own, each
-- text element on one line, running on over further lines where its text breaks, empty ones as <X></X>.
function tree.canonical(node, lines)
  lines = lines or {}
  if #node.children > 0 then
    lines[#lines + 1] = "<" .. node.tag .. ">"
    for _, child in ipairs(node.children) do
      tree.canonical(child, lines)
    end
    lines[#lines + 1] = "</" .. node.tag .. ">"
  else
    lines[#lines + 1] = "<" .. node.tag .. ">" .. node.text:gsub("\n", "\r\n") .. "</" .. node.tag .. ">"
  end
  return lines
end

function tree.child_tags(node)
  local tags = {}
  for i, child in ipairs(node.children) do
    tags[i] = child.tag
  end
  return table.concat(tags, " ")
end

function tree.child(node, tag)
  for _, candidate in ipairs(node.children) do
    if candidate.tag == tag then
      return candidate
    end
  end
end

function tree.count_of(text, plain)
  local count, position = 0, 1
  while true do
    local found = text:find(plain, position, true)
    if not found then
      return count
    end
    count, position = count + 1, found + #plain
  end
end

function tree.split_constraints(text)
  local names = {}
  for name in text:gmatch("([^,]+),") do
    names[#names + 1] = name
  end
  return names
end

return tree
