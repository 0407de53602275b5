-- schema.lua: the form of a row of the method table, and the constructors its files use for arguments.
--
-- Every public function of Rividi, every object handle method and every page and dialog handle method is one
-- row. The files of methods/ list the rows; attach.lua makes each row's function with the frame (frame.lua)
-- and stores it; the help generator and the tests read the same rows.
--
-- A row:
--   name        the function's name; also the host action it calls, unless `action` names another
--   on          what receives it: "object" (an object handle method, in Rividi), "page" (a method of page and
--               dialog handles, in Rividi.PD.Page and Rividi.PD.DialogEx), "dialog" (dialog handles only), or
--               "function" (a plain function, in Rividi or in the table that `path` names below it), or
--               "global" (a global function that the lock defines; the row only describes it)
--   args        the arguments in order, made with the constructors below
--   receiver    false: an object handle method that does not test its receiver
--   host        where the action is found: absent for an object handle method (the handle's type table),
--               "environment" (the shown dialog's actions, else the page's), or the name of an object type
--               constant whose type table serves every handle ("OBJECT_GRID"); for page rows `calls` instead
--   environment "after arguments": choose the environment after the argument checks (default: before)
--   calls       page rows: "Table.Action" that a page handle calls ("Page.<name>" by default; a dialog handle
--               calls "DialogEx.<name>"), Table being Page, DialogEx, Application or Rividi
--   dialog      page rows: the fields that differ for dialog handles
--   action      the host action it calls; false for a method that calls none
--   requires    the actions the handle's type table must hold (the availability test); default: the action
--               called, or none for a row with a body
--   lead        what the action receives before the positions: "ObjectName" (default for object handle
--               methods), "Name" (the page's or dialog's), or false for nothing
--   count       how many positions the action receives (default: the number of arguments)
--   order       the positions in the order the action takes them ({ 2, 3, 1 })
--   variant     the fields that differ for handles of one object type: { type = "OBJECT_...", at_call =
--               true to read the constant from the host at the call instead of at the run, args = ..., ... };
--               its required arguments are the row's
--   results     "all" (every value of the action or body, the default), "first", or "none"
--   chain       false: the values are returned as they are at every chain level
--   body        true (or the name of a shared body) for a computed method: Rividi's bodies table holds a
--               maker that takes the row and gives the body function(self, a1, ..., a6), and optionally a
--               check function(self, a1, a2, a3, a4) run after the argument checks, raising at level 3
--   own_checks  true: the body tests its arguments itself; `args` only describe them
--   path        functions: the table below Rividi that holds it ("_Helpers")
--   since       the release it came with ("2.0"); a script built as an earlier release leaves it out
--
--   errors      the messages of its own checks, by a short key (bodies read them from here)
--
-- Documentation. Each file ends with a section, opened by a line that reads just "-- Documentation", that
-- describes its rows for the help file: schema.documentation(on) gives the table to fill, by row name (page
-- and dialog rows are documented under "page"). The build leaves that section out of the compiled chunk.
-- An entry:
--   summary     one line: what it does
--   about       a paragraph, where one helps
--   args        each argument's meaning, by argument name
--   result      what it gives back of its own (the help adds what each chain level makes of it)
--   examples    a list of { objects = { { name =, type =, properties = }, ... } or project = a simulated
--               host project, code = a few lines as a project author writes them, check = a Lua
--               expression that must hold afterwards }; the tests run every one
--   notes       what else an author should know
--   related     the names of related functions and methods
local Build = _RividiBuild
local schema = {}
local setmetatable = setmetatable
Build.schema = schema

-- The documentation entries of the rows received as `on`, by row name.
function schema.documentation(on)
  local docs = Build.docs
  docs[on] = docs[on] or {}
  return docs[on]
end

-- The type names of arguments, as Lua's type gives them.
schema.NUMBER, schema.STRING, schema.TABLE, schema.BOOLEAN = "number", "string", "table", "boolean"

-- A position that must hold a value of type `kind`; any other raises "Argument N must be of type <kind>!".
function schema.required(name, kind)
  return { name = name, type = kind, required = true }
end

-- A position that takes `default` (nil included) when it holds no value of type `kind`, nor of type `also`.
function schema.optional(name, kind, default, also)
  return { name = name, type = kind, optional = true, default = default, also = also }
end

-- The same, the default being the host global `global` as it is at the call.
function schema.host_default(name, kind, global)
  return { name = name, type = kind, optional = true, global = global }
end

-- A position passed on as it is, never tested; `kind` only describes it.
function schema.any(name, kind)
  return { name = name, type = kind or "any" }
end

-- An object's name, for which an object handle may stand (page and dialog rows).
function schema.object(name)
  return { name = name, type = "string", required = true, object = true }
end

-- Any number of further values.
function schema.rest(name, kind)
  return { name = name, type = kind or "any", rest = true }
end

-- The fields that a group may give its rows.
schema.GROUP_FIELDS = { "on", "receiver", "host", "requires", "body", "results", "chain", "own_checks", "path",
  "since", "errors" }

-- Every row of a list of groups, in order. The fields of its group, and the group's name as `group`, are
-- defaults for the row's own, read through the row's metatable.
function schema.rows(groups)
  local rows = {}
  for i = 1, #groups do
    local group = groups[i]
    local defaults = { group = group.group }
    for j = 1, #schema.GROUP_FIELDS do
      local field = schema.GROUP_FIELDS[j]
      defaults[field] = group[field]
    end
    local inherit = { __index = defaults }
    for j = 1, #group do rows[#rows + 1] = setmetatable(group[j], inherit) end
  end
  return rows
end
