-- strip_documentation.lua: copies the script's files, in the order of order.txt, with each file cut at its
-- documentation section, so that the compiled chunk carries the code and the rows but not the help texts.
-- Usage: lua5.1 strip_documentation.lua SCRIPT_DIR OUT_DIR
local MARKER = "-- Documentation"

local script_dir, out_dir = arg[1], arg[2]
if not script_dir or not out_dir then
  io.stderr:write("usage: strip_documentation.lua SCRIPT_DIR OUT_DIR\n")
  os.exit(2)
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

for line in io.lines(script_dir .. "/order.txt") do
  local name = line:match("^%s*(%S+)%s*$")
  if name then
    local folder = name:match("^(.*)/[^/]*$")
    if folder then assert(os.execute("mkdir -p '" .. out_dir .. "/" .. folder .. "'") == 0) end
    write_cut(script_dir .. "/" .. name, out_dir .. "/" .. name)
  end
end
