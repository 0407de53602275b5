-- method_table_spec.lua: the method table as the tools read it: well-formed rows, each naming a function that the
-- script attaches where the row says, and host actions that the simulated host offers.
local support = require("support.rividi_state")
local method_table = dofile(support.root .. "/tools/lib/method_table.lua")

local table_of_rows = method_table.read(support.root .. "/script")
local rows = table_of_rows.rows

local ROW_FIELDS = {
  "name", "on", "args", "receiver", "host", "environment", "calls", "dialog", "action", "requires", "lead", "count",
  "order", "variant", "results", "chain", "body", "own_checks", "path", "group", "since",
  "doc", -- the documentation entry, which the tools attach
  -- read by bodies
  "errors", "message", "clears", "kind", "reads_text", "parts", "get", "set", "step", "fn", "with_value", "returns",
  "number", "most",
}
local KNOWN = {}
for _, field in ipairs(ROW_FIELDS) do KNOWN[field] = true end


local function where(row) return (row.group or "") .. ": " .. row.name end

describe("the method table", function()
  it("holds rows of known fields, with named arguments, required ones before the others", function()
    for _, row in ipairs(rows) do
      for field in pairs(row) do assert.is_true(KNOWN[field], where(row) .. ": unknown field " .. field) end
      assert.is_truthy(({ object = 1, page = 1, dialog = 1, ["function"] = 1, global = 1 })[row.on], where(row))
      local optional_seen = false
      for i, spec in ipairs(row.args or {}) do
        assert.is_string(spec.name, where(row) .. " argument " .. i)
        assert.is_string(spec.type, where(row) .. " argument " .. i)
        if spec.required then assert.is_false(optional_seen, where(row) .. ": required after optional") end
        optional_seen = optional_seen or not spec.required
      end
    end
  end)

  it("gives its rows only the fields that rows inherit from their group", function()
    local inherited = {}
    for _, field in ipairs(table_of_rows.schema.GROUP_FIELDS) do inherited[field] = true end
    for _, group in ipairs(table_of_rows.groups) do
      for key in pairs(group) do
        if type(key) ~= "number" and key ~= "group" then assert.is_true(inherited[key], group.group .. ": " .. key) end
      end
    end
  end)

  it("keeps a variant's required arguments those of its row", function()
    for _, row in ipairs(rows) do
      if row.variant then
        local base, variant = row.args or {}, row.variant.args or {}
        for i = 1, math.max(#base, #variant) do
          local a, b = base[i], variant[i]
          assert.are.equal(a ~= nil and a.required or nil, b ~= nil and b.required or nil, where(row) .. " " .. i)
          if a and a.required then assert.are.equal(a.type, b.type, where(row) .. " " .. i) end
        end
      end
    end
  end)

  it("gives no two rows of one receiver the same name", function()
    local seen = {}
    for _, row in ipairs(rows) do
      local key = (row.on == "dialog" and "page" or row.on) .. " " .. (row.path or "") .. " " .. row.name
      assert.is_nil(seen[key], where(row))
      seen[key] = true
    end
  end)

  it("names a function that the script attaches where each row says", function()
    local env = support.new_state()
    for _, row in ipairs(rows) do
      local first, second = support.functions_of(env, row)
      assert.is_function(first, where(row))
      assert.is_function(second, where(row))
    end
  end)

  it("names host actions that the simulated host offers, in the type table that a variant or host names", function()
    local env = support.new_env()
    support.simhost.install(nil, env)
    local table_named = {} -- OBJECT_ constant's name -> its simulated type table
    for _, kind in ipairs(table_of_rows.object_types) do table_named[kind.constant] = env[kind.table] end
    for _, row in ipairs(rows) do
      local fixed = row.host and table_named[row.host] or row.variant and table_named[row.variant.type]
      if row.on == "object" and (fixed or not row.host) then
        local actions = row.requires or (not row.body and row.action ~= false and { row.action or row.name }) or {}
        for _, action in ipairs(actions) do
          local found = false
          for _, t in pairs(table_named) do found = found or type(t[action]) == "function" end
          assert.is_true(found, where(row) .. ": " .. action)
          if fixed then assert.is_function(fixed[action], where(row) .. ": " .. action) end
        end
      end
    end
  end)
end)
