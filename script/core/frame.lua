-- frame.lua: turns a row of the method table into the function that scripts call. Every function runs the
-- same steps in the same order: receiver, arguments, defaults, availability, call (the host action or the
-- row's body), chained return. A row that leaves every step empty gets its body itself as its function.
--
-- A function takes up to six fixed parameters, so that a call builds no table; a row whose last argument is
-- a `rest` takes a variable list instead. Errors of the steps are raised at level 3 by a helper that the
-- function calls directly, so they name the line that called the method, as A, CheckArgs and FunctionError do.
local Build, Helpers = _RividiBuild, Rividi._Helpers
local A, FunctionError, ReturnEnvironment = Helpers.A, Helpers.FunctionError, Helpers.ReturnEnvironment
local IsObject, NOOBJ, Errors = Rividi.IsObject, Rividi.NOOBJ, Rividi.Errors
local ObjectTable, ObjectTypes = Rividi._Vars.ObjectTable, Rividi._Vars.ObjectTypes
local chained = Build.chained
local type, error, select, pairs, setmetatable, rawget, _G = type, error, select, pairs, setmetatable, rawget, _G

local MAX_POSITIONS = 6
local CHAINS = Build.has(Build.CHAINING) -- a release without result chaining returns every value as it is
local NO_ARGUMENTS = {}

-- Where the called action is found: the handle's type table (testing the actions the row requires first),
-- the place the objects live in now (the shown dialog's actions, else the page's), or one host table.
local TYPE_TABLE, ENVIRONMENT, HOST_TABLE = "type table", "environment", "host table"

-- Step 2. The required leading positions must have their types; the positions after them are not examined.
local TYPE_MESSAGES = { string = Errors.StringError, table = Errors.TableError, boolean = Errors.BoolError }

local function mismatch(types, position)
  return Errors.Format(TYPE_MESSAGES[types[position]] or Errors.NumberError, position)
end

local function check_types(types, count, a1, a2, a3, a4, a5, a6)
  if type(a1) ~= types[1] then error(mismatch(types, 1), 3) end
  if count == 1 then return end
  if type(a2) ~= types[2] then error(mismatch(types, 2), 3) end
  if count == 2 then return end
  if type(a3) ~= types[3] then error(mismatch(types, 3), 3) end
  if count == 3 then return end
  if type(a4) ~= types[4] then error(mismatch(types, 4), 3) end
  if count == 4 then return end
  if type(a5) ~= types[5] then error(mismatch(types, 5), 3) end
  if count == 5 then return end
  if type(a6) ~= types[6] then error(mismatch(types, 6), 3) end
end

local function check_list(types, count, ...)
  for i = 1, count do
    if type((select(i, ...))) ~= types[i] then error(mismatch(types, i), 3) end
  end
end

-- Step 3. An optional position whose value is not of its type (nor of its second type, when it has one) takes
-- its default: a value, nil, or a host global as it is at the call.
local function default_of(spec, given)
  local kind = type(given)
  if kind == spec.type or kind == spec.also then return given end
  local global = spec.global
  if global then return _G[global] end
  return spec.default
end

-- specs: the optional positions' argument specifications, by position.
local function fill_defaults(specs, a1, a2, a3, a4, a5, a6)
  local spec = specs[1]
  if spec then a1 = default_of(spec, a1) end
  spec = specs[2]
  if spec then a2 = default_of(spec, a2) end
  spec = specs[3]
  if spec then a3 = default_of(spec, a3) end
  spec = specs[4]
  if spec then a4 = default_of(spec, a4) end
  spec = specs[5]
  if spec then a5 = default_of(spec, a5) end
  spec = specs[6]
  if spec then a6 = default_of(spec, a6) end
  return a1, a2, a3, a4, a5, a6
end

-- Step 5. Calls that pass exactly n values, so that the host receives as many arguments as the row names.
local pass = {
  [0] = function(f) return f() end,
  function(f, v1) return f(v1) end,
  function(f, v1, v2) return f(v1, v2) end,
  function(f, v1, v2, v3) return f(v1, v2, v3) end,
  function(f, v1, v2, v3, v4) return f(v1, v2, v3, v4) end,
  function(f, v1, v2, v3, v4, v5) return f(v1, v2, v3, v4, v5) end,
  function(f, v1, v2, v3, v4, v5, v6) return f(v1, v2, v3, v4, v5, v6) end,
  function(f, v1, v2, v3, v4, v5, v6, v7) return f(v1, v2, v3, v4, v5, v6, v7) end,
}

Build.pass = pass

-- Bodies of computed methods are makers: maker(row) gives the body, and optionally a check of its arguments.
-- A body that needs nothing of its row is made by as_body.
function Build.as_body(body)
  return function() return body end
end

-- The first three positions in the order the action takes them.
local function reorder(order, a1, a2, a3)
  local given = { a1, a2, a3 }
  return given[order[1]], given[order[2]], given[order[3]]
end

-- Step 6 for values in hand: as they are at a chain level of 0 or below (or for a row that is not chained),
-- else the handle first; chained records the first value at level 2.
local function chain_all(chain, self, ...)
  if chain and ZOBJECT_CODE_CHAINING > 0 then return chained(self, ...) end
  return ...
end

-- The same for rows that return their first value only ("first"), or none ("none").
local function chain_first(chain, results, self, first)
  if results == "none" then first = nil end
  if chain and ZOBJECT_CODE_CHAINING > 0 then
    if first == nil then return chained(self) end
    return chained(self, first)
  end
  if first ~= nil then return first end
end

-- What a row's arguments ask of steps 2 and 3: the types of the required leading positions and their number,
-- the specifications of the optional positions by position (false for none), how many positions the action
-- receives, whether a rest follows them, and whether an object handle may stand for the first (an object's
-- name).
local function arguments_of(row)
  local args = row.args
  if args == nil then return NO_ARGUMENTS, 0, false, row.count or 0, false, false end
  local types, required, rules = NO_ARGUMENTS, 0, false
  if not row.own_checks then
    for i = 1, #args do
      local spec = args[i]
      if spec.required then
        if types == NO_ARGUMENTS then types = {} end
        required, types[i] = i, spec.type
      elseif spec.optional then
        rules = rules or {}
        rules[i] = spec
      end
    end
  end
  local count, last = row.count or #args, args[#args]
  local rest = last ~= nil and last.rest or false
  if rest then count = count - 1 end
  if count > MAX_POSITIONS then error("frame: " .. row.name .. " takes more than six positions") end
  return types, required, rules, count, rest, args[1] ~= nil and args[1].object or false
end

-- Step 4 of a row: where its action is found (TYPE_TABLE, ENVIRONMENT, HOST_TABLE, or nil for a body or no
-- call), the host table, and the actions that the availability test requires when the row names them (else
-- it requires the action it calls).
local function host_of(row, body)
  local host = row.host
  if host == "environment" then return ENVIRONMENT end
  if type(host) == "table" then return HOST_TABLE, host end
  if host then return HOST_TABLE, ObjectTable[ObjectTypes[host]] end
  if row.on ~= "object" then return nil end
  local requires = row.requires
  if requires then
    if #requires > 0 then return TYPE_TABLE, nil, requires end
  elseif not body and row.action ~= false then
    return TYPE_TABLE
  end
  return nil
end

-- The fields of a variant in place of the row's.
local function with_variant(row, variant)
  local merged = setmetatable({}, { __index = row })
  for k, v in pairs(variant) do merged[k] = v end
  return merged
end

-- What a variant changes for the handles of its object type: defaults, action, positions passed, results.
local function variant_of(row, lead)
  local merged = with_variant(row, row.variant)
  local _, _, rules, count = arguments_of(merged)
  return { constant = row.variant.type, at_call = row.variant.at_call, rules = rules,
    action = merged.action or merged.name, invoke = pass[count + (lead and 1 or 0)],
    results = merged.results or "all" }
end

-- Whether a receiver is a page or dialog handle: what a page row's method called with a dot gets is the first
-- argument, or nothing.
local function is_page_handle(self)
  return type(self) == "table" and type(rawget(self, "Name")) == "string" and type(rawget(self, "Type")) == "number"
end

-- The message for a receiver that is not a page or dialog handle, for the rows of their methods.
local function page_receiver_error(row)
  if row.on == "page" or row.on == "dialog" then return row.errors.not_a_handle end
end

-- A receiver the method cannot work with (not a table, or a table whose ObjectType names no type table) is
-- reported whatever ZOBJECT_SURPRESS_ERRORS says: the switch silences the report of step 1, and the method
-- would otherwise stop with Lua's indexing error inside the plugin instead of at the caller's line.
local function unusable_receiver(rare)
  error(rare and rare.page_receiver or NOOBJ, 3)
end

-- The body of a computed method, and the check of its arguments if it has one, from its maker.
local function make_body(row)
  return Build.bodies[row.body == true and row.name or row.body](row)
end

-- What the steps of a row with fixed positions need, found once. The common row (an object handle method
-- that tests its receiver and forwards to its handle's type table, with the object's name first) needs only
-- its arguments, action, positions passed, results and its variant; whatever else a row asks for is kept in
-- `rare`.
local function prepare(row)
  local body, check
  if row.body then body, check = make_body(row) end
  local types, required, rules, count, _, handle_as_name = arguments_of(row)
  local host, host_table, requires = host_of(row, body)
  local lead = row.lead
  if lead == nil and row.on == "object" then lead = "ObjectName" end
  lead = lead or nil
  local action, results = row.action or row.name, row.results or "all"
  local checks_receiver, chain = row.on == "object" and row.receiver ~= false, CHAINS and row.chain ~= false
  local rare
  if host ~= TYPE_TABLE or body or check or requires or row.order or handle_as_name
    or not checks_receiver or not chain or lead ~= "ObjectName" then
    rare = { checks_receiver = checks_receiver, environment_first = host == ENVIRONMENT
      and row.environment ~= "after arguments", handle_as_name = handle_as_name, check = check, host = host,
      host_table = host_table, requires = requires, body = body, order = row.order, lead = lead, chain = chain,
      page_receiver = page_receiver_error(row), uses_self = row.on ~= "object" or lead ~= nil or host == TYPE_TABLE
        or body ~= nil or check ~= nil or chain or row.variant ~= nil }
  end
  return required, types, rare, row.variant and variant_of(row, lead) or false, rules, action,
    pass[count + (lead and 1 or 0)], results
end

-- The function of a row whose arguments are fixed positions. Its steps are written out here, since they run at
-- every method call of a project script. Every registration makes all the plugin's functions while a project
-- calls a few dozen, so what the steps need is found at the first call: the action, the positions passed and
-- the results as upvalues, the rest in `steps`, which holds the row until then. Each upvalue costs every
-- registration an object, each field of `steps` every call a lookup.
local function fixed_function(row)
  local steps, base_action, base_invoke, base_results = row
  return function(self, a1, a2, a3, a4, a5, a6)
    if steps.required == nil then
      local required, types, rare, variant, rules
      required, types, rare, variant, rules, base_action, base_invoke, base_results = prepare(steps)
      steps = { required = required, types = types, rare = rare, variant = variant, rules = rules }
    end
    local required, rare, variant, base_rules = steps.required, steps.rare, steps.variant, steps.rules
    local checks_receiver, host, body, lead, chain = true, TYPE_TABLE, nil, "ObjectName", true
    local rules, action, invoke, results = base_rules, base_action, base_invoke, base_results
    local place
    if rare then
      checks_receiver, host, body, lead, chain = rare.checks_receiver, rare.host, rare.body, rare.lead, rare.chain
      if rare.environment_first then place = ReturnEnvironment() end
    end
    -- 1. Receiver: an object handle method reports anything else, and so does a page or dialog handle method,
    -- unless errors are suppressed. A receiver it cannot work with is reported after the argument checks.
    if checks_receiver and ZOBJECT_SURPRESS_ERRORS ~= true then A(IsObject(self) == false, NOOBJ) end
    if rare and rare.page_receiver and ZOBJECT_SURPRESS_ERRORS ~= true then
      A(not is_page_handle(self), rare.page_receiver)
    end
    -- 2. Arguments: an object handle where an object's name belongs gives its name; the required types; the
    -- body's own checks. Then the variant, for a handle of its object type.
    if rare and rare.handle_as_name and IsObject(a1) then a1 = a1.ObjectName end
    if required > 0 and (required > 1 or type(a1) ~= steps.types[1]) then
      check_types(steps.types, required, a1, a2, a3, a4, a5, a6)
    end
    if type(self) ~= "table" and (rare == nil or rare.uses_self) then unusable_receiver(rare) end
    if rare and rare.check then a1, a2, a3, a4 = rare.check(self, a1, a2, a3, a4) end
    if variant then
      local value = ObjectTypes[variant.constant]
      if variant.at_call then value = _G[variant.constant] end
      if self.ObjectType == value then
        rules, action, invoke, results = variant.rules, variant.action, variant.invoke, variant.results
      end
    end
    -- 3. Defaults.
    if rules then a1, a2, a3, a4, a5, a6 = fill_defaults(rules, a1, a2, a3, a4, a5, a6) end
    -- 4. Availability: the handle's type table must hold every action that the row requires (its own, unless
    -- it names others). Other rows call the environment's action, a host table's, or their body.
    local target = body
    if host == TYPE_TABLE then
      local actions = ObjectTable[self.ObjectType]
      if actions == nil then unusable_receiver(rare) end
      local requires = rare and rare.requires
      if requires then
        for i = 1, #requires do
          if type(actions[requires[i]]) ~= "function" then FunctionError() end
        end
        target = body or actions[action]
      else
        target = actions[action]
        if type(target) ~= "function" then FunctionError() end
      end
    elseif host == ENVIRONMENT then
      target = (place or ReturnEnvironment())[action]
    elseif host == HOST_TABLE then
      target = rare.host_table[action]
    end
    -- 5. Call: a body with the handle and the positions, called from here so that its errors at level 3
    -- name the caller; an action with the lead value (the object's or the page's name) when the row has
    -- one, then exactly the row's positions.
    if body then
      if results == "all" then return chain_all(chain, self, target(self, a1, a2, a3, a4, a5, a6)) end
      return chain_first(chain, results, self, target(self, a1, a2, a3, a4, a5, a6))
    end
    if rare and rare.order then a1, a2, a3 = reorder(rare.order, a1, a2, a3) end
    -- 6. Chained return.
    if results == "all" then
      if chain and ZOBJECT_CODE_CHAINING > 0 then
        if lead then return chained(self, invoke(target, self[lead], a1, a2, a3, a4, a5, a6)) end
        return chained(self, invoke(target, a1, a2, a3, a4, a5, a6))
      end
      if lead then return invoke(target, self[lead], a1, a2, a3, a4, a5, a6) end
      return invoke(target, a1, a2, a3, a4, a5, a6)
    end
    -- What chain_first does, written out: a call to it would cost every GetText and SetText a tenth.
    local first
    if lead then first = invoke(target, self[lead], a1, a2, a3, a4, a5, a6)
    else first = invoke(target, a1, a2, a3, a4, a5, a6) end
    if results == "none" then first = nil end
    if chain and ZOBJECT_CODE_CHAINING > 0 then
      if first == nil then return chained(self) end
      return chained(self, first)
    end
    if first ~= nil then return first end
  end
end

-- The function of a row whose last argument is a rest: the same steps over a variable list. Such rows have
-- a body, and no defaults and no variants.
local function variadic_function(row, body, types, required)
  local host, _, requires = host_of(row, body)
  local checks_receiver, chain, results = row.on == "object" and row.receiver ~= false,
    CHAINS and row.chain ~= false, row.results or "all"
  if not body then error("frame: " .. row.name .. " takes a rest but has no body") end
  return function(self, ...)
    if checks_receiver and ZOBJECT_SURPRESS_ERRORS ~= true then A(IsObject(self) == false, NOOBJ) end
    if required > 0 then check_list(types, required, ...) end
    if type(self) ~= "table" then unusable_receiver() end
    if host == TYPE_TABLE then
      local actions = ObjectTable[self.ObjectType]
      if actions == nil then unusable_receiver() end
      for i = 1, #requires do
        if type(actions[requires[i]]) ~= "function" then FunctionError() end
      end
    end
    if results == "all" then return chain_all(chain, self, body(self, ...)) end
    return chain_first(chain, results, self, body(self, ...))
  end
end

-- The function that a row describes. A row whose body does all the work (no receiver test, no arguments to
-- test or fill, no host action, no chaining) gets its body as its function.
function Build.make_function(row)
  local args = row.args
  local last = args and args[#args]
  local rest = last ~= nil and last.rest
  local chains = CHAINS and row.chain ~= false
  if row.body and (rest or not chains) then
    local body, check = make_body(row)
    local types, required, rules = arguments_of(row)
    if rest then return variadic_function(row, body, types, required) end
    if not check and required == 0 and not rules and not (row.on == "object" and row.receiver ~= false)
      and not page_receiver_error(row) and host_of(row, body) == nil then
      return body
    end
  end
  return fixed_function(row)
end
