-- hostile_calls_spec.lua: every function and method of the method table called as a careless or hostile script
-- would call it: on a handle of every object type and on the wrong receivers, with each argument replaced by
-- values of every type, with none and with too many, with very long texts and with names that hold quotes,
-- backslashes, NUL bytes and line breaks, with errors suppressed and not. Every call either works or raises one
-- of the plugin's own messages at the calling line; a call that raises leaves the host as it was, one that works
-- changes only what it names; and afterwards a fresh handle still works. The cases come from the rows, for each
-- release the sources build.
local support = require("support.rividi_state")
local method_table = dofile(support.root .. "/tools/lib/method_table.lua")
local works_on = dofile(support.root .. "/tools/lib/works_on.lua")
local type_actions = dofile(support.root .. "/simhost/types.lua")
local copy = dofile(support.root .. "/simhost/objects.lua").copy
local P = support.pack
-- Busted reads a spec's globals through a table of its own; the loops below run a hundred thousand calls.
local type, pairs, ipairs, unpack, rawget, rawequal, pcall, tostring = type, pairs, ipairs, unpack, rawget, rawequal,
  pcall, tostring

local RELEASES = { "2.0", "1.4" }
local read = method_table.read(support.root .. "/script")
local MOST_REPORTED = 12 -- failures listed per row

-- Every call is made on this line, so that every message must name it.
local function call(f, args) return P(f(unpack(args, 1, args.n))) end
local CALL_INFO = debug.getinfo(call, "S")
local CALL_AT = CALL_INFO.short_src .. ":" .. CALL_INFO.linedefined .. ": "

-- One object of every type but the plugin type on the page, named after its type table; a witness that no case
-- names, for the fresh handle at the end; a dialog with an object of its own.
local kinds, objects = support.every_kind(read.object_types)
objects[#objects + 1] = { name = "Witness", type = "Input" }
local project = { pages = { { name = "Main", objects = objects } },
  dialogs = { { name = "Settings", objects = { { name = "DialogInput", type = "Input" } } } } }

local LONG = string.rep("x", 100000)
local SAMPLE = { number = 3, string = "s", table = { 1 }, boolean = true }

-- The values put in each position in turn: one of every type, numbers at the edges, texts that are long,
-- empty, or hold a quote, a backslash, a NUL byte or a line break, a real object's name, and handles.
local function hostile_values(handle, page)
  return P(nil, 0, -1, 2 ^ 53, math.huge, 0 / 0, "", LONG, 'a"b', "a\\b", "a\0b", "a\r\nb", "Input1", {}, true, false,
    print, handle, page)
end

-- The plugin's own messages, the shared ones and every row's, as patterns: "%s", "%d" and "..." stand for what
-- the message fills in.
local OWN_MESSAGES = {}
do
  local shared = read.messages
  local messages = { shared.not_a_handle, shared.unsupported }
  for _, text in pairs(shared.wrong_type) do messages[#messages + 1] = text end
  for _, row in ipairs(read.rows) do
    for _, text in pairs(row.errors or {}) do messages[#messages + 1] = text end
  end
  for i, text in ipairs(messages) do
    local pattern = text:gsub("[%^%$%(%)%.%[%]%*%+%-%?%%]", "%%%0")
    pattern = pattern:gsub("%%%%[sd]", ".-"):gsub("%%%.%%%.%%%.", ".-")
    OWN_MESSAGES[i] = "^" .. pattern .. "$"
  end
end

local function is_own(message)
  for _, pattern in ipairs(OWN_MESSAGES) do
    if message:find(pattern) then return true end
  end
  return false
end

-- Deep equality that takes NaN for itself.
local function same(a, b)
  if a == b or (a ~= a and b ~= b) then return true end
  if type(a) ~= "table" or type(b) ~= "table" then return false end
  for k, v in pairs(a) do
    if not same(v, b[k]) then return false end
  end
  for k in pairs(b) do
    if a[k] == nil then return false end
  end
  return true
end

-- What differs between two states of the host, as paths: { "pages", "Main", "objects", "Input1" } for an
-- object, script or z-order entry, { "pages", "Main", "timer" } for any other field of a page or dialog, and
-- { "slept" } for any other field of the host.
local NAMED = { objects = true, scripts = true, zorder = true }
local function changes(before, after)
  local found = {}
  local function compare(a, b, path, depth)
    if same(a, b) then return end
    local keyed = depth == 1 or depth == 2 or (depth == 3 and NAMED[path[3]])
    if not keyed or type(a) ~= "table" or type(b) ~= "table" then
      found[#found + 1] = path
      return
    end
    local keys = {}
    for k in pairs(a) do keys[k] = true end
    for k in pairs(b) do keys[k] = true end
    for k in pairs(keys) do
      local sub = { unpack(path) }
      sub[#sub + 1] = k
      compare(a[k], b[k], sub, depth + 1)
    end
  end
  for k in pairs(after) do
    if k == "pages" or k == "dialogs" then compare(before[k], after[k], { k }, 1)
    elseif not same(before[k], after[k]) then found[#found + 1] = { k } end
  end
  return found
end

-- The objects a call names: its receiver's and those of its arguments (names, or handles standing for them).
local function names_of(env, args)
  local names = {}
  for i = 1, args.n do
    local value = args[i]
    if type(value) == "string" then names[value] = true end
    if type(value) == "table" and env.Rividi.IsObject(value) then names[value.ObjectName] = true end
    if i == 1 and type(value) == "table" and type(rawget(value, "ObjectName")) == "string" then
      names[value.ObjectName] = true
    end
  end
  return names
end

-- Whether a call of `row` that worked may have made a change at `path`: an object's own entries when the call
-- names it; for page and dialog methods and plain functions anything in the place they act on; the focus for
-- the method that sets it; the time slept for fades; window properties for their helpers; the shown dialog for
-- Close. Objects are added and removed only by calls that may change them.
local function allowed(row, path, names, place, focus)
  local top = path[1]
  if top == "pages" or top == "dialogs" then
    local acts_on_place = row.on ~= "object" and path[2] == place
    if #path == 4 then return names[path[4]] == true or acts_on_place end
    if path[3] == "order" then return acts_on_place or row.name == "Destroy" end
    if path[3] == "focus" then return acts_on_place or names[focus] == true end
    return acts_on_place
  end
  if top == "slept" then return row.on == "object" end
  if top == "window_props" then return row.path == "_Helpers" end
  if top == "shown_dialog" then return row.name == "Close" end
  return false
end

-- The number of arguments in a parameter string of DLL.CallFunction, each a text in double quotes or a bare
-- value without quotes or commas, separated by commas; nil for a string that is not such a list.
local function native_argument_count(parameters)
  local count, at = 0, 1
  while true do
    local stop = parameters:match('^"[^"]*"()', at) or parameters:match('^[^,"]*()', at)
    count = count + 1
    if stop > #parameters then return count end
    if parameters:sub(stop, stop) ~= "," then return nil end
    at = stop + 1
  end
end

-- The native calls a call made whose argument list is not the one its function takes: window handle and name,
-- and the value for SetProp.
local function bad_native_calls(row, log)
  local bad = {}
  for _, entry in ipairs(log) do
    if entry.table == "DLL" and entry.action == "CallFunction" then
      local parameters = entry.args[3]
      local expected = row.with_value and 3 or 2
      if type(parameters) ~= "string" or native_argument_count(parameters) ~= expected then
        bad[#bad + 1] = tostring(parameters)
      end
    end
  end
  return bad
end

local function describe_value(value)
  if type(value) == "string" then
    if #value > 40 then return ("a text of %d characters"):format(#value) end
    return ("%q"):format(value)
  end
  return tostring(value)
end

-- A row's targets: { label, receiver (nil for a function), fn, full (every argument case), dialog (shown) }.
local function targets_of(env, row)
  local R = env.Rividi
  local fn, on_dialog = support.functions_of(env, row) -- the same function but for page rows
  local targets = {}
  if row.on == "object" then
    local supported = {}
    for _, name in ipairs(works_on.types(row, read.object_types, type_actions)) do supported[name] = true end
    for _, kind in ipairs(kinds) do
      targets[#targets + 1] = { label = kind.table, receiver = R.Create(kind.table .. "1"), fn = fn,
        full = supported[kind.table] }
    end
  elseif row.on == "page" or row.on == "dialog" then
    if row.on == "page" then
      targets[#targets + 1] = { label = "page", receiver = R.GetPageHandle(), fn = fn, full = true }
    end
    targets[#targets + 1] = { label = "dialog", dialog = true, fn = on_dialog, full = true }
  else
    targets[#targets + 1] = { label = "function", fn = fn, full = true }
  end
  return targets
end

-- The arguments of a plain call: a value of its type in every position.
local function plain_arguments(row)
  local args = P()
  for i, spec in ipairs(row.args or {}) do
    if not spec.rest then args[i], args.n = SAMPLE[spec.type] or "s", i end
  end
  return args
end

-- The calls of one target as { what, args }, the receiver (if any) first.
local function cases_of(row, target, extras)
  local base = plain_arguments(row)
  local with_receiver = target.label ~= "function"
  local function list(receiver, args)
    if not with_receiver then return args end
    return P(receiver, unpack(args, 1, args.n))
  end
  local cases = {}
  local function add(what, receiver, args) cases[#cases + 1] = { what = what, args = list(receiver, args) } end
  local self = target.receiver
  add("with plain arguments", self, base)
  add("with no arguments", self, P())
  add("with three arguments too many", self, P(unpack(base, 1, base.n), "x", 1, {}))
  if with_receiver and target.first then
    for _, receiver in ipairs(extras.receivers) do add("on " .. receiver[1], receiver[2], base) end
  end
  if not with_receiver then add("called with a colon on Rividi", nil, P(extras.rividi, unpack(base, 1, base.n))) end
  if target.full then
    local values = extras.values
    for position = 1, base.n + 1 do
      for k = 1, values.n do
        local args = P(unpack(base, 1, base.n))
        args[position] = values[k]
        args.n = math.max(args.n, position)
        add("with argument " .. position .. " = " .. describe_value(values[k]), self, args)
      end
    end
  end
  return cases
end

-- Runs every case of a row in a fresh state of a release; returns the failures found.
local function run_row(row, release)
  local env, host = support.new_state(project, nil, nil, release)
  local R = env.Rividi
  local object_handle, page_handle = R.Create("Input1"), R.GetPageHandle()
  local destroyed = R.Create("Button1")
  destroyed:Destroy()
  local extras = {
    values = hostile_values(object_handle, page_handle),
    rividi = R,
    receivers = { { "nil", nil }, { "a number", 3 }, { "a text", "Input1" }, { "a plain table", {} },
      { "a destroyed handle", destroyed },
      row.on == "object" and { "a page handle", page_handle } or { "an object handle", object_handle } },
  }
  local witness = copy(host:object("Witness", "Main"))
  local failures = {}
  local function fail(target, switch, case, problem)
    if #failures < MOST_REPORTED then
      failures[#failures + 1] = ("%s, switch %s, %s: %s"):format(target.label, tostring(switch), case.what, problem)
    end
  end

  -- The host as it was before the next call. Only host actions change the host, so a call that made none
  -- leaves it as it is, and only a call that made some is compared with it.
  local snapshot = copy(host.state)
  local targets = targets_of(env, row)
  targets[1].first = true
  for _, target in ipairs(targets) do
    for _, switch in ipairs({ false, true }) do
      if target.dialog then
        host:show_dialog("Settings")
        target.receiver = R.GetDialogHandle()
        snapshot = copy(host.state)
      end
      for _, case in ipairs(cases_of(row, target, extras)) do
        env.ZOBJECT_SURPRESS_ERRORS = switch
        local place, focus_before = host:place().name, host:place().focus
        host:clear_log()
        local outcome = P(pcall(call, target.fn, case.args))
        local found = {}
        if #host.log > 0 then
          found = changes(snapshot, host.state)
          if #found > 0 then snapshot = copy(host.state) end
        end
        if not outcome[1] then
          local message = outcome[2]
          if type(message) ~= "string" or message:sub(1, #CALL_AT) ~= CALL_AT then
            fail(target, switch, case, "raised elsewhere than at the calling line: " .. tostring(message))
          elseif not is_own(message:sub(#CALL_AT + 1)) then
            fail(target, switch, case, "raised a message that is not the plugin's: " .. message)
          elseif #found > 0 then
            fail(target, switch, case, "raised after changing " .. table.concat(found[1], "."))
          end
        else
          local names = names_of(env, case.args)
          local focus = host:place() and host:place().focus
          for _, path in ipairs(found) do
            if not allowed(row, path, names, place, focus ~= focus_before and focus) then
              fail(target, switch, case, "changed " .. table.concat(path, "."))
            end
          end
        end
        for _, parameters in ipairs(bad_native_calls(row, host.log)) do
          fail(target, switch, case, "called DLL.CallFunction with the parameters " .. parameters)
        end
        if not rawequal(env.Rividi, R) then fail(target, switch, case, "replaced Rividi") end
      end
      if host.state.shown_dialog then
        host:close_dialog()
        snapshot = copy(host.state)
      end
    end
  end

  -- Afterwards the object that no case named is as it was, and a fresh handle for it works.
  env.ZOBJECT_SURPRESS_ERRORS = false
  if not same(witness, host:object("Witness", "Main")) then failures[#failures + 1] = "the witness changed" end
  local fresh = R.Create("Witness")
  fresh:SetText("fresh")
  if host:object("Witness", "Main").props.Text ~= "fresh" then failures[#failures + 1] = "a fresh handle fails" end
  if pcall(function() env.Rividi.Create = nil end) then failures[#failures + 1] = "Rividi is no longer locked" end
  return failures
end

for _, release in ipairs(RELEASES) do
  describe("every function and method of release " .. release .. " called with hostile arguments", function()
    for _, row in ipairs(method_table.read(support.root .. "/script", release).rows) do
      local where = row.on == "function" and "Rividi." .. (row.path and row.path .. "." or "")
        or row.on .. " method "
      it(where .. row.name .. " works or raises its own message at the calling line, and changes only what it names",
        function()
          assert.are.same({}, run_row(row, release))
        end)
    end
  end)
end
