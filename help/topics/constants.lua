-- constants.lua: the help's page of the globals and constants that Rividi gives project scripts.
return {
  id = "constants", title = "Globals and constants", order = 7, since = "2.0",
  index = { "ZOBJECT_SURPRESS_ERRORS", "ZOBJECT_CODE_CHAINING", "ZOBJECT_STACK_CACHE", "ZOBJECT_CHAINING_NONE",
    "ZOBJECT_CHAINING_BASIC", "ZOBJECT_CHAINING_STACK", "ZOBJECT_FILENAME", "ZOBJECT_EXTENSION", "ZOBJECT_DRIVE",
    "ZOBJECT_FOLDER", "Rividi.NOOBJ", "Rividi.HOBJ", "Rividi.Constants", "GRID_ALL", "GRID_ROWS", "GRID_COLUMNS" },
  sections = {
    { heading = "Switches",
      paragraphs = { "Rividi sets these globals every time the host loads the plugin. Your scripts may read and "
        .. "change them; they are shared by every handle." },
      table = { columns = { "Global", "Starts as", "What it does" }, rows = {
        { "<code>ZOBJECT_SURPRESS_ERRORS</code>", "<code>true</code>", "While it is <code>false</code>, a method "
          .. "called on something that is not a handle reports \"This is not a valid zObject handle!\"; while it "
          .. "is <code>true</code>, only what the method cannot work with at all is reported. No other message is "
          .. "silenced. See <a href=\"topic_errors-and-suppression.html\">Errors and suppression</a>." },
        { "<code>ZOBJECT_CODE_CHAINING</code>", "<code>0</code>", "The chain level; set it with "
          .. "<code>Rividi.SetCodeChaining</code>. See <a href=\"topic_chaining-and-stacks.html\">Chaining and "
          .. "stacks</a>." },
        { "<code>ZOBJECT_STACK_CACHE</code>", "an empty table", "The results recorded at chain level 2, by object "
          .. "name. Read them with <code>GetStack</code>." },
      } } },
    { heading = "Constants",
      table = { columns = { "Constant", "Value", "Used with" }, rows = {
        { "<code>ZOBJECT_CHAINING_NONE</code>", "0", "<code>Rividi.SetCodeChaining</code>: no chaining" },
        { "<code>ZOBJECT_CHAINING_BASIC</code>", "1", "<code>Rividi.SetCodeChaining</code>: methods return "
          .. "their handle first" },
        { "<code>ZOBJECT_CHAINING_STACK</code>", "2", "<code>Rividi.SetCodeChaining</code>: as 1, and results "
          .. "are kept per object" },
        { "<code>ZOBJECT_FILENAME</code>, <code>ZOBJECT_EXTENSION</code>, <code>ZOBJECT_DRIVE</code>, "
          .. "<code>ZOBJECT_FOLDER</code>", "0, 1, 2, 3", "<code>SplitPath</code>: the parts of a path to keep" },
        { "<code>Rividi.Constants.GRID_ALL</code>, <code>GRID_ROWS</code>, <code>GRID_COLUMNS</code>", "0, 1, 2",
          "for your own grid code" },
        { "<code>Rividi.NOOBJ</code>", "\"This is not a valid zObject handle!\"", "the text of that report" },
        { "<code>Rividi.HOBJ</code>", "\"zObject\"", "what a handle's metatable gives as its type" },
      } },
      example = {
        objects = { { name = "FileInput", type = "Input", properties = { Text = "C:\\Setup\\readme.txt" } } },
        code = [[
-- Keep only the file name of the path the user chose.
FileInput:SplitPath(ZOBJECT_FILENAME, ZOBJECT_EXTENSION)]],
        check = [[FileInput:GetText() == "readme.txt"]] } },
  },
}
