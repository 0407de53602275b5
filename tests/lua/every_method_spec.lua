-- every_method_spec.lua: every method of the method table that calls a host action, on a handle of every object
-- type: what the action receives, what the method returns at each chain level, the argument errors for each
-- required position and the availability test. The cases come from the rows, not from a list kept here.
local support = require("support.rividi_state")
local method_table = dofile(support.root .. "/tools/lib/method_table.lua")
local raises_at, P = support.raises_at, support.pack

local read = method_table.read(support.root .. "/script")
local UNSUPPORTED = "This objecttype does not support this function!"

-- One object of every type but the plugin type (a plugin object has no handle), named after its type table.
local kinds, objects = support.every_kind(read.object_types)
local project = { pages = { { name = "P", objects = objects } } }

-- A value of each type for a required position, and one of another type.
local SAMPLE = { number = 3, string = "s", table = { 1 }, boolean = true }
local WRONG = { number = "3", string = 3, table = "t", boolean = 0 }
local GIVES = P(7, 8)

-- The rows whose function forwards to a host action: a type table's, the environment's, or one fixed type's.
local function forwards(row)
  return row.on == "object" and not row.body and row.action ~= false
end

-- The form that applies to a handle of `kind`: the row, or its variant.
local function form_for(env, row, kind)
  local variant = row.variant
  if variant and env[kind.constant] == env[variant.type] then
    return setmetatable({ args = variant.args, results = variant.results or row.results }, { __index = row })
  end
  return row
end

-- The arguments of a call with every required position filled and every optional one left out, and what
-- the action then receives after the lead value.
local function call_of(env, form)
  local args, received = P(), P()
  for i, spec in ipairs(form.args or {}) do
    if spec.required then
      args[i], args.n = SAMPLE[spec.type], i
      received[i] = SAMPLE[spec.type]
    elseif spec.global then
      received[i] = env[spec.global]
    elseif spec.optional then
      received[i] = spec.default
    end
    received.n = i
  end
  return args, received
end

-- Where the action is found: the host table that receives it and whether the object's name comes first.
local function host_table_of(row, kind)
  if row.host == "environment" then return "Page", true end
  if row.host then
    for _, k in ipairs(read.object_types) do
      if k.constant == row.host then return k.table, row.lead ~= false end
    end
  end
  return kind.table, row.lead ~= false
end

local function expected_return(h, level, form)
  local values = P()
  if form.results == "first" then values = P(GIVES[1]) end
  if form.results == nil or form.results == "all" then values = GIVES end
  if level > 0 and form.chain ~= false then return P(h, unpack(values, 1, values.n)) end
  return values
end

describe("every method that calls a host action", function()
  for _, row in ipairs(read.rows) do
    if forwards(row) then
      it(row.name .. " passes the object's name, its arguments and its defaults, and returns its results", function()
        local env, host = support.new_state(project)
        local supported = 0
        for _, kind in ipairs(kinds) do
          local host_table, named = host_table_of(row, kind)
          local action = row.action or row.name
          if type(env[host_table][action]) == "function" then
            supported = supported + 1
            local h = env.Rividi.Create(kind.table .. "1")
            local form = form_for(env, row, kind)
            local args, received = call_of(env, form)
            if named then received = P(h.ObjectName, unpack(received, 1, received.n)) end
            for level = 0, 1 do
              env.Rividi.SetCodeChaining(level)
              host:clear_log()
              host:returns(host_table, action, unpack(GIVES, 1, GIVES.n))
              local returned = P(h[row.name](h, unpack(args, 1, args.n)))
              assert.are.same({ received }, host:calls(host_table, action), kind.table .. " " .. row.name)
              assert.are.same(expected_return(h, level, form), returned, kind.table .. " " .. row.name)
            end
            env.Rividi.SetCodeChaining(0)
          elseif not row.host then
            local h = env.Rividi.Create(kind.table .. "1")
            local args = call_of(env, form_for(env, row, kind))
            raises_at(UNSUPPORTED, function() h[row.name](h, unpack(args, 1, args.n)) end)
          end
        end
        assert.is_true(supported > 0, row.name .. " is supported by no object type")
      end)

      it(row.name .. " raises the argument error of each required position and calls nothing", function()
        local env, host = support.new_state(project)
        for _, kind in ipairs(kinds) do
          local h = env.Rividi.Create(kind.table .. "1")
          local args = call_of(env, form_for(env, row, kind))
          local host_table = host_table_of(row, kind)
          for i, spec in ipairs(row.args or {}) do
            if spec.required then
              local wrong = P(unpack(args, 1, args.n))
              wrong[i] = WRONG[spec.type]
              host:clear_log()
              raises_at("Argument " .. i .. " must be of type " .. spec.type .. "!",
                function() h[row.name](h, unpack(wrong, 1, wrong.n)) end)
              assert.are.same({}, host:calls(host_table, row.action or row.name))
            end
          end
        end
      end)
    end
  end
end)

describe("every object handle method on every object type", function()
  local works_on = dofile(support.root .. "/tools/lib/works_on.lua")
  local type_actions = dofile(support.root .. "/simhost/types.lua")

  -- Arguments that pass the checks of the methods that test their arguments themselves.
  local OWN = { CenterRelative = function(kind) return P(kind.table == "Button" and "Label1" or "Button1") end }

  local function sample_call(row, kind)
    if OWN[row.name] then return OWN[row.name](kind) end
    local args = P()
    for i, spec in ipairs(row.args or {}) do
      if spec.required then args[i], args.n = SAMPLE[spec.type], i end
    end
    return args
  end

  for _, row in ipairs(read.rows) do
    if row.on == "object" then
      it(row.name .. " works on the types the help names and on no other", function()
        local env = support.new_state(project)
        local supported = {}
        for _, name in ipairs(works_on.types(row, read.object_types, type_actions)) do supported[name] = true end
        for _, kind in ipairs(kinds) do
          local h = env.Rividi.Create(kind.table .. "1")
          local args = sample_call(row, kind)
          if supported[kind.table] then
            local ok, err = pcall(h[row.name], h, unpack(args, 1, args.n))
            assert.is_true(ok, kind.table .. ": " .. tostring(err))
          else
            raises_at(UNSUPPORTED, function() h[row.name](h, unpack(args, 1, args.n)) end)
          end
        end
      end)
    end
  end
end)
