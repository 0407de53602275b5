-- functions.lua: the plain functions of Rividi and the methods that make, test and detach handles and manage
-- their result stacks (rows of the method table; schema.lua tells their fields). Each has a body and tests
-- its arguments itself.
local schema = _RividiBuild.schema
local any, optional = schema.any, schema.optional
local N, S, T, B = schema.NUMBER, schema.STRING, schema.TABLE, schema.BOOLEAN

local groups = _RividiBuild.method_groups

groups[#groups + 1] = { group = "Result chaining", on = "function", body = true, own_checks = true, chain = false,
  { name = "SetCodeChaining", args = { any("Level", N) },
    summary = "Sets the chain level: ZOBJECT_CHAINING_NONE, ZOBJECT_CHAINING_BASIC or ZOBJECT_CHAINING_STACK.",
    example = 'Rividi.SetCodeChaining(ZOBJECT_CHAINING_BASIC)\r\nInput1:SetText("a"):Append("b")' },
  { name = "GenerateChain", args = { any("Handle", "object handle"), any("Results", T) },
    result = "the chained return: nothing extra at level 0, the handle first at level 1 and 2",
    summary = "The chained return every method ends with; at level 2 it also appends the first result to the "
      .. "object's stack.", example = "return unpack(Rividi.GenerateChain(self, { value }))" },
  { name = "GetStack", on = "object", receiver = false, args = { optional("Clear", B, true) },
    result = "the stack's entries as separate values, or nothing",
    summary = "Reads the results recorded at chain level 2 for this object.",
    errors = { clear = "Argument #1 must be of type boolean or left empty!" },
    example = "Rividi.SetCodeChaining(ZOBJECT_CHAINING_STACK)\r\nInput1:GetText()\r\nlocal stack = Input1:GetStack()" },
  { name = "ClearStack", on = "object", receiver = false,
    result = "the handle when the chain level is above 0, otherwise nothing",
    summary = "Empties this object's stack.", example = "Input1:ClearStack()" },
  { name = "ClearStackCache", summary = "Clears all stacks for all objects.", example = "Rividi.ClearStackCache()" },
}

groups[#groups + 1] = { group = "Object handles", on = "function", body = true, own_checks = true, chain = false,
  { name = "IsObject", args = { any("Value") }, result = "true for an object handle, else false",
    summary = "Tells whether a value is an object handle.",
    example = "if Rividi.IsObject(Input1) then Input1:Focus() end" },
  { name = "InitializeAllObjects", args = { optional("DebugLevel", N, 0) }, result = "the number of warnings printed",
    summary = "Makes a handle for every object of the page or dialog and stores it in the global of the object's "
      .. "name. Level 1 reports invalid names, level 2 also overwritten globals.",
    example = 'local errnum = Rividi.InitializeAllObjects(2)\r\nInput1:SetText("Hello World!")' },
  { name = "Destroy", on = "object", receiver = false, args = { optional("Delete", B, false) },
    summary = "Detaches the handle; with true it also deletes the object from the page or dialog.",
    example = "Input1:Destroy(true)" },
  { name = "Create", args = { any("Objectname", S), any("Propertiestable", T), any("Objecttype", N) },
    result = "an object handle, or false for a plugin object",
    summary = "Makes a handle for a named object of the current page or dialog; with a properties table and a "
      .. "type it creates the object first.",
    errors = { handle = "This method can not be used as method for existing objects.",
      name = "Argument 1 must be of type string!",
      missing = "Can not create luaobject from non-existing AMS object.\r\n\r\n"
        .. "You could create one using argument 1 as objectname and \r\n"
        .. "argument 2 as proppertiestable and argument 3 as object type.",
      properties = "Argument 2 must be of type table or left empty!",
      object_type = "Argument 3 must be of type number or left empty!",
      both = "Argument 2 must be of type table when argument 3 is given!",
      unknown_type = 'Can not create luaobject for "%s": no AMS object of a known type has this name.' },
    example = 'Input1 = Rividi.Create("Input1")\r\nInput1:SetText("Hello World!")' },
}

groups[#groups + 1] = { group = "Page and dialog handles", on = "function", body = true, chain = false,
  { name = "GetPageHandle", result = "a page handle",
    errors = { in_dialog = "This function can be called from a page only!" } },
  { name = "GetDialogHandle", result = "a dialog handle",
    errors = { outside_dialog = "This function can be called from a dialog only!" } },
  { name = "EasterEgg", path = "Vars.CodeChunks.ByteVars.Cake.SheepGoToHeaven.GoatsGoToHell",
    message = { title = "Ohmygawd!", text = "You actually found this nutty egg!" } },
}

groups[#groups + 1] = { group = "Messages", on = "function", path = "Errors", body = true, chain = false,
  { name = "Format", args = { any("s", S), any("n") }, result = "s with every %s replaced by tostring(n)",
    summary = "Fills in the argument position of a message.",
    example = "Rividi.Errors.Format(Rividi.Errors.NumberError, 2)" },
}

-- Defined by the lock itself, as globals.
groups[#groups + 1] = { group = "Read-only views", on = "global", chain = false,
  { name = "make_read_only", args = { any("t", T) }, result = "a new read-only view of t",
    summary = "Makes a view that reads t and refuses writes.", example = "local view = make_read_only({ 1, 2 })" },
  { name = "ropairs", args = { any("t", "read-only view") }, result = "an iteration function",
    summary = "Walks the members of a read-only view, as pairs does for plain tables.",
    errors = { not_a_view = "bad argument #1 to 'ropairs' (read-only table expected, got ...)" },
    example = "for key, value in ropairs(Rividi) do print(key) end" },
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
