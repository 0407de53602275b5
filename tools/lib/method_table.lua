-- method_table.lua: the script's method table as tools and tests read it: the files of script/ that hold data
-- (the object types, the shared messages, the schema and the rows of methods/), run in the order of order.txt
-- with a stub scratch table, without a host.
local M = {}

-- Whether a file of order.txt holds data that can run without a host.
local function is_data(file)
  return file == "object_types.lua" or file == "messages.lua" or file:match("^methods/") ~= nil
end

-- The file names of order.txt, in order.
function M.files(script_dir)
  local files = {}
  for line in io.lines(script_dir .. "/order.txt") do
    local name = line:match("^%s*(%S+)%s*$")
    if name then files[#files + 1] = name end
  end
  return files
end

-- { object_types, messages, groups, rows, schema }: rows are the full rows of every group, in order (schema.rows),
-- each with its documentation entry as `doc` (an empty one where the file has none). With a release ("1.4"),
-- only the rows that release has.
function M.read(script_dir, release)
  local scratch = { on_lock = {}, bodies = {}, method_groups = {}, docs = {} }
  local env = setmetatable({ _RividiBuild = scratch }, { __index = _G })
  for _, file in ipairs(M.files(script_dir)) do
    if is_data(file) then
      local chunk = assert(loadfile(script_dir .. "/" .. file))
      setfenv(chunk, env)
      chunk()
    end
  end
  local rows = {}
  for _, row in ipairs(scratch.schema.rows(scratch.method_groups)) do
    if not release or row.since == nil or release >= row.since then
      local docs = scratch.docs[row.on == "dialog" and "page" or row.on] or {}
      row.doc = docs[row.name] or {}
      rows[#rows + 1] = row
    end
  end
  return { object_types = scratch.object_types, messages = scratch.messages, groups = scratch.method_groups,
    schema = scratch.schema, rows = rows }
end

return M
