-- topics.lua: the help's topic pages (help/topics/*.lua), read for the help generator and the example tests.
-- A topic file returns { id, title, order, since (the release it came with, if not the first; sections may say
-- so too), index (names
-- the help's index points to it), sections = { { heading, paragraphs = { ... }, table = { columns =
-- { ... }, rows = { { ... } } }, example = { objects or project, code, check } }, ... } }; a paragraph is
-- HTML text (inline <code> and <a href="..."> allowed).
local M = {}

local function has(release, since)
  return not release or since == nil or release >= since
end

-- The topics in their order; with a release ("1.4"), those that release has, with the sections it has.
function M.read(topics_dir, release)
  local topics = {}
  local listing = assert(io.popen("ls '" .. topics_dir .. "' 2>/dev/null"))
  for name in listing:lines() do
    if name:match("%.lua$") then
      local topic = dofile(topics_dir .. "/" .. name)
      if has(release, topic.since) then
        local sections = {}
        for _, section in ipairs(topic.sections) do
          if has(release, section.since) then sections[#sections + 1] = section end
        end
        topic.sections = sections
        topics[#topics + 1] = topic
      end
    end
  end
  listing:close()
  table.sort(topics, function(a, b) return a.order < b.order end)
  return topics
end

return M
