-- messages.lua: the texts of the checks that every handle method shares. Rividi.NOOBJ, Rividi.Errors and the
-- availability test take them from here, and so does the help.
_RividiBuild.messages = {
  not_a_handle = "This is not a valid zObject handle!",
  unsupported = "This objecttype does not support this function!",
  -- By the type the argument must have; %s stands for its position, counted from the first after the handle.
  wrong_type = {
    number = "Argument %s must be of type number!",
    string = "Argument %s must be of type string!",
    table = "Argument %s must be of type table!",
    boolean = "Argument %s must be of type boolean!",
  },
}
