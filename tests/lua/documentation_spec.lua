-- documentation_spec.lua: every function and method of the method table is documented for the help: a summary,
-- the meaning of every argument, what it gives back, and at least one example with a check; so is every topic.
local support = require("support.rividi_state")
local method_table = dofile(support.root .. "/tools/lib/method_table.lua")
local topics = dofile(support.root .. "/tools/lib/topics.lua")

local INTERNAL = { "_RividiBuild", "method table", "Object1" }

local function mentions_internal(text)
  for _, word in ipairs(INTERNAL) do
    if text:find(word, 1, true) then return word end
  end
end

describe("the documentation", function()
  for _, row in ipairs(method_table.read(support.root .. "/script").rows) do
    it("of " .. row.on .. " " .. row.name .. " is complete", function()
      local doc, where = row.doc, row.on .. " " .. row.name
      assert.is_string(doc.summary, where .. ": summary")
      assert.is_string(doc.result, where .. ": result")
      for _, spec in ipairs(row.args or {}) do
        assert.is_string((doc.args or {})[spec.name], where .. ": meaning of " .. spec.name)
      end
      for _, spec in ipairs(row.variant and row.variant.args or {}) do
        assert.is_string((doc.args or {})[spec.name], where .. ": meaning of " .. spec.name)
      end
      assert.is_true(#(doc.examples or {}) > 0, where .. ": an example")
      for i, example in ipairs(doc.examples) do
        assert.is_string(example.code, where .. ": code of example " .. i)
        assert.is_string(example.check, where .. ": check of example " .. i)
        assert.is_nil(mentions_internal(example.code .. doc.summary), where .. ": an internal name")
      end
    end)
  end

  for _, topic in ipairs(topics.read(support.root .. "/help/topics")) do
    it("topic " .. topic.id .. " has examples with checks", function()
      local examples = 0
      for _, section in ipairs(topic.sections) do
        if section.example then
          examples = examples + 1
          assert.is_string(section.example.check, topic.id)
        end
      end
      assert.is_true(examples > 0, topic.id)
    end)
  end
end)
