-- helpgen.lua: writes the sources of Rividi.chm from the script's method table, its documentation and the topic
-- pages, for one release (default the newest): rows and topics of later releases are left out.
-- Usage: lua5.1 helpgen.lua REPOSITORY_ROOT OUT_DIR [RELEASE]
local here = (debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "./")
package.path = here .. "?.lua;" .. here .. "../lib/?.lua;" .. package.path

local method_table = require("method_table")
local topics = require("topics")
local works_on = require("works_on")
local model = require("helpmodel")
local html = require("helphtml")

local root, out_dir, release = arg[1], arg[2], arg[3]
if not root or not out_dir then
  io.stderr:write("usage: helpgen.lua REPOSITORY_ROOT OUT_DIR [RELEASE]\n")
  os.exit(2)
end

local pages = model.pages(method_table.read(root .. "/script", release), topics.read(root .. "/help/topics", release),
  works_on, dofile(root .. "/simhost/types.lua"))
html.write_all(out_dir, pages)
print(("helpgen: %d pages"):format(#pages))
