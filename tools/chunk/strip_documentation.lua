-- strip_documentation.lua: copies the script's files, in the order of order.txt, with each file cut at its
-- documentation section, so that the compiled chunk carries the code and the rows but not the help texts; and
-- writes release.lua for the release the chunk is built as.
-- Usage: lua5.1 strip_documentation.lua SCRIPT_DIR OUT_DIR [RELEASE]
local MARKER = "-- Documentation"
local RELEASE_FILE = "release.lua"

local script_dir, out_dir, release = arg[1], arg[2], arg[3]
if not script_dir or not out_dir then
  io.stderr:write("usage: strip_documentation.lua SCRIPT_DIR OUT_DIR [RELEASE]\n")
  os.exit(2)
end

-- The release file as the sources have it, with the release replaced.
local function write_release(from, to)
  local text = io.open(from, "rb"):read("*a")
  local replaced, count = text:gsub('_RividiBuild%.release = "[^"]*"', '_RividiBuild.release = "' .. release .. '"')
  assert(count == 1, from .. " does not set the release")
  local file = assert(io.open(to, "wb"))
  assert(file:write(replaced))
  assert(file:close())
end

local function write_cut(from, to)
  local kept = {}
  for line in io.lines(from) do
    if line == MARKER then break end
    kept[#kept + 1] = line
  end
  local file = assert(io.open(to, "wb"))
  assert(file:write(table.concat(kept, "\n"), "\n"))
  assert(file:close())
end

assert(os.execute("mkdir -p '" .. out_dir .. "'") == 0)
for line in io.lines(script_dir .. "/order.txt") do
  local name = line:match("^%s*(%S+)%s*$")
  if name then
    local folder = name:match("^(.*)/[^/]*$")
    if folder then assert(os.execute("mkdir -p '" .. out_dir .. "/" .. folder .. "'") == 0) end
    if name == RELEASE_FILE and release then
      write_release(script_dir .. "/" .. name, out_dir .. "/" .. name)
    else
      write_cut(script_dir .. "/" .. name, out_dir .. "/" .. name)
    end
  end
end
