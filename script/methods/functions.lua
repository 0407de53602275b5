-- functions.lua: the plain functions of Rividi and the methods that make, test and detach handles and manage
-- their result stacks (rows of the method table; schema.lua tells their fields). Each has a body and tests
-- its arguments itself.
local schema = _RividiBuild.schema
local any, optional = schema.any, schema.optional
local N, S, T, B = schema.NUMBER, schema.STRING, schema.TABLE, schema.BOOLEAN

local groups = _RividiBuild.method_groups

groups[#groups + 1] = { group = "Result chaining", on = "function", body = true, own_checks = true, chain = false,
  { name = "SetCodeChaining", args = { any("Level", N) } },
  { name = "GenerateChain", args = { any("Handle", "object handle"), any("Results", T) } },
  { name = "GetStack", on = "object", receiver = false, args = { optional("Clear", B, true) },
    errors = { clear = "Argument #1 must be of type boolean or left empty!" } },
  { name = "ClearStack", on = "object", receiver = false },
  { name = "ClearStackCache" },
}

groups[#groups + 1] = { group = "Object handles", on = "function", body = true, own_checks = true, chain = false,
  { name = "IsObject", args = { any("Value") } },
  { name = "InitializeAllObjects", args = { optional("DebugLevel", N, 0) } },
  { name = "Destroy", on = "object", receiver = false, args = { optional("Delete", B, false) } },
  { name = "Create", args = { any("Objectname", S), any("Propertiestable", T), any("Objecttype", N) },
    errors = { handle = "This method can not be used as method for existing objects.",
      name = "Argument 1 must be of type string!",
      missing = "Can not create luaobject from non-existing AMS object.\r\n\r\n"
        .. "You could create one using argument 1 as objectname and \r\n"
        .. "argument 2 as proppertiestable and argument 3 as object type.",
      properties = "Argument 2 must be of type table or left empty!",
      object_type = "Argument 3 must be of type number or left empty!",
      both = "Argument 2 must be of type table when argument 3 is given!",
      unknown_type = 'Can not create luaobject for "%s": no AMS object of a known type has this name.' } },
}

groups[#groups + 1] = { group = "Page and dialog handles", on = "function", body = true, chain = false,
  { name = "GetPageHandle",
    errors = { in_dialog = "This function can be called from a page only!" } },
  { name = "GetDialogHandle",
    errors = { outside_dialog = "This function can be called from a dialog only!" } },
  { name = "EasterEgg", path = "Vars.CodeChunks.ByteVars.Cake.SheepGoToHeaven.GoatsGoToHell",
    message = { title = "Ohmygawd!", text = "You actually found this nutty egg!" } },
}

groups[#groups + 1] = { group = "Messages", on = "function", path = "Errors", body = true, chain = false,
  { name = "Format", args = { any("s", S), any("n") } },
}

-- Defined by the lock itself, as globals.
groups[#groups + 1] = { group = "Read-only views", on = "global", chain = false,
  { name = "make_read_only", args = { any("t", T) } },
  { name = "ropairs", args = { any("t", "read-only view") },
    errors = { not_a_view = "bad argument #1 to 'ropairs' (read-only table expected, got ...)" } },
}

groups[#groups + 1] = { group = "Window properties", on = "function", path = "_Helpers", body = "window_property",
  chain = false,
  { name = "RemoveProp", fn = "RemovePropA", returns = "DLL_RETURN_TYPE_INTEGER",
    args = { any("WindowHandle", N), any("Name", S) } },
  { name = "SetProp", fn = "SetPropA", with_value = true, returns = "DLL_RETURN_TYPE_INTEGER",
    args = { any("WindowHandle", N), any("Name", S), any("Value") } },
  { name = "GetProp", fn = "GetPropA", number = true, returns = "DLL_RETURN_TYPE_LONG",
    args = { any("WindowHandle", N), any("Name", S) } },
}

-- Documentation
local object, functions, globals = schema.documentation("object"), schema.documentation("function"),
  schema.documentation("global")

functions.SetCodeChaining = {
  summary = "Sets the chain level: ZOBJECT_CHAINING_NONE, ZOBJECT_CHAINING_BASIC or ZOBJECT_CHAINING_STACK.",
  examples = { { code = 'Rividi.SetCodeChaining(ZOBJECT_CHAINING_BASIC)\r\nInput1:SetText("a"):Append("b")' } },
}
functions.GenerateChain = {
  summary = "The chained return every method ends with; at level 2 it also appends the first result to the "
      .. "object's stack.",
  result = "the chained return: nothing extra at level 0, the handle first at level 1 and 2",
  examples = { { code = "return unpack(Rividi.GenerateChain(self, { value }))" } },
}
object.GetStack = {
  summary = "Reads the results recorded at chain level 2 for this object.",
  result = "the stack's entries as separate values, or nothing",
  examples = { { code = "Rividi.SetCodeChaining(ZOBJECT_CHAINING_STACK)\r\nInput1:GetText()\r\n"
    .. "local stack = Input1:GetStack()" } },
}
object.ClearStack = {
  summary = "Empties this object's stack.",
  result = "the handle when the chain level is above 0, otherwise nothing",
  examples = { { code = "Input1:ClearStack()" } },
}
functions.ClearStackCache = {
  summary = "Clears all stacks for all objects.",
  examples = { { code = "Rividi.ClearStackCache()" } },
}
functions.IsObject = {
  summary = "Tells whether a value is an object handle.",
  result = "true for an object handle, else false",
  examples = { { code = "if Rividi.IsObject(Input1) then Input1:Focus() end" } },
}
functions.InitializeAllObjects = {
  summary = "Makes a handle for every object of the page or dialog and stores it in the global of the object's "
      .. "name. Level 1 reports invalid names, level 2 also overwritten globals.",
  result = "the number of warnings printed",
  examples = { { code = 'local errnum = Rividi.InitializeAllObjects(2)\r\nInput1:SetText("Hello World!")' } },
}
object.Destroy = {
  summary = "Detaches the handle; with true it also deletes the object from the page or dialog.",
  examples = { { code = "Input1:Destroy(true)" } },
}
functions.Create = {
  summary = "Makes a handle for a named object of the current page or dialog; with a properties table and a "
      .. "type it creates the object first.",
  result = "an object handle, or false for a plugin object",
  examples = { { code = 'Input1 = Rividi.Create("Input1")\r\nInput1:SetText("Hello World!")' } },
}
functions.Format = {
  summary = "Fills in the argument position of a message.",
  result = "s with every %s replaced by tostring(n)",
  examples = { { code = "Rividi.Errors.Format(Rividi.Errors.NumberError, 2)" } },
}
globals.make_read_only = {
  summary = "Makes a view that reads t and refuses writes.",
  result = "a new read-only view of t",
  examples = { { code = "local view = make_read_only({ 1, 2 })" } },
}
globals.ropairs = {
  summary = "Walks the members of a read-only view, as pairs does for plain tables.",
  result = "an iteration function",
  examples = { { code = "for key, value in ropairs(Rividi) do print(key) end" } },
}
functions.GetPageHandle = { result = "a page handle" }
functions.GetDialogHandle = { result = "a dialog handle" }
