-- helphtml.lua: writes the help's pages, front page, contents, index and the project file for chmcmd.
-- Pages live in pages/ and link to each other by file name; the front page is index.html.
local html = {}

local function escape(text)
  return (tostring(text):gsub("&", "&amp;"):gsub("<", "&lt;"):gsub(">", "&gt;"):gsub('"', "&quot;"))
end

local function write_file(path, text)
  local file = assert(io.open(path, "wb"))
  assert(file:write(text))
  assert(file:close())
end

local STYLE = "body{font-family:Verdana,sans-serif;font-size:10pt;max-width:60em} pre{background:#f0f0f0;padding:6px}"
  .. " th{text-align:left} td,th{vertical-align:top;padding:3px} .works{color:#444}"

local function document(title, body)
  return table.concat({
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">",
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
    "<title>" .. escape(title) .. "</title>",
    "<style>" .. STYLE .. "</style></head><body>",
    body, "</body></html>", "" }, "\r\n")
end

local function link(id, title) return "<a href=\"" .. id .. ".html\">" .. escape(title) .. "</a>" end

local function paragraph(text)
  if not text or text == "" then return "" end
  return "<p>" .. escape(text) .. "</p>"
end

local function list(items)
  if #items == 0 then return "" end
  return "<ul>\r\n<li>" .. table.concat(items, "</li>\r\n<li>") .. "</li>\r\n</ul>"
end

local function escaped(items)
  local list_of = {}
  for i, item in ipairs(items) do list_of[i] = escape(item) end
  return list_of
end

local function args_table(args)
  if #args == 0 then return "<p>None.</p>" end
  local rows = { "<table border=\"1\" cellspacing=\"0\">",
    "<tr><th>Argument</th><th>Type</th><th>Required</th><th>Default</th><th>Meaning</th></tr>" }
  for _, a in ipairs(args) do
    rows[#rows + 1] = "<tr><td>" .. escape(a.name) .. "</td><td>" .. escape(a.type) .. "</td><td>"
      .. (a.optional and "no" or "yes") .. "</td><td>" .. escape(a.default or "") .. "</td><td>"
      .. escape(a.meaning) .. "</td></tr>"
  end
  rows[#rows + 1] = "</table>"
  return table.concat(rows, "\r\n")
end

local function examples(codes)
  local parts = {}
  for _, code in ipairs(codes) do parts[#parts + 1] = "<pre>" .. escape(code) .. "</pre>" end
  return table.concat(parts, "\r\n")
end

local function works_on(page)
  if not page.works_on then return "" end
  local links = {}
  for i, name in ipairs(page.works_on) do links[i] = link("objects_" .. name, name) end
  return "<p class=\"works\"><b>Works on:</b> " .. table.concat(links, ", ") .. "</p>"
end

local function method_body(page)
  local related = {}
  for i, r in ipairs(page.related or {}) do related[i] = link(r.id, r.title) end
  local body = {
    "<h1>" .. escape(page.title) .. "</h1>",
    "<pre>" .. escape(page.signature) .. "</pre>",
    paragraph(page.summary), paragraph(page.about), works_on(page),
    "<h2>Arguments</h2>", args_table(page.args),
    "<h2>Returns</h2>", list(escaped(page.results)),
    "<h2>Errors</h2>", #page.errors > 0 and list(escaped(page.errors)) or "<p>None of its own.</p>",
  }
  if #page.examples > 0 then body[#body + 1] = "<h2>Example</h2>" .. examples(page.examples) end
  if page.notes then body[#body + 1] = "<h2>Notes</h2>" .. paragraph(page.notes) end
  if #related > 0 then body[#body + 1] = "<h2>See also</h2><p>" .. table.concat(related, ", ") .. "</p>" end
  return body
end

-- The ids of the pages being written, so that a topic's link to a page this help lacks (a topic of a later
-- release) is kept as plain text.
local written = {}

local function known_links(text)
  return (text:gsub('<a href="([^"]*)%.html">(.-)</a>', function(id, label)
    if written[id] then return nil end
    return label
  end))
end

-- Topic text is the help's own HTML (paragraphs and table cells); examples are code.
local function topic_body(page)
  local body = { "<h1>" .. escape(page.title) .. "</h1>" }
  for _, section in ipairs(page.sections) do
    if section.heading then body[#body + 1] = "<h2>" .. escape(section.heading) .. "</h2>" end
    for _, text in ipairs(section.paragraphs or {}) do body[#body + 1] = "<p>" .. known_links(text) .. "</p>" end
    if section.table then
      local rows = { "<table border=\"1\" cellspacing=\"0\"><tr><th>"
        .. table.concat(section.table.columns, "</th><th>") .. "</th></tr>" }
      for _, row in ipairs(section.table.rows) do
        rows[#rows + 1] = known_links("<tr><td>" .. table.concat(row, "</td><td>") .. "</td></tr>")
      end
      rows[#rows + 1] = "</table>"
      body[#body + 1] = table.concat(rows, "\r\n")
    end
    if section.example then body[#body + 1] = examples({ section.example.code }) end
  end
  return body
end

local function objects_body(page)
  local body = { "<h1>" .. escape(page.title) .. "</h1>",
    "<p>The methods that work on a handle of an object of type " .. escape(page.constant) .. " (the host's "
      .. escape(page.object_type) .. " actions), those that work on every object included.</p>" }
  local groups, order = {}, {}
  for _, method in ipairs(page.methods) do
    local group = method.group or "Other"
    if not groups[group] then
      groups[group] = {}
      order[#order + 1] = group
    end
    local summary = method.summary and (": " .. escape(method.summary)) or ""
    table.insert(groups[group], link(method.id, method.title) .. summary)
  end
  for _, group in ipairs(order) do
    body[#body + 1] = "<h2>" .. escape(group) .. "</h2>" .. list(groups[group])
  end
  return body
end

function html.page(page)
  local body
  if page.kind == "topic" then body = topic_body(page)
  elseif page.kind == "objects" then body = objects_body(page)
  else body = method_body(page) end
  body[#body + 1] = "<p><a href=\"../index.html\">Contents</a></p>"
  return document(page.title, table.concat(body, "\r\n"))
end

-- Sections in the order of their first page, each with its groups in order.
local function sections_of(pages)
  local order, by_section = {}, {}
  for _, page in ipairs(pages) do
    local s = by_section[page.section]
    if not s then
      s = { name = page.section, groups = {}, group_order = {} }
      by_section[page.section] = s
      order[#order + 1] = s
    end
    local g = page.group or ""
    if not s.groups[g] then
      s.groups[g] = {}
      s.group_order[#s.group_order + 1] = g
    end
    table.insert(s.groups[g], page)
  end
  return order
end

local function sitemap_entry(name, target)
  local param = target and ("<param name=\"Local\" value=\"" .. target .. "\">") or ""
  return "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" .. escape(name) .. "\">" .. param
    .. "</object>"
end

function html.contents(pages)
  local lines = { "<html><body><ul>", sitemap_entry("Rividi", "index.html") }
  for _, section in ipairs(sections_of(pages)) do
    lines[#lines + 1] = sitemap_entry(section.name) .. "<ul>"
    for _, g in ipairs(section.group_order) do
      if g ~= "" then lines[#lines + 1] = sitemap_entry(g) .. "<ul>" end
      for _, page in ipairs(section.groups[g]) do
        lines[#lines + 1] = sitemap_entry(page.title, "pages/" .. page.id .. ".html")
      end
      if g ~= "" then lines[#lines + 1] = "</ul>" end
    end
    lines[#lines + 1] = "</ul>"
  end
  lines[#lines + 1] = "</ul></body></html>"
  return table.concat(lines, "\r\n")
end

-- Every page by its title, every function and method also by its bare name, and the names a topic indexes.
function html.index(pages)
  local entries = {}
  for _, page in ipairs(pages) do
    local target = "pages/" .. page.id .. ".html"
    entries[#entries + 1] = { page.title, target }
    if page.name and page.name ~= page.title then
      entries[#entries + 1] = { page.name .. " (" .. page.title .. ")", target }
    end
    for _, name in ipairs(page.index or {}) do entries[#entries + 1] = { name, target } end
  end
  table.sort(entries, function(a, b) return a[1]:lower() < b[1]:lower() end)
  local lines = { "<html><body><ul>" }
  for _, e in ipairs(entries) do lines[#lines + 1] = sitemap_entry(e[1], e[2]) end
  lines[#lines + 1] = "</ul></body></html>"
  return table.concat(lines, "\r\n")
end

function html.front(pages)
  local body = { "<h1>Rividi Action Plugin</h1>",
    "<p>Rividi gives AMS project scripts object handles over the host's actions: make a handle once with "
      .. "<code>Rividi.Create(\"NameInput\")</code> and call its methods, such as "
      .. "<code>NameInput:SetText(\"Hello\")</code>. Start with the topics; every function and method has a page "
      .. "of its own, and every object type a page that lists what works on it.</p>" }
  for _, section in ipairs(sections_of(pages)) do
    body[#body + 1] = "<h2>" .. escape(section.name) .. "</h2>"
    for _, g in ipairs(section.group_order) do
      local links = {}
      for _, page in ipairs(section.groups[g]) do links[#links + 1] = "<a href=\"pages/" .. page.id .. ".html\">"
        .. escape(page.title) .. "</a>" end
      if g ~= "" then body[#body + 1] = "<h3>" .. escape(g) .. "</h3>" end
      body[#body + 1] = "<p>" .. table.concat(links, " &middot; ") .. "</p>"
    end
  end
  return document("Rividi Action Plugin", table.concat(body, "\r\n"))
end

function html.project(pages)
  local lines = { "[OPTIONS]", "Compatibility=1.1 or later", "Compiled file=Rividi.chm", "Contents file=toc.hhc",
    "Index file=index.hhk", "Default topic=index.html", "Display compile progress=No", "Full-text search=Yes",
    "Language=0x409 English (United States)", "Title=Rividi Action Plugin", "", "[FILES]", "index.html" }
  for _, page in ipairs(pages) do lines[#lines + 1] = "pages/" .. page.id .. ".html" end
  lines[#lines + 1] = ""
  return table.concat(lines, "\r\n")
end

function html.write_all(out_dir, pages)
  for _, page in ipairs(pages) do written[page.id] = true end
  assert(os.execute("mkdir -p '" .. out_dir .. "/pages'") == 0)
  for _, page in ipairs(pages) do write_file(out_dir .. "/pages/" .. page.id .. ".html", html.page(page)) end
  write_file(out_dir .. "/index.html", html.front(pages))
  write_file(out_dir .. "/toc.hhc", html.contents(pages))
  write_file(out_dir .. "/index.hhk", html.index(pages))
  write_file(out_dir .. "/Rividi.hhp", html.project(pages))
end

return html
