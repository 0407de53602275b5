-- links.lua: every internal link of the help resolves, in the plain HTML pages and in the compiled help file.
-- Usage: lua5.1 tests/help/links.lua DIR       (a folder of pages: index.html and pages/)
--        lua5.1 tests/help/links.lua --chm FILE (Rividi.chm, unpacked with 7z; its search index must be there)
local function fail(message)
  io.stderr:write("links: " .. message .. "\n")
  os.exit(1)
end

local function exists(path)
  local file = io.open(path, "rb")
  if file then file:close() end
  return file ~= nil
end

local function read(path)
  local file = assert(io.open(path, "rb"))
  local text = file:read("*a")
  file:close()
  return text
end

-- The .html files below dir, relative to it.
local function html_files(dir)
  local files = {}
  local listing = assert(io.popen("cd '" .. dir .. "' && find . -name '*.html' | sort"))
  for line in listing:lines() do files[#files + 1] = line:gsub("^%./", "") end
  listing:close()
  return files
end

-- Broken links of the pages below dir, and how many links were followed.
local function check(dir)
  local broken, count = {}, 0
  for _, file in ipairs(html_files(dir)) do
    local folder = file:match("^(.*)/[^/]*$")
    for target in read(dir .. "/" .. file):gmatch('href="([^"]*)"') do
      if not target:match("^%a+:") then
        count = count + 1
        local path = target:gsub("#.*$", "")
        local full = folder and (dir .. "/" .. folder .. "/" .. path) or (dir .. "/" .. path)
        if path ~= "" and not exists(full) then broken[#broken + 1] = file .. " -> " .. target end
      end
    end
  end
  return broken, count
end

local dir = arg[1]
if arg[1] == "--chm" then
  dir = os.tmpname()
  os.remove(dir)
  if os.execute("7z x -y -o'" .. dir .. "' '" .. arg[2] .. "' > /dev/null") ~= 0 then
    fail("7z cannot unpack " .. arg[2])
  end
  if not exists(dir .. "/$FIftiMain") then fail(arg[2] .. " has no full-text search index") end
  if not exists(dir .. "/index.html") then fail(arg[2] .. " has no index.html") end
end
local broken, count = check(dir)
if arg[1] == "--chm" then os.execute("rm -rf '" .. dir .. "'") end
if #broken > 0 then fail(#broken .. " broken links:\n  " .. table.concat(broken, "\n  ")) end
if count == 0 then fail("no links found in " .. tostring(arg[2] or arg[1])) end
print(string.format("links: %d followed, none broken", count))
