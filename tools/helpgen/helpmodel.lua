-- helpmodel.lua: turns the rows of the script's method table, their documentation and the topic pages into the
-- help's pages. A page: id (file name without .html), title, section, group, and by kind: a function or method
-- (signature, summary, about, args, works_on, results, errors, examples, notes, related), a topic (sections),
-- or an object type's index (methods).
local model = {}

local WHILE_CHECKED = " (while ZOBJECT_SURPRESS_ERRORS is false; while it is true, only when the method is called "
  .. "on something it cannot work with, such as nil, a number or a text)"
local UNUSABLE = " (when the method is called on something that is not a table, such as nil, a number or a text)"

local SECTIONS = { topics = "Topics", functions = "Functions", object = "Object handle methods",
  page = "Page handle methods", dialog = "Dialog handle methods", objects = "Objects" }
model.SECTIONS = SECTIONS

local function default_text(spec)
  if spec.global then return "the host's " .. spec.global .. " at the call" end
  if type(spec.default) == "string" then return string.format("%q", spec.default) end
  return tostring(spec.default)
end

local function type_text(spec)
  if spec.object then return "string or object handle" end
  if spec.also then return spec.type .. " or " .. spec.also end
  return spec.type
end

local function page_args(row)
  local list, meanings = {}, row.doc.args or {}
  local seen = {}
  local function add(spec)
    if seen[spec.name] then return end
    seen[spec.name] = true
    list[#list + 1] = { name = spec.name, type = type_text(spec), optional = not spec.required,
      default = spec.optional and default_text(spec) or nil, meaning = meanings[spec.name] or "" }
  end
  for _, spec in ipairs(row.args or {}) do add(spec) end
  for _, spec in ipairs(row.variant and row.variant.args or {}) do add(spec) end
  return list
end

local function sorted_values(t)
  local list = {}
  for _, v in pairs(t or {}) do list[#list + 1] = v end
  table.sort(list)
  return list
end

-- A message as an author meets it: the position it names, the object's name or a count (%d), in words.
local function readable(message)
  return (message:gsub("^Argument %%s", "Argument N"):gsub("%%s", "(the object's name)"):gsub("%%d", "N"))
end

-- The messages a function raises: the receiver report, its argument checks, its own, the availability test.
-- messages: the script's shared messages.
local function errors_of(row, works_on, messages)
  local errors = {}
  if row.on == "object" then
    -- A method that does not test its receiver still needs one it can read, unless it never reads it.
    if row.receiver ~= false then errors[1] = messages.not_a_handle .. WHILE_CHECKED
    elseif row.lead ~= false then errors[1] = messages.not_a_handle .. UNUSABLE end
  end
  if not row.own_checks then
    for i, spec in ipairs(row.args or {}) do
      if spec.required then errors[#errors + 1] = (messages.wrong_type[spec.type]:gsub("%%s", i)) end
    end
  end
  local receiver = row.errors and row.errors.not_a_handle -- page and dialog handle methods' receiver report
  if receiver then errors[#errors + 1] = receiver .. WHILE_CHECKED end
  for _, message in ipairs(sorted_values(row.errors)) do
    if message ~= receiver then errors[#errors + 1] = readable(message) end
  end
  if works_on.required_actions(row) then errors[#errors + 1] = messages.unsupported end
  return errors
end

-- What it gives back, one line per chain level, or one line when it is not chained.
local function results_of(row, set)
  local result = row.doc.result or (row.results == "none" and "nothing")
    or (row.results == "first" and "the action's first value") or "what the host action returns"
  local chained = row.chain ~= false and not (set == "DialogEx" and row.dialog and row.dialog.chain == false)
  if not chained then return { "At every chain level: " .. result .. "." } end
  local handle = (row.on == "object") and "the handle" or (set == "Page" and "the page handle" or "the dialog handle")
  local own = row.results ~= "none" and result ~= "nothing"
  local lines = {
    "Chain level 0: " .. result .. ".",
    "Chain level 1: " .. handle .. (own and (", then " .. result) or "") .. ".",
  }
  if row.on == "object" then
    lines[3] = "Chain level 2: as level 1, and " .. (own and "its first value (\"\" for nil or false)" or "\"\"")
      .. " is added to the object's stack."
  else
    lines[3] = "Chain level 2: as level 1; page and dialog handles record nothing on a stack."
  end
  return lines
end

-- Title, id, section and how a script calls it, by the receiver kind of the row (set: "Page" or "DialogEx").
local function place_of(row, set)
  if row.on == "object" then
    return { title = "Object:" .. row.name, id = "rividi_" .. row.name, section = SECTIONS.object, call = "Object:" }
  end
  if row.on == "page" or row.on == "dialog" then
    local page = set == "Page"
    return { title = (page and "hPage:" or "hDialog:") .. row.name, id = (page and "page_" or "dialog_") .. row.name,
      section = page and SECTIONS.page or SECTIONS.dialog, call = page and "hPage:" or "hDialog:" }
  end
  if row.on == "global" then
    return { title = row.name, id = "global_" .. row.name, section = SECTIONS.functions, call = "" }
  end
  local path = row.path and ("Rividi." .. row.path .. ".") or "Rividi."
  local id_prefix = row.path == "_Helpers" and "helpers_" or row.path == "Errors" and "rividi_Errors_" or "rividi_"
  return { title = path .. row.name, id = id_prefix .. row.name, section = SECTIONS.functions, call = path }
end

local function signature(place, args)
  local names = {}
  for i, a in ipairs(args) do names[i] = a.optional and "[" .. a.name .. "]" or a.name end
  return place.call .. place.title:match("[^.:]+$") .. "(" .. table.concat(names, ", ") .. ")"
end

local function examples_of(row)
  local list = {}
  for i, example in ipairs(row.doc.examples or {}) do list[i] = example.code end
  return list
end

-- context: what every page is made with: works_on, object_types, type_actions, messages.
local function method_page(row, set, context)
  local works_on = context.works_on
  local place = place_of(row, set)
  local args = page_args(row)
  local page = { kind = "method", id = place.id, title = place.title, section = place.section,
    group = row.on == "object" and row.group or nil, name = row.name, on = row.on,
    signature = signature(place, args), summary = row.doc.summary, about = row.doc.about, args = args,
    results = results_of(row, set), errors = errors_of(row, works_on, context.messages), examples = examples_of(row),
    notes = row.doc.notes, related_names = row.doc.related or {} }
  if row.on == "object" then page.works_on = works_on.types(row, context.object_types, context.type_actions) end
  return page
end

local function topic_page(topic)
  return { kind = "topic", id = "topic_" .. topic.id, title = topic.title, section = SECTIONS.topics,
    sections = topic.sections, index = topic.index }
end

-- One page per object type: the methods that work on it, by group.
local function type_pages(method_pages, object_types)
  local pages = {}
  for _, kind in ipairs(object_types) do
    if kind.constant ~= "OBJECT_PLUGIN" then
      local methods = {}
      for _, page in ipairs(method_pages) do
        for _, name in ipairs(page.works_on or {}) do
          if name == kind.table then methods[#methods + 1] = page end
        end
      end
      pages[#pages + 1] = { kind = "objects", id = "objects_" .. kind.table, title = kind.table .. " objects",
        section = SECTIONS.objects, object_type = kind.table, constant = kind.constant, methods = methods }
    end
  end
  return pages
end

-- Links of related names to the pages of the same receiver kind, else to any page of that name.
local function resolve_related(pages)
  local by_kind, by_name = {}, {}
  for _, page in ipairs(pages) do
    if page.kind == "method" then
      by_kind[(page.on or "") .. ":" .. page.name] = by_kind[(page.on or "") .. ":" .. page.name] or page
      by_name[page.name] = by_name[page.name] or page
    end
  end
  for _, page in ipairs(pages) do
    if page.kind == "method" then
      page.related = {}
      for _, name in ipairs(page.related_names) do
        local short = name:match("[^.:]+$")
        local target = by_kind[page.on .. ":" .. short] or by_name[short]
        if target then page.related[#page.related + 1] = { title = target.title, id = target.id } end
      end
    end
  end
end

-- Every page, in the order of the contents: topics, functions and methods in the order of the method table,
-- the page and dialog handle methods, the object types.
function model.pages(method_table, topics, works_on, type_actions)
  local pages, method_pages = {}, {}
  for _, topic in ipairs(topics) do pages[#pages + 1] = topic_page(topic) end
  local function add(page)
    pages[#pages + 1] = page
    method_pages[#method_pages + 1] = page
  end
  local object_types = method_table.object_types
  local context = { works_on = works_on, object_types = object_types, type_actions = type_actions,
    messages = method_table.messages }
  for _, row in ipairs(method_table.rows) do
    if row.on == "page" then
      add(method_page(row, "Page", context))
      add(method_page(row, "DialogEx", context))
    elseif row.on == "dialog" then
      add(method_page(row, "DialogEx", context))
    else
      add(method_page(row, nil, context))
    end
  end
  for _, page in ipairs(type_pages(method_pages, object_types)) do pages[#pages + 1] = page end
  resolve_related(pages)
  return pages
end

return model
