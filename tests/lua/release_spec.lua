-- release_spec.lua: the script built as the earlier release 1.4: without result chaining, its stacks and the
-- string utilities, and otherwise calling the host as the current release does at chain level 0.
local support = require("support.rividi_state")
local method_table = dofile(support.root .. "/tools/lib/method_table.lua")
local P = support.pack

local read = method_table.read(support.root .. "/script")

-- One object of every type but the plugin type, named after its type table.
local kinds, objects = support.every_kind(read.object_types,
  function(kind) return { Text = "text of " .. kind.table } end)
local project = { pages = { { name = "P", objects = objects } } }

local SAMPLE = { number = 1, string = "s", table = { 1 }, boolean = true }

-- Where a row's function lives in a state (a dialog handle's, for page and dialog rows).
local function function_of(env, row)
  return select(2, support.functions_of(env, row))
end

describe("the script built as release 1.4", function()
  it("has every function and method of the table but those that came with 2.0", function()
    local env = support.new_state(project, nil, nil, "1.4")
    for _, row in ipairs(read.rows) do
      if row.since == "2.0" then
        assert.is_nil(function_of(env, row), row.name)
      else
        assert.is_function(function_of(env, row), row.name)
      end
    end
  end)

  it("sets no chaining globals and no path part codes", function()
    local env = support.new_state(project, nil, nil, "1.4")
    assert.is_true(env.ZOBJECT_SURPRESS_ERRORS)
    for _, name in ipairs({ "ZOBJECT_CODE_CHAINING", "ZOBJECT_STACK_CACHE", "ZOBJECT_CHAINING_NONE",
      "ZOBJECT_CHAINING_BASIC", "ZOBJECT_CHAINING_STACK", "ZOBJECT_FILENAME", "ZOBJECT_EXTENSION",
      "ZOBJECT_DRIVE", "ZOBJECT_FOLDER" }) do
      assert.is_nil(env[name], name)
    end
  end)

  it("makes the same host calls and gives the same values as 2.0 at chain level 0, method by method", function()
    for _, row in ipairs(read.rows) do
      if row.on == "object" and not row.since and not row.own_checks then
        local args = P()
        for i, spec in ipairs(row.args or {}) do
          if spec.required then args[i], args.n = SAMPLE[spec.type], i end
        end
        local outcomes = {}
        for _, release in ipairs({ "2.0", "1.4" }) do
          local env, host = support.new_state(project, nil, nil, release)
          outcomes[release] = {}
          for _, kind in ipairs(kinds) do
            local h = env.Rividi.Create(kind.table .. "1")
            host:clear_log()
            local returned = P(pcall(h[row.name], h, unpack(args, 1, args.n)))
            if type(returned[2]) == "string" then returned[2] = returned[2]:gsub("^[^:]*:%d+: ", "") end
            for i = 2, returned.n do
              if returned[i] == h then returned[i] = "the handle" end
            end
            local calls = {}
            for i, entry in ipairs(host.log) do calls[i] = entry.table .. "." .. entry.action end
            outcomes[release][kind.table] = { returned, calls }
          end
        end
        assert.are.same(outcomes["2.0"], outcomes["1.4"], row.name)
      end
    end
  end)

  it("destroys a handle and centres on another object without any stack", function()
    local env, host = support.new_state(project, nil, nil, "1.4")
    local input, label = env.Rividi.Create("Input1"), env.Rividi.Create("Label1")
    input:CenterRelative(label)
    input:Append("!")
    assert.are.equal("text of Input!", env.Input.GetText("Input1"))
    input:Destroy(true)
    assert.is_false(env.Rividi.IsObject(input))
    assert.is_nil(host:object("Input1"))
  end)
end)
