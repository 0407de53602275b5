-- helpmodel.lua: turns the rows of the script's method table into help pages.
-- A page: id (file name without .html), title, section, group, args = { { name, type, optional, default } },
-- results, chain, errors, example, about, variants.
local model = {}

local PLACEHOLDER = { string = '"text"', number = "1", table = "{}", boolean = "true" }
local NOOBJ = "This is not a valid zObject handle! (only while ZOBJECT_SURPRESS_ERRORS is false)"
local UNSUPPORTED = "This objecttype does not support this function!"
local TYPE_ERROR = "Argument %d must be of type %s!"

local CHAINED = "Level 0: returns the results. Level 1: returns the handle, then the results. "
  .. "Level 2: as level 1, and the first result (\"\" for none, nil or false) is appended to the object's stack."
local CHAINED_NONE = "Level 0: returns nothing. Level 1: returns the handle. "
  .. "Level 2: as level 1, and \"\" is appended to the object's stack."
local PAGE_CHAINED = "Level 0: returns the results. Level 1 and 2: returns the handle, then the results; "
  .. "nothing is recorded in the stack cache."
local DIRECT = "Not chained: returns its values directly and records nothing."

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

local function page_args(args)
  local list = {}
  for i, spec in ipairs(args or {}) do
    list[i] = { name = spec.name, type = type_text(spec), optional = not spec.required,
      default = spec.optional and default_text(spec) or nil }
  end
  return list
end

local function sorted_values(t)
  local list = {}
  for _, v in pairs(t or {}) do list[#list + 1] = v end
  table.sort(list)
  return list
end

-- The messages a row's function raises: the receiver report, its argument checks, its own, the availability test.
local function errors_of(row)
  local errors = {}
  if row.on == "object" and row.receiver ~= false then errors[1] = NOOBJ end
  if not row.own_checks then
    for i, spec in ipairs(row.args or {}) do
      if spec.required then errors[#errors + 1] = TYPE_ERROR:format(i, spec.type) end
    end
  end
  for _, message in ipairs(sorted_values(row.errors)) do errors[#errors + 1] = message end
  local tests_type_table = row.on == "object" and not row.host
    and ((row.requires and #row.requires > 0) or (not row.requires and not row.body and row.action ~= false))
  if tests_type_table then errors[#errors + 1] = UNSUPPORTED end
  return errors
end

local function results_of(row)
  if row.doc.result then return row.doc.result end
  if row.results == "none" then return "nothing of its own" end
  if row.results == "first" then return "the action's first value" end
  return "every value the host action returns"
end

local function chain_of(row, set)
  if row.chain == false or (set == "DialogEx" and row.dialog and row.dialog.chain == false) then return DIRECT end
  if row.on == "page" or row.on == "dialog" then return PAGE_CHAINED end
  if row.results == "none" then return CHAINED_NONE end
  return CHAINED
end

local function variants_of(row)
  local v = row.variant
  if not v then return nil end
  local parts = {}
  for i, spec in ipairs(v.args or {}) do
    if spec.optional then parts[#parts + 1] = "argument " .. i .. " " .. spec.type .. ": " .. default_text(spec) end
  end
  local text = #parts > 0 and ("optional " .. table.concat(parts, "; ")) or "no arguments beyond the required ones"
  if v.results then text = text .. "; results " .. v.results end
  return "For " .. v.type .. " objects: " .. text .. "."
end

local function example_call(receiver, row)
  local values = {}
  for i, spec in ipairs(row.args or {}) do
    if not spec.required then break end
    values[i] = PLACEHOLDER[spec.type] or "nil"
  end
  return receiver .. row.name .. "(" .. table.concat(values, ", ") .. ")"
end

-- Title, id, section and how scripts reach it, by the receiver kind of the row (set: "Page" or "DialogEx").
local function place_of(row, set)
  if row.on == "object" then
    return { title = "Object:" .. row.name, id = "rividi_" .. row.name, section = "Object methods",
      receiver = "Object1:" }
  end
  if row.on == "page" or row.on == "dialog" then
    local page = set == "Page"
    return { title = (page and "hPage:" or "hDialog:") .. row.name,
      id = (page and "page_" or "dialog_") .. row.name,
      section = page and "Page handle methods" or "Dialog handle methods",
      receiver = page and "hPage:" or "hDialog:" }
  end
  if row.on == "global" then
    return { title = row.name, id = "global_" .. row.name, section = "Functions", receiver = "" }
  end
  local path = row.path and ("Rividi." .. row.path .. ".") or "Rividi."
  local id_prefix = row.path == "_Helpers" and "helpers_" or row.path == "Errors" and "rividi_Errors_" or "rividi_"
  return { title = path .. row.name, id = id_prefix .. row.name, section = "Functions", receiver = path }
end

local function about_of(row, set)
  local doc = row.doc
  if doc.summary or doc.about then return table.concat({ doc.summary, doc.about }, " ") end
  if row.on == "page" or row.on == "dialog" then
    local calls = row.calls or (set .. "." .. row.name)
    if set == "DialogEx" and row.dialog and row.dialog.calls then calls = row.dialog.calls end
    return "Calls " .. calls .. "."
  end
  if row.lead == false and row.on == "object" then return "Calls the action without the object's name." end
  return nil
end

local function page_of(row, set)
  local place = place_of(row, set)
  return { id = place.id, title = place.title, section = place.section,
    group = row.on == "object" and row.group or nil, args = page_args(row.args),
    results = results_of(row), chain = chain_of(row, set), errors = errors_of(row),
    example = row.doc.examples and row.doc.examples[1].code or example_call(place.receiver, row),
    about = about_of(row, set),
    variants = variants_of(row) }
end

-- Every page, in the order of the method table.
function model.pages(method_table)
  local pages = {}
  for _, row in ipairs(method_table.rows) do
    if row.on == "page" then
      pages[#pages + 1] = page_of(row, "Page")
      pages[#pages + 1] = page_of(row, "DialogEx")
    elseif row.on == "dialog" then
      pages[#pages + 1] = page_of(row, "DialogEx")
    else
      pages[#pages + 1] = page_of(row)
    end
  end
  return pages
end

return model
