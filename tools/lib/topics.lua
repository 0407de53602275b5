-- topics.lua: the help's topic pages (help/topics/*.lua), read for the help generator and the example tests.
-- A topic file returns { id, title, order, sections = { { heading, paragraphs = { ... }, table = { columns =
-- { ... }, rows = { { ... } } }, example = { objects or project, code, check } }, ... } }; a paragraph is
-- HTML text (inline <code> and <a href="..."> allowed).
local M = {}

-- The topics in their order.
function M.read(topics_dir)
  local topics = {}
  local listing = assert(io.popen("ls '" .. topics_dir .. "' 2>/dev/null"))
  for name in listing:lines() do
    if name:match("%.lua$") then topics[#topics + 1] = dofile(topics_dir .. "/" .. name) end
  end
  listing:close()
  table.sort(topics, function(a, b) return a.order < b.order end)
  return topics
end

return M
