-- examples.lua: runs every example of the help, those of the functions and methods and those of the topic
-- pages (help/topics/), each in a project of its own that holds the objects it names, and checks what it
-- must do. Failing examples are listed; the exit status is 1 if any.
--
-- Usage: lua5.1 tests/help/examples.lua [--host RIVIDI_HOST --module MODULE] [--release RELEASE] [NAME ...]
--   with --host: through the runner rividi-host and the built module, as the tests run them;
--   without: in this Lua state, against the script's sources (quick, while writing documentation);
--   --release: the examples of that release's help ("1.4"), run in the script built as that release.
--   NAMEs: only the examples of the functions and methods, or the topics (by id), of those names.
local root = debug.getinfo(1, "S").source:match("^@(.-)[/\\]?tests[/\\]help[/\\][^/\\]*$") or "."
if root == "" then root = "." end
local method_table = dofile(root .. "/tools/lib/method_table.lua")

local host_path, module_path, release, wanted = nil, nil, nil, {}
do
  local i = 1
  while arg[i] do
    if arg[i] == "--host" then host_path, i = arg[i + 1], i + 2
    elseif arg[i] == "--module" then module_path, i = arg[i + 1], i + 2
    elseif arg[i] == "--release" then release, i = arg[i + 1], i + 2
    else wanted[arg[i]], i = true, i + 1 end
  end
end

-- The project an example runs in: its own, or one page holding its objects.
local function project_of(example)
  return example.project or { pages = { { name = "Page1", objects = example.objects or {} } } }
end

-- What runs: handles for every object as a project's On Preload would make them, the example, its check.
local function script_of(example)
  local lines = { "Rividi.InitializeAllObjects(0)", example.code }
  if example.check then
    lines[#lines + 1] = "assert(" .. example.check .. ", "
      .. string.format("%q", "the example's check does not hold: " .. example.check) .. ")"
  end
  return table.concat(lines, "\n")
end

-- A Lua table constructor for a value of strings, numbers, booleans and tables.
local function serialize(value)
  if type(value) == "string" then return string.format("%q", value) end
  if type(value) ~= "table" then return tostring(value) end
  local parts = {}
  for k, v in pairs(value) do parts[#parts + 1] = "[" .. serialize(k) .. "] = " .. serialize(v) end
  table.sort(parts)
  return "{ " .. table.concat(parts, ", ") .. " }"
end

local function write(path, text)
  local file = assert(io.open(path, "wb"))
  assert(file:write(text))
  assert(file:close())
end

-- Through the runner: ok, or false and what it printed.
local function run_with_host(example)
  local project, script, out = os.tmpname(), os.tmpname(), os.tmpname()
  write(project, "return " .. serialize(project_of(example)) .. "\n")
  write(script, script_of(example) .. "\n")
  local command = string.format("'%s' --module '%s' --project '%s' '%s' > '%s' 2>&1", host_path, module_path,
    project, script, out)
  local status = os.execute(command)
  local file = io.open(out, "rb")
  local printed = file and file:read("*a") or ""
  if file then file:close() end
  os.remove(project)
  os.remove(script)
  os.remove(out)
  return status == 0, printed
end

-- In this Lua state, against the script's sources.
local function run_in_process(example)
  local support = dofile(root .. "/tests/lua/support/rividi_state.lua")
  local ok, failure = pcall(function()
    local env = support.new_env()
    env.print = function() end
    env.SimHost = support.simhost.install(project_of(example), env)
    support.run_script(env, nil, release)
    local chunk = assert(loadstring(script_of(example), "=example"))
    setfenv(chunk, env)
    chunk()
  end)
  return ok, failure
end

-- Every example: { where, example }.
local function all_examples()
  local list = {}
  for _, row in ipairs(method_table.read(root .. "/script", release).rows) do
    if not next(wanted) or wanted[row.name] then
      for i, example in ipairs(row.doc.examples or {}) do
        list[#list + 1] = { string.format("%s (%s) example %d", row.name, row.on, i), example }
      end
    end
  end
  local topics = dofile(root .. "/tools/lib/topics.lua").read(root .. "/help/topics", release)
  for _, topic in ipairs(topics) do
    if not next(wanted) or wanted[topic.id] then
      for i, section in ipairs(topic.sections) do
        if section.example then list[#list + 1] = { topic.id .. " section " .. i, section.example } end
      end
    end
  end
  return list
end

local failures, count = {}, 0
for _, case in ipairs(all_examples()) do
  local where, example = case[1], case[2]
  count = count + 1
  local ok, output
  if host_path then ok, output = run_with_host(example) else ok, output = run_in_process(example) end
  if not ok then
    failures[#failures + 1] = string.format("%s:\n%s\n-- output:\n%s", where, script_of(example), tostring(output))
  end
end
for _, failure in ipairs(failures) do print(failure .. "\n") end
print(string.format("examples: %d run, %d failed", count, #failures))
os.exit(#failures == 0 and 0 or 1)
