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
local type, error, select, pairs, _G = type, error, select, pairs, _G

local MAX_POSITIONS = 6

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
local function default_rule(spec)
  local wanted, also, value, global = spec.type, spec.also, spec.default, spec.global
  return function(given)
    local kind = type(given)
    if kind == wanted or kind == also then return given end
    if global then return _G[global] end
    return value
  end
end

local function fill_defaults(rules, a1, a2, a3, a4, a5, a6)
  local rule = rules[1]
  if rule then a1 = rule(a1) end
  rule = rules[2]
  if rule then a2 = rule(a2) end
  rule = rules[3]
  if rule then a3 = rule(a3) end
  rule = rules[4]
  if rule then a4 = rule(a4) end
  rule = rules[5]
  if rule then a5 = rule(a5) end
  rule = rules[6]
  if rule then a6 = rule(a6) end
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

-- Step 4. The action or body that the call goes to, or false when the handle's type table lacks an action
-- that the row requires. `place` is the environment when the row chose it before its arguments.
local function target_of(form, self, place)
  local host = form.host
  if host == TYPE_TABLE then
    local actions = ObjectTable[self.ObjectType]
    local requires = form.requires
    for i = 1, #requires do
      if type(actions[requires[i]]) ~= "function" then return false end
    end
    return form.body or actions[form.action]
  end
  if host == ENVIRONMENT then return (place or ReturnEnvironment())[form.action] end
  if host == HOST_TABLE then return form.table[form.action] end
  return form.body
end

-- Step 5 for an action: the lead value (the object's name, or the page's) when the row has one, then exactly
-- the row's positions. A body is called by the function itself, so that its errors at level 3 name the line
-- that called the method.
local function call_action(form, action, self, a1, a2, a3, a4, a5, a6)
  if form.order then a1, a2, a3 = reorder(form.order, a1, a2, a3) end
  local lead = form.lead
  if lead then return pass[form.count + 1](action, self[lead], a1, a2, a3, a4, a5, a6) end
  return pass[form.count](action, a1, a2, a3, a4, a5, a6)
end

-- Step 6. The values as they are at a chain level of 0 or below, else the handle first (chained records
-- the first value at level 2); a row that is not chained returns its values as they are at every level.
local function chain_all(form, self, ...)
  if form.chain and ZOBJECT_CODE_CHAINING > 0 then return chained(self, ...) end
  return ...
end

-- The same for rows that return their first value only, or none.
local function chain_first(form, self, first)
  if form.results == "none" then first = nil end
  if form.chain and ZOBJECT_CODE_CHAINING > 0 then
    if first == nil then return chained(self) end
    return chained(self, first)
  end
  if first ~= nil then return first end
end

-- The function of a form whose arguments are fixed positions.
local function fixed_function(base)
  local variant, variant_constant, at_call = base.variant, base.variant_constant, base.variant_at_call
  return function(self, a1, a2, a3, a4, a5, a6)
    local form = base
    -- 1. Receiver: an object handle method reports anything else, unless errors are suppressed.
    if form.checks_receiver and ZOBJECT_SURPRESS_ERRORS ~= true then A(IsObject(self) == false, NOOBJ) end
    local place
    if form.environment_first then place = ReturnEnvironment() end
    -- 2. Arguments: an object handle where an object's name belongs gives its name; required types; the
    -- body's own checks.
    if form.handle_as_name and IsObject(a1) then a1 = a1.ObjectName end
    if form.required > 0 then check_types(form.types, form.required, a1, a2, a3, a4, a5, a6) end
    if form.check then a1, a2, a3, a4 = form.check(self, a1, a2, a3, a4) end
    if variant then
      local value = ObjectTypes[variant_constant]
      if at_call then value = _G[variant_constant] end
      if self.ObjectType == value then form = variant end
    end
    -- 3. Defaults.
    if form.rules then a1, a2, a3, a4, a5, a6 = fill_defaults(form.rules, a1, a2, a3, a4, a5, a6) end
    -- 4. Availability.
    local target = target_of(form, self, place)
    if target == false then FunctionError() end
    -- 5 and 6. Call, and the chained return.
    if form.body then
      if form.results == "all" then return chain_all(form, self, target(self, a1, a2, a3, a4, a5, a6)) end
      return chain_first(form, self, target(self, a1, a2, a3, a4, a5, a6))
    end
    if form.results == "all" then
      return chain_all(form, self, call_action(form, target, self, a1, a2, a3, a4, a5, a6))
    end
    return chain_first(form, self, call_action(form, target, self, a1, a2, a3, a4, a5, a6))
  end
end

-- The function of a form whose last argument is a rest: the same steps over a variable list. Such rows have
-- no defaults and no variants.
local function variadic_function(form)
  return function(self, ...)
    if form.checks_receiver and ZOBJECT_SURPRESS_ERRORS ~= true then A(IsObject(self) == false, NOOBJ) end
    if form.required > 0 then check_list(form.types, form.required, ...) end
    local target = target_of(form, self)
    if target == false then FunctionError() end
    if form.results == "all" then return chain_all(form, self, target(self, ...)) end
    return chain_first(form, self, target(self, ...))
  end
end

-- What the steps of a row need, read once.
local function form_of(row)
  local args, types, rules = row.args or {}, {}, {}
  local required, has_rules, rest = 0, false, false
  for i = 1, #args do
    local spec = args[i]
    if spec.rest then rest = true end
    if spec.required then required, types[i] = i, spec.type end
    if spec.optional then rules[i], has_rules = default_rule(spec), true end
  end
  if row.own_checks then required, has_rules = 0, false end
  local body, check
  if row.body then body, check = Build.bodies[row.body == true and row.name or row.body](row) end
  local form = {
    checks_receiver = row.on == "object" and row.receiver ~= false,
    environment_first = row.host == "environment" and row.environment ~= "after arguments",
    handle_as_name = args[1] ~= nil and args[1].object,
    types = types, required = required, check = check, rules = has_rules and rules, rest = rest,
    count = row.count or #args, order = row.order, lead = row.lead,
    results = row.results or "all", chain = row.chain ~= false,
    action = row.action or row.name, body = body,
  }
  if form.lead == nil and row.on == "object" then form.lead = "ObjectName" end
  if form.lead == false then form.lead = nil end
  if rest then form.count = form.count - 1 end
  if form.count > MAX_POSITIONS then error("frame: " .. row.name .. " takes more than six positions") end
  local host = row.host
  if host == "environment" then
    form.host = ENVIRONMENT
  elseif type(host) == "table" then
    form.host, form.table = HOST_TABLE, host
  elseif host then
    form.host, form.table = HOST_TABLE, ObjectTable[ObjectTypes[host]]
  elseif row.on == "object" then
    local requires = row.requires
    if requires == nil and not body and row.action ~= false then requires = { form.action } end
    if requires and #requires > 0 then form.host, form.requires = TYPE_TABLE, requires end
  end
  return form
end

-- A row with nothing for its steps to do: no receiver test, no arguments to test or fill, no host action,
-- no chaining.
local function has_no_steps(form)
  return not form.checks_receiver and form.required == 0 and not form.rules and not form.check
    and not form.handle_as_name and form.host == nil and not form.chain
end

-- The fields of a variant in place of the row's.
local function with_variant(row, variant)
  local merged = {}
  for k, v in pairs(row) do merged[k] = v end
  for k, v in pairs(variant) do merged[k] = v end
  return merged
end

-- The function that a row describes.
function Build.make_function(row)
  local form = form_of(row)
  if has_no_steps(form) then return form.body end
  if form.rest then return variadic_function(form) end
  local variant = row.variant
  if variant then
    form.variant = form_of(with_variant(row, variant))
    form.variant_constant, form.variant_at_call = variant.type, variant.at_call
  end
  return fixed_function(form)
end
