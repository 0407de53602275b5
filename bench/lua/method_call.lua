-- method_call.lua: handle method calls against hand-written wrappers that make the same checks and the same
-- host call, at chain levels 0, 1 and 2, and a property write against the direct GetProperties/SetProperties
-- pair; all on the simulated host with its call log off, so that the host's own work is small.
-- Usage: lua5.1 bench/lua/method_call.lua [repository root]
local root = (arg and arg[1] or "."):gsub("[/\\]$", "")

local simhost = dofile(root .. "/simhost/init.lua")

-- A fresh environment with the host installed and the object model script run in it.
local function new_state()
  local env = {}
  for k, v in pairs(_G) do env[k] = v end
  env._G = env
  local host = simhost.install(nil, env)
  for file in io.lines(root .. "/script/order.txt") do
    if file:match("%S") then
      local chunk = assert(loadfile(root .. "/script/" .. file:match("^%s*(.-)%s*$")))
      setfenv(chunk, env)
      chunk()
    end
  end
  host:set_logging(false)
  return env, host
end

local env = new_state()
local R = env.Rividi

-- The wrappers a careful author would write for one object type's handle: receiver check while errors are not
-- suppressed, argument checks, the availability test, the host call, and the chained return of the level.
local wrappers = assert(loadstring([[
local R, ObjectTable, RICHTEXT = ...
local IsObject, NOOBJ, Count = R.IsObject, R.NOOBJ, Table.Count
local type, error, pcall = type, error, pcall
local UNSUPPORTED = "This objecttype does not support this function!"

local function record(name, first)
  local stack = ZOBJECT_STACK_CACHE[name]
  if not stack then
    stack = {}
    ZOBJECT_STACK_CACHE[name] = stack
  end
  if first == nil or first == false then first = "" end
  stack[Count(stack) + 1] = first
end

local function receiver(self)
  if ZOBJECT_SURPRESS_ERRORS ~= true and not IsObject(self) then error(NOOBJ, 3) end
end

local function action_of(self, name)
  local action = ObjectTable[self.ObjectType][name]
  if type(action) ~= "function" then error(UNSUPPORTED, 3) end
  return action
end

local function chained(self, first, has_first)
  local level = ZOBJECT_CODE_CHAINING
  if level > 0 then
    if level == 2 then record(self.ObjectName, first) end
    if has_first then return self, first end
    return self
  end
  if has_first then return first end
end

local w = {}

function w.GetText(self, rich)
  receiver(self)
  local action = action_of(self, "GetText")
  local text
  if self.ObjectType == RICHTEXT then
    if type(rich) ~= "boolean" then rich = true end
    text = action(self.ObjectName, rich)
  else
    text = action(self.ObjectName)
  end
  return chained(self, text, true)
end

function w.SetText(self, text, rich)
  receiver(self)
  if type(text) ~= "string" then error("Argument 1 must be of type string!", 2) end
  local action = action_of(self, "SetText")
  if self.ObjectType == RICHTEXT then
    if type(rich) ~= "boolean" then rich = true end
    action(self.ObjectName, text, rich)
  else
    action(self.ObjectName, text)
  end
  return chained(self)
end

function w.SetVisible(self, visible)
  receiver(self)
  if type(visible) ~= "boolean" then error("Argument 1 must be of type boolean!", 2) end
  action_of(self, "SetVisible")(self.ObjectName, visible)
  return chained(self)
end

function w.GetProperties(self)
  receiver(self)
  return chained(self, action_of(self, "GetProperties")(self.ObjectName), true)
end

function w.SetProperties(self, properties)
  receiver(self)
  if type(properties) ~= "table" then error("Argument 1 must be of type table!", 2) end
  action_of(self, "SetProperties")(self.ObjectName, properties)
  return chained(self)
end

local function append(self, text, delimiter, flag)
  self:SetText(self:GetText(flag) .. delimiter .. text, flag)
end

function w.Append(self, text, delimiter)
  receiver(self)
  if type(text) ~= "string" then error("Argument 1 must be of type string!", 2) end
  if type(delimiter) ~= "string" then delimiter = self.DefaultAppendDelimiter end
  local flag
  if self.ObjectType == RICHTEXT then flag = false end
  action_of(self, "SetText")
  local level = ZOBJECT_CODE_CHAINING
  ZOBJECT_CODE_CHAINING = 0
  local ok, failure = pcall(append, self, text, delimiter, flag)
  ZOBJECT_CODE_CHAINING = level
  if not ok then error(failure, 0) end
  return chained(self)
end

return w
]], "=wrappers"))
setfenv(wrappers, env)
-- The host's type tables by type constant, as a script would list them.
local object_table = {}
for _, kind in ipairs(dofile(root .. "/tools/lib/method_table.lua").read(root .. "/script").object_types) do
  object_table[env[kind.constant]] = env[kind.table]
end
local w = wrappers(R, object_table, env.OBJECT_RICHTEXT)

local h = R.Create("Input1")
local Input = env.Input
local properties = { Text = "x" }

local ROUNDS, BATCHES, BATCH = 7, 40, 1000

-- Each method through the handle, then through its wrapper; Append's text is emptied every 50 calls.
local cases = {
  { "GetText", function(n) for _ = 1, n do h:GetText() end end, function(n) for _ = 1, n do w.GetText(h) end end },
  { "SetText", function(n) for _ = 1, n do h:SetText("x") end end,
    function(n) for _ = 1, n do w.SetText(h, "x") end end },
  { "SetVisible", function(n) for _ = 1, n do h:SetVisible(true) end end,
    function(n) for _ = 1, n do w.SetVisible(h, true) end end },
  { "GetProperties", function(n) for _ = 1, n do h:GetProperties() end end,
    function(n) for _ = 1, n do w.GetProperties(h) end end },
  { "SetProperties", function(n) for _ = 1, n do h:SetProperties(properties) end end,
    function(n) for _ = 1, n do w.SetProperties(h, properties) end end },
  { "Append", function(n)
      for i = 1, n do
        if i % 50 == 0 then Input.SetText("Input1", "") end
        h:Append("x")
      end
    end, function(n)
      for i = 1, n do
        if i % 50 == 0 then Input.SetText("Input1", "") end
        w.Append(h, "x")
      end
    end },
}

-- Seconds for BATCHES * BATCH calls; stacks are emptied after every batch, so that level 2 never grows them far.
local function time_calls(loop)
  collectgarbage()
  local start = os.clock()
  for _ = 1, BATCHES do
    loop(BATCH)
    R.ClearStackCache()
  end
  return os.clock() - start
end

-- Nanoseconds per call of each loop, best of the rounds; every round times every loop once.
local function best_times(loops)
  local best = {}
  for _ = 1, ROUNDS do
    for i, loop in ipairs(loops) do
      local t = time_calls(loop)
      if not best[i] or t < best[i] then best[i] = t end
    end
  end
  for i, t in ipairs(best) do best[i] = t / (BATCHES * BATCH) * 1e9 end
  return best
end

-- Bytes allocated per call, with the collector stopped.
local function bytes_per_call(loop)
  R.ClearStackCache()
  collectgarbage()
  collectgarbage("stop")
  local before = collectgarbage("count")
  loop(BATCH)
  local after = collectgarbage("count")
  collectgarbage("restart")
  R.ClearStackCache()
  return (after - before) * 1024 / BATCH
end

print(string.format("Handle methods against hand-written wrappers (%s, simulated host without its call log, "
  .. "best of %d rounds of %d calls)", _VERSION, ROUNDS, BATCHES * BATCH))
print(string.format("  %-14s %5s %9s %9s %7s %9s %9s %9s", "method", "level", "handle ns", "wrapper", "ratio",
  "x level 0", "bytes", "wrapper B"))
local level_zero_ns = {}
for level = 0, 2 do
  R.SetCodeChaining(level)
  local loops = {}
  for _, case in ipairs(cases) do
    loops[#loops + 1] = case[2]
    loops[#loops + 1] = case[3]
  end
  local ns = best_times(loops)
  for i, case in ipairs(cases) do
    local through, wrapped = ns[2 * i - 1], ns[2 * i]
    if level == 0 then level_zero_ns[i] = through end
    print(string.format("  %-14s %5d %9.0f %9.0f %7.2f %9.2f %9.0f %9.0f", case[1], level, through, wrapped,
      through / wrapped, through / level_zero_ns[i], bytes_per_call(case[2]), bytes_per_call(case[3])))
  end
end
R.SetCodeChaining(0)

-- A property write through the handle's Properties view, against the pair a script would write instead.
local writes = {
  function(n) for _ = 1, n do h.Properties.Text = "x" end end,
  function(n)
    for _ = 1, n do
      local p = Input.GetProperties("Input1")
      p.Text = "x"
      Input.SetProperties("Input1", p)
    end
  end,
}
local ns = best_times(writes)
print(string.format("  %-31s %9.0f ns, %9.0f ns for the pair: %.2f x, %.0f bytes against %.0f",
  "h.Properties.Text = \"x\"", ns[1], ns[2], ns[1] / ns[2], bytes_per_call(writes[1]), bytes_per_call(writes[2])))
