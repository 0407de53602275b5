-- grid.lua: the object handle methods of grids, each forwarding to the host action of its name in the
-- handle's type table with the object's name first (rows of the method table; schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required, optional = schema.required, schema.optional
local N, S, T, B = schema.NUMBER, schema.STRING, schema.TABLE, schema.BOOLEAN
local shared = Build.arguments
local ROW, COLUMN, COUNT, TEXT = shared.ROW, shared.COLUMN, shared.COUNT, shared.TEXT
local FILENAME, REDRAW, ALLOW, AUTO_SIZE_STYLE = shared.FILENAME, shared.REDRAW, shared.ALLOW, shared.AUTO_SIZE_STYLE
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "Grid", on = "object",
  { name = "DeleteRow", args = { ROW, REDRAW } },
  { name = "GetRowResize" },
  { name = "EditCopy", results = NONE },
  { name = "SetCellColors", args = { ROW, COLUMN, required("Colors", T), REDRAW }, results = NONE },
  { name = "SetCellText", args = { ROW, COLUMN, TEXT, REDRAW }, results = NONE },
  { name = "GetUnhideColumn" },
  { name = "SetSelectedRange", args = { required("StartRow", N), required("StartColumn", N), required("EndRow", N),
    required("EndColumn", N), optional("ForceRedraw", B, true), optional("SelectCells", B, true) },
    results = NONE },
  { name = "SetFixedColumnCount", args = { COUNT }, results = NONE },
  { name = "SetHeaderSort", args = { required("Enabled", B) }, results = NONE },
  -- Position 3 is passed on only when it is a boolean; anything else becomes nil.
  { name = "SetCellFont", args = { ROW, COLUMN, optional("Bold", B, nil), REDRAW }, results = NONE },
  { name = "IsCellSelected", args = { ROW, COLUMN } },
  { name = "GetTabEnabled" },
  { name = "GetColumnWidth", args = { COLUMN } },
  { name = "GetFixedColumnSelection" },
  { name = "ExpandColumnsToFit", args = { optional("ExpandFixed", B, true), REDRAW }, results = NONE },
  { name = "SetColumnCount", args = { COUNT }, results = NONE },
  { name = "AutoSizeRows", args = { REDRAW }, results = NONE },
  { name = "GetHeaderSort" },
  { name = "GetColumnCount" },
  { name = "SetColumnWidth", args = { COLUMN, required("Width", N), REDRAW }, results = NONE },
  { name = "SortTextItems", args = { COLUMN, required("Ascending", B), REDRAW }, results = NONE },
  { name = "GetSortAscending" },
  { name = "GetSingleRowSelection" },
  { name = "AutoSize", args = { AUTO_SIZE_STYLE, REDRAW }, results = NONE },
  { name = "GetGridColors" },
  { name = "EditCut", results = NONE },
  { name = "SelectAll", results = NONE },
  { name = "SetGridColors", args = { required("Colors", T) }, results = NONE },
  { name = "SetFocusCell", args = { ROW, COLUMN }, results = NONE },
  { name = "SetTabEnabled", args = { optional("Enabled", B, true) }, results = NONE },
  { name = "GetFrameFocusCell" },
  { name = "SetColumnResize", args = { ALLOW }, results = NONE },
  { name = "GetGridLines" },
  { name = "DeleteAllItems", results = NONE },
  { name = "SetSingleColumnSelection", args = { required("Single", B) }, results = NONE },
  { name = "GetCellColors", args = { ROW, COLUMN } },
  { name = "SetGridLines", args = { required("LineType", N) }, results = NONE },
  { name = "LoadFromFile", args = { FILENAME, optional("Delimiter", S, ","), REDRAW } },
  { name = "GetSingleColumnSelection" },
  { name = "GetColumnResize" },
  { name = "SetColumnHiding", args = { ALLOW }, results = NONE },
  { name = "SetSortAscending", args = { required("Ascending", B) }, results = NONE },
  { name = "SetSingleRowSelection", args = { required("Single", B) }, results = NONE },
  { name = "SetRowHiding", args = { ALLOW }, results = NONE },
  { name = "SetToolTipsEnabled", args = { required("Enabled", B) }, results = NONE },
  { name = "EditPaste", results = NONE },
  { name = "SetRedraw", args = { ALLOW, optional("ResetScrollBars", B, true) }, results = NONE },
  { name = "IsCellVisible", args = { ROW, COLUMN } },
  { name = "IsCellEditable", args = { ROW, COLUMN } },
  { name = "RedrawRow", args = { ROW }, results = NONE },
  { name = "RedrawColumn", args = { COLUMN }, results = NONE },
  { name = "RedrawCell", args = { ROW, COLUMN }, results = NONE },
  { name = "GetModified", args = { optional("Row", N, -1), optional("Column", N, -1) } },
  { name = "GetNextItem", args = { ROW, COLUMN, required("Direction", N), required("Flags", N) } },
  { name = "SetFrameFocusCell", args = { required("Style", N), REDRAW }, results = NONE },
  { name = "IsCellValid", args = { ROW, COLUMN } },
  { name = "GetToolTipsEnabled" },
  { name = "AutoSizeRow", args = { ROW, optional("ResetScrollBars", B, true), REDRAW }, results = NONE },
  { name = "SetFixedRowCount", args = { COUNT }, results = NONE },
  { name = "GetRowCount" },
  { name = "GetColumnHiding" },
  { name = "AutoSizeColumn", args = { COLUMN, AUTO_SIZE_STYLE, optional("ResetScrollBars", B, true), REDRAW },
    results = NONE },
  { name = "SaveToFile", args = { FILENAME, optional("Delimiter", S, ",") } },
  { name = "GetUnhideRow" },
  { name = "GetSortColumn" },
  { name = "SetUnhideRow", args = { ALLOW } },
  { name = "GetFocusCell" },
  { name = "SetSelectable", args = { required("Selectable", B) }, results = NONE },
  { name = "SetFixedColumnSelection", args = { required("Selectable", B) }, results = NONE },
  { name = "GetFixedRowCount" },
  { name = "ExpandToFit", args = { optional("ExpandFixed", B, true), REDRAW }, results = NONE },
  { name = "SetRowCount", args = { COUNT }, results = NONE },
  { name = "GetFixedRowSelection" },
  { name = "SetFixedRowSelection", args = { required("Selectable", B) }, results = NONE },
  { name = "SetRowResize", args = { ALLOW }, results = NONE },
  -- A grid cell by row and column; a tree takes its node index, a string, in place of the row.
  { name = "EnsureVisible", args = { optional("Row", N, 0), optional("Column", N, 0) }, results = NONE,
    variant = { type = "OBJECT_TREE", args = { optional("Row", N, 0, S), optional("Column", N, 0) } } },
  { name = "GetRowHeight", args = { ROW } },
  { name = "GetListMode" },
  { name = "SetDragAndDrop", args = { ALLOW }, results = NONE },
  { name = "GetCellText", args = { ROW, COLUMN } },
  { name = "SetRowHeight", args = { ROW, required("Height", N), REDRAW }, results = NONE },
  { name = "AutoSizeColumns", args = { AUTO_SIZE_STYLE, REDRAW }, results = NONE },
  { name = "DeleteColumn", args = { COLUMN, REDRAW }, results = NONE },
  { name = "ExpandRowsToFit", args = { optional("ExpandFixed", B, true), REDRAW }, results = NONE },
  { name = "SetEditable", args = { required("Editable", B) }, results = NONE },
  { name = "ExpandLastColumn", args = { REDRAW }, results = NONE },
  { name = "GetSelectable" },
  { name = "GetRowHiding" },
  { name = "GetTrackFocusCell" },
  { name = "GetDragAndDrop" },
  { name = "GetFixedColumnCount" },
  { name = "GetEditable" },
  { name = "IsCellFixed", args = { ROW, COLUMN } },
  { name = "SetListMode", args = { required("ListMode", B) }, results = NONE },
  { name = "SetTrackFocusCell", args = { required("Track", B), REDRAW }, results = NONE },
  { name = "InsertColumn", args = { COLUMN, REDRAW } },
  { name = "InsertRow", args = { ROW, REDRAW } },
  { name = "SetUnhideColumn", args = { ALLOW }, results = NONE },
  { name = "DeleteNonFixedRows", args = { REDRAW }, results = NONE },
  { name = "SetModified", args = { optional("Modified", B, true), optional("Row", N, -1),
    optional("Column", N, -1) }, results = NONE },
  { name = "GetCellState", args = { ROW, COLUMN } },
  -- Any handle, or Rividi itself with method syntax; the grid's action, its values as they are.
  { name = "MakeColorRGB", args = { required("Red", N), required("Green", N), required("Blue", N) }, lead = false,
    receiver = false, host = "OBJECT_GRID", chain = false },
}

-- Documentation
local doc = schema.documentation("object")

-- The objects the examples use.
local PRICES = { { name = "PriceGrid", type = "Grid" } }
local PRICES_STATUS = { { name = "PriceGrid", type = "Grid" }, { name = "StatusLabel", type = "Label" } }
local PRICES_ORDERS = { { name = "PriceGrid", type = "Grid" }, { name = "OrdersGrid", type = "Grid" } }

-- What several entries say of their arguments.
local ROW_TEXT = "The cell's row, counted from 0 (row 0 is the top row, the header when the grid has a fixed row)."
local COLUMN_TEXT = "The cell's column, counted from 0."
local REDRAW_TEXT = "true (the default) to repaint the grid at once; false to leave the repainting for later, "
  .. "while you make many changes."
local RESET_TEXT = "true (the default) to recalculate the grid's scroll bars after the change."
local EXPAND_TEXT = "true (the default) to resize the fixed (header) rows or columns as well, false to leave them."
local STYLE_TEXT = "Which cells the size is measured on: one of the host's GVS_ constants. Left out, the host's "
  .. "GVS_DEFAULT is used."
local COLORS_TEXT = "A table of colors, each a number such as MakeColorRGB gives, by the field names of the host's "
  .. "own color table for this action."

-- Size and contents.
doc.SetRowCount = {
  summary = "Sets how many rows the grid has.",
  about = "Rows added at the bottom are empty; rows taken away lose their texts. The count includes the fixed "
    .. "(header) rows.",
  args = { Count = "The number of rows, header rows included." },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Make room for a header row and three products.
PriceGrid:SetRowCount(4)
PriceGrid:SetColumnCount(2)]],
      check = [[PriceGrid:GetRowCount() == 4]] },
  },
  related = { "GetRowCount", "SetColumnCount", "SetFixedRowCount", "InsertRow" },
}
doc.GetRowCount = {
  summary = "Tells how many rows the grid has.",
  args = {},
  result = "the number of rows, fixed (header) rows included",
  examples = {
    { objects = PRICES_STATUS, code = [[
-- Show how many products the list holds, not counting the header row.
PriceGrid:SetRowCount(6)
PriceGrid:SetFixedRowCount(1)
local products = PriceGrid:GetRowCount() - PriceGrid:GetFixedRowCount()
StatusLabel:SetText(products .. " products")]],
      check = [[StatusLabel:GetText() == "5 products"]] },
  },
  related = { "SetRowCount", "GetColumnCount", "GetFixedRowCount" },
}
doc.SetColumnCount = {
  summary = "Sets how many columns the grid has.",
  about = "The count includes the fixed (header) columns.",
  args = { Count = "The number of columns, header columns included." },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Three columns: product, size and price.
PriceGrid:SetColumnCount(3)
PriceGrid:SetCellText(0, 0, "Product")
PriceGrid:SetCellText(0, 1, "Size")
PriceGrid:SetCellText(0, 2, "Price")]],
      check = [[PriceGrid:GetColumnCount() == 3 and PriceGrid:GetCellText(0, 2) == "Price"]] },
  },
  related = { "GetColumnCount", "SetRowCount", "SetFixedColumnCount", "InsertColumn" },
}
doc.GetColumnCount = {
  summary = "Tells how many columns the grid has.",
  args = {},
  result = "the number of columns, fixed (header) columns included",
  examples = {
    { objects = PRICES, code = [[
-- Put a heading over every column.
PriceGrid:SetRowCount(1)
PriceGrid:SetColumnCount(3)
for column = 0, PriceGrid:GetColumnCount() - 1 do
  PriceGrid:SetCellText(0, column, "Week " .. (column + 1))
end]],
      check = [[PriceGrid:GetCellText(0, 2) == "Week 3"]] },
  },
  related = { "SetColumnCount", "GetRowCount" },
}
doc.SetFixedRowCount = {
  summary = "Sets how many rows at the top stay fixed: header rows that do not scroll and are drawn as headings.",
  args = { Count = "The number of fixed rows at the top, usually 1 for a header row, 0 for none." },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Keep the column headings in view while the products scroll.
PriceGrid:SetRowCount(20)
PriceGrid:SetColumnCount(2)
PriceGrid:SetFixedRowCount(1)
PriceGrid:SetCellText(0, 0, "Product")]],
      check = [[PriceGrid:GetFixedRowCount() == 1]] },
  },
  related = { "GetFixedRowCount", "SetFixedColumnCount", "IsCellFixed" },
}
doc.GetFixedRowCount = {
  summary = "Tells how many rows at the top of the grid are fixed header rows.",
  args = {},
  result = "the number of fixed rows",
  examples = {
    { objects = PRICES, code = [[
-- Write the first product just below the header rows, however many there are.
PriceGrid:SetRowCount(5)
PriceGrid:SetColumnCount(2)
PriceGrid:SetFixedRowCount(1)
PriceGrid:SetCellText(PriceGrid:GetFixedRowCount(), 0, "Green tea")]],
      check = [[PriceGrid:GetCellText(1, 0) == "Green tea"]] },
  },
  related = { "SetFixedRowCount", "GetFixedColumnCount" },
}
doc.SetFixedColumnCount = {
  summary = "Sets how many columns at the left stay fixed: header columns that do not scroll sideways.",
  args = { Count = "The number of fixed columns at the left, 0 for none." },
  result = "nothing",
  examples = {
    { objects = { { name = "ScheduleGrid", type = "Grid" } }, code = [[
-- Keep the names of the days in view while the hours scroll sideways.
ScheduleGrid:SetRowCount(8)
ScheduleGrid:SetColumnCount(25)
ScheduleGrid:SetFixedColumnCount(1)
ScheduleGrid:SetCellText(1, 0, "Monday")]],
      check = [[ScheduleGrid:GetFixedColumnCount() == 1]] },
  },
  related = { "GetFixedColumnCount", "SetFixedRowCount" },
}
doc.GetFixedColumnCount = {
  summary = "Tells how many columns at the left of the grid are fixed header columns.",
  args = {},
  result = "the number of fixed columns",
  examples = {
    { objects = { { name = "ScheduleGrid", type = "Grid" } }, code = [[
-- Write the first appointment in the first column that scrolls.
ScheduleGrid:SetRowCount(8)
ScheduleGrid:SetColumnCount(10)
ScheduleGrid:SetFixedColumnCount(1)
ScheduleGrid:SetCellText(1, ScheduleGrid:GetFixedColumnCount(), "Dentist")]],
      check = [[ScheduleGrid:GetCellText(1, 1) == "Dentist"]] },
  },
  related = { "SetFixedColumnCount", "GetFixedRowCount" },
}
doc.SetCellText = {
  summary = "Puts a text into one cell of the grid.",
  about = "Rows and columns count from 0; row 0 is the header row when the grid has a fixed row. The cell must "
    .. "exist: set the row and column counts first.",
  args = { Row = ROW_TEXT, Column = COLUMN_TEXT, Text = "The text to show in the cell.", Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Fill the header of the price list.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(0, 0, "Product")
PriceGrid:SetCellText(0, 1, "Price")]],
      check = [[PriceGrid:GetCellText(0, 1) == "Price"]] },
    { objects = PRICES, code = [[
-- Fill a whole column, repainting only once at the end.
PriceGrid:SetRowCount(11)
PriceGrid:SetColumnCount(1)
for row = 1, 10 do PriceGrid:SetCellText(row, 0, "Item " .. row, false) end
PriceGrid:RedrawColumn(0)]],
      check = [[PriceGrid:GetCellText(10, 0) == "Item 10"]] },
  },
  notes = "Numbers must be turned into text first, for example with tostring.",
  related = { "GetCellText", "SetCellColors", "SetCellFont", "SetRedraw", "RedrawColumn" },
}
doc.GetCellText = {
  summary = "Reads the text of one cell of the grid.",
  args = { Row = ROW_TEXT, Column = COLUMN_TEXT },
  result = "the cell's text (\"\" for an empty cell)",
  examples = {
    { objects = PRICES_STATUS, code = [[
-- Show the product in the first row in the status line.
PriceGrid:SetRowCount(2)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(1, 0, "Green tea")
StatusLabel:SetText("First product: " .. PriceGrid:GetCellText(1, 0))]],
      check = [[StatusLabel:GetText() == "First product: Green tea"]] },
  },
  related = { "SetCellText", "GetRowCount", "GetColumnCount" },
}
doc.DeleteAllItems = {
  summary = "Empties the grid: every cell, row and column is removed.",
  about = "Afterwards the grid has no rows and no columns, fixed ones included; set the counts again before "
    .. "filling it anew.",
  args = {},
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Start the price list afresh before loading new prices.
PriceGrid:SetRowCount(5)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(1, 0, "Green tea")
PriceGrid:DeleteAllItems()]],
      check = [[PriceGrid:GetRowCount() == 0 and PriceGrid:GetColumnCount() == 0]] },
  },
  related = { "DeleteNonFixedRows", "DeleteRow", "DeleteColumn" },
}
doc.DeleteNonFixedRows = {
  summary = "Removes every row except the fixed (header) rows.",
  about = "Use it to empty a list while keeping its column headings.",
  args = { Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Clear the products but keep the column headings.
PriceGrid:SetRowCount(4)
PriceGrid:SetColumnCount(2)
PriceGrid:SetFixedRowCount(1)
PriceGrid:SetCellText(0, 0, "Product")
PriceGrid:DeleteNonFixedRows()]],
      check = [[PriceGrid:GetCellText(0, 0) == "Product"]] },
  },
  related = { "DeleteAllItems", "DeleteRow", "SetFixedRowCount" },
}
doc.InsertRow = {
  summary = "Inserts a new, empty row into the grid.",
  about = "The rows from that position on move down by one.",
  args = { Row = "Where the new row goes, counted from 0.", Redraw = REDRAW_TEXT },
  result = "what the host action gives back (the new row's position)",
  examples = {
    { objects = PRICES, code = [[
-- Add a row for a new product below the header.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(0, 0, "Product")
PriceGrid:InsertRow(1)]],
      check = [[PriceGrid:GetCellText(0, 0) == "Product"]] },
  },
  related = { "DeleteRow", "InsertColumn", "SetRowCount" },
}
doc.InsertColumn = {
  summary = "Inserts a new, empty column into the grid.",
  about = "The columns from that position on move one place to the right.",
  args = { Column = "Where the new column goes, counted from 0.", Redraw = REDRAW_TEXT },
  result = "what the host action gives back (the new column's position)",
  examples = {
    { objects = PRICES, code = [[
-- Add a column for the discount next to the product names.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(0, 0, "Product")
PriceGrid:InsertColumn(1)]],
      check = [[PriceGrid:GetCellText(0, 0) == "Product"]] },
  },
  related = { "DeleteColumn", "InsertRow", "SetColumnCount" },
}
doc.DeleteRow = {
  summary = "Removes one row from the grid.",
  about = "The rows below it move up by one.",
  args = { Row = "The row to remove, counted from 0.", Redraw = REDRAW_TEXT },
  result = "what the host action gives back (whether the row was removed)",
  examples = {
    { objects = PRICES, code = [[
-- Take the discontinued product in row 2 off the list.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(1)
PriceGrid:SetCellText(1, 0, "Green tea")
PriceGrid:SetCellText(2, 0, "Barley tea")
PriceGrid:DeleteRow(2)]],
      check = [[PriceGrid:GetCellText(1, 0) == "Green tea"]] },
  },
  related = { "InsertRow", "DeleteColumn", "DeleteNonFixedRows" },
}
doc.DeleteColumn = {
  summary = "Removes one column from the grid.",
  about = "The columns to its right move one place to the left.",
  args = { Column = "The column to remove, counted from 0.", Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Drop the last column, which held an old price.
PriceGrid:SetRowCount(2)
PriceGrid:SetColumnCount(3)
PriceGrid:SetCellText(0, 0, "Product")
PriceGrid:DeleteColumn(2)]],
      check = [[PriceGrid:GetCellText(0, 0) == "Product"]] },
  },
  related = { "InsertColumn", "DeleteRow" },
}
doc.LoadFromFile = {
  summary = "Fills the grid from a text file of delimited values, such as a CSV file.",
  about = "Each line of the file becomes a row and each value a cell.",
  args = { Filename = "The path of the file to read.",
    Delimiter = "The character between the values of a line; a comma when left out.", Redraw = REDRAW_TEXT },
  result = "what the host action gives back (whether the file was read)",
  examples = {
    { objects = PRICES_STATUS, code = [[
-- Load the price list shipped with the project, and say so when it cannot be read.
local loaded = PriceGrid:LoadFromFile("AutoPlay\\Docs\\prices.csv")
if not loaded then
  StatusLabel:SetText("The price list could not be loaded.")
end]],
      check = [[StatusLabel:GetText() == "The price list could not be loaded."]] },
  },
  related = { "SaveToFile", "DeleteAllItems" },
}
doc.SaveToFile = {
  summary = "Writes the grid's cells to a text file of delimited values, such as a CSV file.",
  about = "Each row becomes a line of the file, its cells separated by the delimiter.",
  args = { Filename = "The path of the file to write.",
    Delimiter = "The character to put between the values of a line; a comma when left out." },
  result = "what the host action gives back (whether the file was written)",
  examples = {
    { objects = PRICES_STATUS, code = [[
-- Save the order list as a tab-separated text file.
PriceGrid:SetRowCount(2)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(1, 0, "Green tea")
PriceGrid:SaveToFile("C:\\Orders\\order.txt", "\t")
StatusLabel:SetText("Order saved.")]],
      check = [[PriceGrid:GetCellText(1, 0) == "Green tea" and StatusLabel:GetText() == "Order saved."]] },
  },
  related = { "LoadFromFile" },
}

-- Column widths, row heights and fitting the grid.
doc.SetColumnWidth = {
  summary = "Sets the width of one column, in pixels.",
  args = { Column = COLUMN_TEXT, Width = "The new width in pixels.", Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Give the product names a wide column and the prices a narrow one.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
PriceGrid:SetColumnWidth(0, 220)
PriceGrid:SetColumnWidth(1, 80)]],
      check = [[PriceGrid:GetColumnCount() == 2]] },
  },
  related = { "GetColumnWidth", "AutoSizeColumn", "ExpandColumnsToFit" },
}
doc.GetColumnWidth = {
  summary = "Tells the width of one column, in pixels.",
  args = { Column = COLUMN_TEXT },
  result = "the column's width in pixels",
  examples = {
    { objects = PRICES, code = [[
-- Make the price column as wide as the product column.
PriceGrid:SetColumnCount(2)
PriceGrid:SetColumnWidth(0, 180)
PriceGrid:SetColumnWidth(1, PriceGrid:GetColumnWidth(0))]],
      check = [[Grid.GetColumnWidth("PriceGrid", 1) == PriceGrid:GetColumnWidth(0)]] },
  },
  related = { "SetColumnWidth", "GetRowHeight" },
}
doc.SetRowHeight = {
  summary = "Sets the height of one row, in pixels.",
  args = { Row = ROW_TEXT, Height = "The new height in pixels.", Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Make the header row taller than the others.
PriceGrid:SetRowCount(4)
PriceGrid:SetColumnCount(2)
PriceGrid:SetRowHeight(0, 40)]],
      check = [[PriceGrid:GetRowCount() == 4]] },
  },
  related = { "GetRowHeight", "AutoSizeRow", "ExpandRowsToFit" },
}
doc.GetRowHeight = {
  summary = "Tells the height of one row, in pixels.",
  args = { Row = ROW_TEXT },
  result = "the row's height in pixels",
  examples = {
    { objects = PRICES, code = [[
-- Give the total row the same height as the header row.
PriceGrid:SetRowCount(5)
PriceGrid:SetRowHeight(0, 36)
PriceGrid:SetRowHeight(4, PriceGrid:GetRowHeight(0))]],
      check = [[Grid.GetRowHeight("PriceGrid", 4) == PriceGrid:GetRowHeight(0)]] },
  },
  related = { "SetRowHeight", "GetColumnWidth" },
}
doc.AutoSize = {
  summary = "Sizes every row and column to fit the texts of their cells.",
  args = { AutoSizeStyle = STYLE_TEXT, Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Fit the whole price list to its texts once it is filled.
PriceGrid:SetRowCount(2)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(1, 0, "Darjeeling first flush, 250 g")
PriceGrid:AutoSize()]],
      check = [[PriceGrid:GetCellText(1, 0) == "Darjeeling first flush, 250 g"]] },
  },
  related = { "AutoSizeColumns", "AutoSizeRows", "ExpandToFit" },
}
doc.AutoSizeColumns = {
  summary = "Sizes every column to fit the texts of its cells.",
  args = { AutoSizeStyle = STYLE_TEXT, Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Widen the columns so no product name is cut off.
PriceGrid:SetRowCount(2)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(1, 0, "Assam breakfast blend")
PriceGrid:AutoSizeColumns()]],
      check = [[PriceGrid:GetCellText(1, 0) == "Assam breakfast blend"]] },
  },
  related = { "AutoSizeColumn", "AutoSize", "ExpandColumnsToFit" },
}
doc.AutoSizeColumn = {
  summary = "Sizes one column to fit the texts of its cells.",
  args = { Column = COLUMN_TEXT, AutoSizeStyle = STYLE_TEXT, ResetScrollBars = RESET_TEXT, Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Fit the product column to the longest name, leaving the price column as it is.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(1, 0, "Lapsang souchong")
PriceGrid:AutoSizeColumn(0)]],
      check = [[PriceGrid:GetCellText(1, 0) == "Lapsang souchong"]] },
  },
  related = { "AutoSizeColumns", "SetColumnWidth", "AutoSizeRow" },
}
doc.AutoSizeRows = {
  summary = "Sizes every row to fit the texts of its cells.",
  args = { Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Fit the rows' heights after filling the list.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(1)
PriceGrid:SetCellText(1, 0, "Green tea")
PriceGrid:AutoSizeRows()]],
      check = [[PriceGrid:GetCellText(1, 0) == "Green tea"]] },
  },
  related = { "AutoSizeRow", "AutoSize", "ExpandRowsToFit" },
}
doc.AutoSizeRow = {
  summary = "Sizes one row to fit the texts of its cells.",
  args = { Row = ROW_TEXT, ResetScrollBars = RESET_TEXT, Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Fit the header row after changing its headings.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(1)
PriceGrid:SetCellText(0, 0, "Product name")
PriceGrid:AutoSizeRow(0)]],
      check = [[PriceGrid:GetCellText(0, 0) == "Product name"]] },
  },
  related = { "AutoSizeRows", "SetRowHeight", "AutoSizeColumn" },
}
doc.ExpandToFit = {
  summary = "Widens the columns and heightens the rows so that together they fill the whole grid object.",
  args = { ExpandFixed = EXPAND_TEXT, Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- A short list: let its cells fill the grid instead of leaving an empty area.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
PriceGrid:ExpandToFit()]],
      check = [[PriceGrid:GetRowCount() == 3 and PriceGrid:GetColumnCount() == 2]] },
  },
  related = { "ExpandColumnsToFit", "ExpandRowsToFit", "AutoSize" },
}
doc.ExpandColumnsToFit = {
  summary = "Widens the columns so that together they fill the width of the grid object.",
  args = { ExpandFixed = EXPAND_TEXT, Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Spread two columns over the grid's whole width, leaving the header column as it is.
PriceGrid:SetRowCount(5)
PriceGrid:SetColumnCount(3)
PriceGrid:SetFixedColumnCount(1)
PriceGrid:ExpandColumnsToFit(false)]],
      check = [[PriceGrid:GetColumnCount() == 3]] },
  },
  related = { "ExpandLastColumn", "ExpandToFit", "AutoSizeColumns" },
}
doc.ExpandRowsToFit = {
  summary = "Heightens the rows so that together they fill the height of the grid object.",
  args = { ExpandFixed = EXPAND_TEXT, Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Let four rows share the grid's whole height.
PriceGrid:SetRowCount(4)
PriceGrid:SetColumnCount(2)
PriceGrid:ExpandRowsToFit()]],
      check = [[PriceGrid:GetRowCount() == 4]] },
  },
  related = { "ExpandColumnsToFit", "ExpandToFit", "AutoSizeRows" },
}
doc.ExpandLastColumn = {
  summary = "Widens the last column so that the columns fill the width of the grid object.",
  about = "The other columns keep their widths.",
  args = { Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Size the price column to its texts and give the rest of the width to the notes column.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(3)
PriceGrid:AutoSizeColumn(1)
PriceGrid:ExpandLastColumn()]],
      check = [[PriceGrid:GetColumnCount() == 3]] },
  },
  related = { "ExpandColumnsToFit", "SetColumnWidth" },
}

-- Colors, fonts and lines.
doc.MakeColorRGB = {
  summary = "Makes a color number from its red, green and blue parts, as the grid's color tables use.",
  about = "It calls the grid's own action, so it works on any handle and on Rividi itself "
    .. "(Rividi:MakeColorRGB(...)), whatever the object.",
  args = { Red = "The red part, 0 to 255.", Green = "The green part, 0 to 255.", Blue = "The blue part, 0 to 255." },
  result = "the color as one number",
  examples = {
    { objects = PRICES, code = [[
-- A pale yellow for highlighting special offers.
local offerColor = PriceGrid:MakeColorRGB(255, 255, 200)]],
      check = [[offerColor == Grid.MakeColorRGB(255, 255, 200)]] },
  },
  notes = "Its result is the same at every chain level: it never gives back the handle.",
  related = { "SetCellColors", "SetGridColors" },
}
doc.SetCellColors = {
  summary = "Sets the colors of one cell.",
  args = { Row = ROW_TEXT, Column = COLUMN_TEXT, Colors = COLORS_TEXT, Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Show a special offer in red on pale yellow.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(2, 1, "3.50")
PriceGrid:SetCellColors(2, 1, { Background = PriceGrid:MakeColorRGB(255, 255, 200),
  Text = PriceGrid:MakeColorRGB(200, 0, 0) })]],
      check = [[PriceGrid:GetCellText(2, 1) == "3.50"]] },
  },
  notes = "The fields of the colors table are those the host's Grid.SetCellColors action reads; see that "
    .. "action in the host's help.",
  related = { "GetCellColors", "MakeColorRGB", "SetGridColors" },
}
doc.GetCellColors = {
  summary = "Reads the colors of one cell.",
  args = { Row = ROW_TEXT, Column = COLUMN_TEXT },
  result = "a table of the cell's colors, as the host action gives it",
  examples = {
    { objects = PRICES, code = [[
-- Give the total cell the colors of the first heading.
PriceGrid:SetRowCount(4)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellColors(0, 0, { Background = PriceGrid:MakeColorRGB(0, 0, 128) })
local headingColors = PriceGrid:GetCellColors(0, 0)
if type(headingColors) == "table" then PriceGrid:SetCellColors(3, 1, headingColors) end]],
      check = [[PriceGrid:GetRowCount() == 4]] },
  },
  related = { "SetCellColors", "GetGridColors" },
}
doc.SetGridColors = {
  summary = "Sets the colors of the whole grid, such as its background and its lines.",
  args = { Colors = COLORS_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES_ORDERS, code = [[
-- Give the order grid the same colors as the price grid.
PriceGrid:SetGridColors({ Background = PriceGrid:MakeColorRGB(250, 250, 240) })
OrdersGrid:SetGridColors(PriceGrid:GetGridColors())]],
      check = [[OrdersGrid:GetGridColors().Background == PriceGrid:GetGridColors().Background]] },
  },
  notes = "The fields of the colors table are those the host's Grid.SetGridColors action reads; see that "
    .. "action in the host's help. GetGridColors gives a table of the same form.",
  related = { "GetGridColors", "MakeColorRGB", "SetCellColors" },
}
doc.GetGridColors = {
  summary = "Reads the colors of the whole grid.",
  args = {},
  result = "a table of the grid's colors, in the form SetGridColors takes",
  examples = {
    { objects = PRICES_ORDERS, code = [[
-- Keep the grid's colors, show it in a warning color, then put its colors back.
PriceGrid:SetGridColors({ Background = PriceGrid:MakeColorRGB(255, 255, 255) })
local usual = PriceGrid:GetGridColors()
PriceGrid:SetGridColors({ Background = PriceGrid:MakeColorRGB(255, 220, 220) })
PriceGrid:SetGridColors(usual)]],
      check = [[PriceGrid:GetGridColors().Background == usual.Background]] },
  },
  related = { "SetGridColors", "GetCellColors" },
}
doc.SetCellFont = {
  summary = "Sets whether the text of one cell is bold.",
  args = { Row = ROW_TEXT, Column = COLUMN_TEXT,
    Bold = "true for bold text, false for normal text. Any value that is not true or false is passed on as nil.",
    Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Make the total stand out.
PriceGrid:SetRowCount(4)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(3, 0, "Total")
PriceGrid:SetCellFont(3, 0, true)]],
      check = [[PriceGrid:GetCellText(3, 0) == "Total"]] },
  },
  related = { "SetCellColors", "SetCellText" },
}
doc.SetGridLines = {
  summary = "Sets which lines are drawn between the cells.",
  about = "The host names the choices with its GVL_ constants: none, horizontal lines only, vertical lines only, "
    .. "or both.",
  args = { LineType = "Which lines to draw: one of the host's GVL_ constants." },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- A clean list without lines between the cells (0 is GVL_NONE).
PriceGrid:SetRowCount(5)
PriceGrid:SetGridLines(0)]],
      check = [[PriceGrid:GetGridLines() == 0]] },
  },
  related = { "GetGridLines", "SetGridColors" },
}
doc.GetGridLines = {
  summary = "Tells which lines are drawn between the cells.",
  args = {},
  result = "the lines drawn: one of the host's GVL_ constants",
  examples = {
    { objects = PRICES_ORDERS, code = [[
-- Draw the same lines in the order grid as in the price grid.
PriceGrid:SetGridLines(0)
OrdersGrid:SetGridLines(PriceGrid:GetGridLines())]],
      check = [[OrdersGrid:GetGridLines() == PriceGrid:GetGridLines()]] },
  },
  related = { "SetGridLines" },
}

-- Settings that are on or off: each has a SetX method and a GetX method that reads it back. s: set, get (the
-- names), arg (the setter's argument), meaning (of true), summary (what the setting is, after "Sets whether"),
-- set_example and get_example (a purpose, then the value to set), message (what get_example shows), about,
-- extra and get_args (meanings of the setter's further arguments and of the getter's), related.
local function setting(s)
  local args = { [s.arg] = "true " .. s.meaning .. "; false for the opposite." }
  for name, meaning in pairs(s.extra or {}) do args[name] = meaning end
  local value = tostring(s.set_example[2])
  local related = { s.get }
  for _, name in ipairs(s.related or {}) do related[#related + 1] = name end
  doc[s.set] = {
    summary = "Sets whether " .. s.summary .. ".",
    about = s.about,
    args = args,
    result = s.result or "nothing",
    examples = {
      { objects = PRICES, code = "-- " .. s.set_example[1] .. "\nPriceGrid:SetRowCount(10)\n"
        .. "PriceGrid:SetColumnCount(3)\nPriceGrid:" .. s.set .. "(" .. value .. ")",
        check = "PriceGrid:" .. s.get .. "() == " .. value },
    },
    related = related,
  }
  local get_value = tostring(s.get_example[2])
  local condition = "PriceGrid:" .. s.get .. "()" .. (get_value == "true" and "" or " == " .. get_value)
  related = { s.set }
  for _, name in ipairs(s.related or {}) do related[#related + 1] = name end
  doc[s.get] = {
    summary = "Tells whether " .. s.summary .. ".",
    args = s.get_args or {},
    result = "true when " .. s.summary .. ", else false",
    examples = {
      { objects = PRICES_STATUS, code = "-- " .. s.get_example[1] .. "\nPriceGrid:" .. s.set .. "(" .. get_value
        .. ")\nif " .. condition .. " then\n  StatusLabel:SetText(\"" .. s.message
        .. "\")\nend",
        check = "StatusLabel:GetText() == \"" .. s.message .. "\"" },
    },
    related = related,
  }
end

setting { set = "SetEditable", get = "GetEditable", arg = "Editable",
  meaning = "to let the user change the cells' texts by typing in them", summary = "the user may edit the cells",
  set_example = { "A price list to look at, not to change.", false },
  get_example = { "Tell the user how to change a price, when prices may be changed.", true },
  message = "Double-click a price to change it.", related = { "IsCellEditable" } }
setting { set = "SetSelectable", get = "GetSelectable", arg = "Selectable",
  meaning = "to let the user select cells", summary = "the user may select cells",
  set_example = { "A grid that only shows information: clicking selects nothing.", false },
  get_example = { "Offer copying only when the user can select cells.", true },
  message = "Select cells and press Ctrl+C to copy them.", related = { "SetSelectedRange", "SelectAll" } }
setting { set = "SetListMode", get = "GetListMode", arg = "ListMode",
  meaning = "for list mode, where a click selects the whole row, as in a list of records",
  summary = "the grid works in list mode (a click selects a whole row)",
  set_example = { "Let a click pick a whole contact, not a single cell.", true },
  get_example = { "Tell the user what a click does.", true },
  message = "Click a row to choose that contact.", related = { "SetSingleRowSelection" } }
setting { set = "SetSingleRowSelection", get = "GetSingleRowSelection", arg = "Single",
  meaning = "to allow only one row to be selected at a time", summary = "only one row at a time can be selected",
  set_example = { "The user picks exactly one product.", true },
  get_example = { "Word the instructions after the selection rule.", true },
  message = "Choose one product.", related = { "SetListMode", "SetSingleColumnSelection" } }
setting { set = "SetSingleColumnSelection", get = "GetSingleColumnSelection", arg = "Single",
  meaning = "to allow only one column to be selected at a time", summary = "only one column at a time can be selected",
  set_example = { "The user compares one week at a time.", true },
  get_example = { "Word the instructions after the selection rule.", true },
  message = "Choose one week.", related = { "SetSingleRowSelection" } }
setting { set = "SetFixedRowSelection", get = "GetFixedRowSelection", arg = "Selectable",
  meaning = "to make a click on a fixed (header) row cell select the column below it",
  summary = "a click on a header row cell selects its column",
  set_example = { "Let a click on a heading select the whole column.", true },
  get_example = { "Tell the user how to select a column.", true },
  message = "Click a heading to select its column.", related = { "SetFixedColumnSelection", "SetFixedRowCount" } }
setting { set = "SetFixedColumnSelection", get = "GetFixedColumnSelection", arg = "Selectable",
  meaning = "to make a click on a fixed (header) column cell select the row beside it",
  summary = "a click on a header column cell selects its row",
  set_example = { "Let a click on a day's name select the whole day.", true },
  get_example = { "Tell the user how to select a row.", true },
  message = "Click a day to select it.", related = { "SetFixedRowSelection", "SetFixedColumnCount" } }
setting { set = "SetHeaderSort", get = "GetHeaderSort", arg = "Enabled",
  meaning = "to let the user sort the rows by clicking a column's heading",
  summary = "a click on a heading sorts the rows",
  set_example = { "Let the user sort the products by name or by price.", true },
  get_example = { "Tell the user how to sort the list.", true },
  message = "Click a heading to sort by it.", related = { "SortTextItems", "SetSortAscending", "GetSortColumn" } }
setting { set = "SetSortAscending", get = "GetSortAscending", arg = "Ascending",
  meaning = "for sorting in ascending order (A to Z, smallest first)", summary = "the grid sorts in ascending order",
  set_example = { "Sort from the highest price down.", false },
  get_example = { "Show the sort order next to the grid.", true },
  message = "Sorted A to Z", related = { "SetHeaderSort", "SortTextItems", "GetSortColumn" } }
setting { set = "SetColumnResize", get = "GetColumnResize", arg = "Allow",
  meaning = "(the default) to let the user change column widths by dragging", summary = "the user may resize columns",
  set_example = { "Keep the column widths as designed.", false },
  get_example = { "Tell the user that columns can be widened.", true },
  message = "Drag a column's edge to widen it.", related = { "SetRowResize", "SetColumnWidth" } }
setting { set = "SetRowResize", get = "GetRowResize", arg = "Allow",
  meaning = "(the default) to let the user change row heights by dragging", summary = "the user may resize rows",
  set_example = { "Keep every row at the same height.", false },
  get_example = { "Tell the user that rows can be made taller.", true },
  message = "Drag a row's edge to make it taller.", related = { "SetColumnResize", "SetRowHeight" } }
setting { set = "SetColumnHiding", get = "GetColumnHiding", arg = "Allow",
  meaning = "(the default) to let the user hide a column by dragging its edge until it has no width",
  summary = "the user may hide columns by dragging them to no width",
  set_example = { "Make sure no column can disappear.", false },
  get_example = { "Tell the user how to hide a column.", true },
  message = "Drag a column's edge to the left to hide it.", related = { "SetUnhideColumn", "SetRowHiding" } }
setting { set = "SetRowHiding", get = "GetRowHiding", arg = "Allow",
  meaning = "(the default) to let the user hide a row by dragging its edge until it has no height",
  summary = "the user may hide rows by dragging them to no height",
  set_example = { "Make sure no row can disappear.", false },
  get_example = { "Tell the user how to hide a row.", true },
  message = "Drag a row's edge up to hide it.", related = { "SetUnhideRow", "SetColumnHiding" } }
setting { set = "SetUnhideColumn", get = "GetUnhideColumn", arg = "Allow",
  meaning = "(the default) to let the user bring back a hidden column by dragging its edge",
  summary = "the user may bring back hidden columns",
  set_example = { "Hidden columns stay hidden.", false },
  get_example = { "Tell the user how to bring back a column.", true },
  message = "Drag a column's edge to the right to show it again.", related = { "SetColumnHiding", "SetUnhideRow" } }
setting { set = "SetUnhideRow", get = "GetUnhideRow", arg = "Allow",
  meaning = "(the default) to let the user bring back a hidden row by dragging its edge",
  summary = "the user may bring back hidden rows",
  set_example = { "Hidden rows stay hidden.", false },
  get_example = { "Tell the user how to bring back a row.", true },
  message = "Drag a row's edge down to show it again.", related = { "SetRowHiding", "SetUnhideColumn" } }
setting { set = "SetDragAndDrop", get = "GetDragAndDrop", arg = "Allow",
  meaning = "(the default) to let the user drag the contents of selected cells with the mouse",
  summary = "the user may drag and drop cells",
  set_example = { "Let the user move entries around with the mouse.", true },
  get_example = { "Tell the user that entries can be dragged.", true },
  message = "Drag selected cells to move them.", related = { "EditCut", "EditPaste" } }
setting { set = "SetToolTipsEnabled", get = "GetToolTipsEnabled", arg = "Enabled",
  meaning = "to show tooltips over the cells", summary = "the grid shows tooltips over its cells",
  set_example = { "Show the full text of long cells when the mouse rests on them.", true },
  get_example = { "Tell the user how to read long names.", true },
  message = "Rest the mouse on a name to read all of it.", related = {} }
setting { set = "SetTabEnabled", get = "GetTabEnabled", arg = "Enabled",
  meaning = "(the default) to let the Tab key move from cell to cell", summary = "the Tab key moves from cell to cell",
  set_example = { "Let the user fill in the order form cell by cell with the Tab key.", true },
  get_example = { "Tell the user how to move through the form.", true },
  message = "Press Tab to go to the next cell.", related = { "SetFocusCell" } }
setting { set = "SetTrackFocusCell", get = "GetTrackFocusCell", arg = "Track",
  meaning = "to highlight the headings of the focus cell's row and column",
  summary = "the headings of the focus cell's row and column are highlighted",
  extra = { Redraw = REDRAW_TEXT },
  set_example = { "Show in the headings where the user is in a large table.", true },
  get_example = { "Tell the user where to look.", true },
  message = "The highlighted headings show where you are.", related = { "SetFocusCell", "SetFrameFocusCell" } }
setting { set = "SetModified", get = "GetModified", arg = "Modified",
  meaning = "(the default) to mark as changed", summary = "the grid, or one of its cells, is marked as changed",
  about = "The grid marks a cell as changed when the user edits it; use this to set or clear that mark, for "
    .. "example after saving.",
  extra = { Row = "The cell's row; -1 (the default), with Column -1, for the whole grid.",
    Column = "The cell's column; -1 (the default), with Row -1, for the whole grid." },
  get_args = { Row = "The cell's row; -1 (the default), with Column -1, to ask about the whole grid.",
    Column = "The cell's column; -1 (the default), with Row -1, to ask about the whole grid." },
  set_example = { "After saving, nothing is waiting to be saved any more.", false },
  get_example = { "Remind the user to save the changes.", true },
  message = "You have unsaved changes.", related = { "SaveToFile" } }

-- Selection, focus, clipboard and sorting.
doc.SelectAll = {
  summary = "Selects every cell of the grid.",
  args = {},
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Select the whole price list and copy it, ready to paste into a spreadsheet.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(1, 0, "Green tea")
PriceGrid:SelectAll()
PriceGrid:EditCopy()]],
      check = [[PriceGrid:GetCellText(1, 0) == "Green tea"]] },
  },
  related = { "SetSelectedRange", "EditCopy", "SetSelectable" },
}
doc.SetSelectedRange = {
  summary = "Selects a block of cells, from a first cell to a last one.",
  args = { StartRow = "The row of the block's top left cell.", StartColumn = "The column of the block's top left cell.",
    EndRow = "The row of the block's bottom right cell.", EndColumn = "The column of the block's bottom right cell.",
    ForceRedraw = "true (the default) to repaint the grid at once.",
    SelectCells = "true (the default) to select the cells of the block." },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Select all the prices (column 1 below the header) and copy them.
PriceGrid:SetRowCount(5)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(1, 1, "2.80")
PriceGrid:SetSelectedRange(1, 1, 4, 1)
PriceGrid:EditCopy()]],
      check = [[PriceGrid:GetCellText(1, 1) == "2.80"]] },
  },
  related = { "SelectAll", "IsCellSelected", "EditCopy" },
}
doc.IsCellSelected = {
  summary = "Tells whether a cell is selected.",
  args = { Row = ROW_TEXT, Column = COLUMN_TEXT },
  result = "true when the cell is selected, else false",
  examples = {
    { objects = PRICES_STATUS, code = [[
-- Ask the user to select the product before removing it.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
if not PriceGrid:IsCellSelected(2, 0) then
  StatusLabel:SetText("Select the product first.")
end]],
      check = [[StatusLabel:GetText() == "Select the product first."]] },
  },
  related = { "SetSelectedRange", "GetCellState" },
}
doc.EditCopy = {
  summary = "Copies the selected cells to the clipboard.",
  args = {},
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- A "Copy" button: copy the selected prices.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(1, 1, "2.80")
PriceGrid:SetSelectedRange(1, 1, 2, 1)
PriceGrid:EditCopy()]],
      check = [[PriceGrid:GetCellText(1, 1) == "2.80"]] },
  },
  related = { "EditCut", "EditPaste", "SelectAll" },
}
doc.EditCut = {
  summary = "Moves the selected cells' texts to the clipboard, leaving the cells empty.",
  args = {},
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- A "Cut" button for an editable order form.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
PriceGrid:SetEditable(true)
PriceGrid:EditCut()]],
      check = [[PriceGrid:GetEditable() == true]] },
  },
  related = { "EditCopy", "EditPaste" },
}
doc.EditPaste = {
  summary = "Pastes the clipboard's text into the grid at the focus cell.",
  args = {},
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- A "Paste" button: paste copied prices starting at the first price cell.
PriceGrid:SetRowCount(5)
PriceGrid:SetColumnCount(2)
PriceGrid:SetFocusCell(1, 1)
PriceGrid:EditPaste()]],
      check = [[PriceGrid:GetRowCount() == 5]] },
  },
  related = { "EditCopy", "EditCut", "SetFocusCell" },
}
doc.SetFocusCell = {
  summary = "Puts the focus on one cell: the cell that the keyboard acts on.",
  args = { Row = ROW_TEXT, Column = COLUMN_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Start the user at the first price, ready to type.
PriceGrid:SetRowCount(4)
PriceGrid:SetColumnCount(2)
PriceGrid:SetEditable(true)
PriceGrid:SetFocusCell(1, 1)]],
      check = [[PriceGrid:GetFocusCell() ~= nil]] },
  },
  related = { "GetFocusCell", "EnsureVisible", "SetTrackFocusCell" },
}
doc.GetFocusCell = {
  summary = "Tells which cell has the focus.",
  args = {},
  result = "the focus cell, as the host action gives it (its row and column)",
  examples = {
    { objects = PRICES, code = [[
-- Remember where the user was, to put the focus back after reloading the list.
PriceGrid:SetRowCount(4)
PriceGrid:SetColumnCount(2)
PriceGrid:SetFocusCell(2, 1)
local lastFocus = PriceGrid:GetFocusCell()]],
      check = [[lastFocus ~= nil]] },
  },
  related = { "SetFocusCell", "GetCellState" },
}
doc.SetFrameFocusCell = {
  summary = "Sets whether the cell that has the focus is drawn with a frame around it.",
  args = { Style = "The frame setting, a number, passed on to the host as it is.", Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Mark the focus cell with a frame.
PriceGrid:SetRowCount(4)
PriceGrid:SetColumnCount(2)
PriceGrid:SetFrameFocusCell(1)]],
      check = [[PriceGrid:GetFrameFocusCell() == 1]] },
  },
  related = { "GetFrameFocusCell", "SetTrackFocusCell", "SetFocusCell" },
}
doc.GetFrameFocusCell = {
  summary = "Tells whether the cell that has the focus is drawn with a frame around it.",
  args = {},
  result = "the frame setting, as the host action gives it",
  examples = {
    { objects = { { name = "PriceGrid", type = "Grid" }, { name = "OrdersGrid", type = "Grid" } }, code = [[
-- Mark the focus cell in the order grid the same way as in the price grid.
PriceGrid:SetFrameFocusCell(1)
OrdersGrid:SetFrameFocusCell(PriceGrid:GetFrameFocusCell())]],
      check = [[OrdersGrid:GetFrameFocusCell() == PriceGrid:GetFrameFocusCell()]] },
  },
  related = { "SetFrameFocusCell", "GetTrackFocusCell" },
}
doc.SortTextItems = {
  summary = "Sorts the rows by the texts of one column.",
  about = "The fixed (header) rows stay where they are. Texts are compared as text, so \"10\" comes before \"9\".",
  args = { Column = "The column whose texts decide the order, counted from 0.",
    Ascending = "true for A to Z, false for Z to A.", Redraw = REDRAW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- List the products in alphabetical order.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
PriceGrid:SetFixedRowCount(1)
PriceGrid:SetCellText(0, 0, "Product")
PriceGrid:SortTextItems(0, true)]],
      check = [[PriceGrid:GetCellText(0, 0) == "Product"]] },
  },
  related = { "SetHeaderSort", "GetSortColumn", "GetSortAscending" },
}
doc.GetSortColumn = {
  summary = "Tells by which column the rows were last sorted.",
  args = {},
  result = "the sort column's number, as the host action gives it",
  examples = {
    { objects = PRICES_STATUS, code = [[
-- Show by which column the user sorted the list.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
PriceGrid:SetHeaderSort(true)
StatusLabel:SetText("Sorted by column " .. tostring(PriceGrid:GetSortColumn()))]],
      check = [[StatusLabel:GetText():sub(1, 17) == "Sorted by column "]] },
  },
  related = { "SortTextItems", "SetHeaderSort", "GetSortAscending" },
}

-- Cells: where they are, what they are, repainting.
doc.EnsureVisible = {
  summary = "Scrolls the grid so that a cell can be seen; on a tree, scrolls to a node and opens its parents.",
  about = "It works on grid objects and on tree objects. On a tree, give the node's index (such as \"2.1\") "
    .. "in place of the row.",
  args = { Row = "The cell's row (0 when left out); on a tree, the node's index as a text.",
    Column = "The cell's column (0 when left out); not used for trees." },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Bring the total at the bottom of a long list into view.
PriceGrid:SetRowCount(101)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(100, 0, "Total")
PriceGrid:EnsureVisible(100, 0)]],
      check = [[PriceGrid:GetCellText(100, 0) == "Total"]] },
    { objects = { { name = "HelpTree", type = "Tree" } }, code = [[
-- Show the first topic of the second chapter.
HelpTree:InsertNode("1", { Text = "Getting started" })
HelpTree:InsertNode("2", { Text = "Menus" })
HelpTree:InsertNode("2.1", { Text = "Adding a button" })
HelpTree:EnsureVisible("2.1")]],
      check = [[HelpTree:GetNode("2.1").Text == "Adding a button"]] },
  },
  related = { "IsCellVisible", "SetFocusCell" },
}
doc.IsCellVisible = {
  summary = "Tells whether a cell can be seen now, without scrolling.",
  args = { Row = ROW_TEXT, Column = COLUMN_TEXT },
  result = "true when the cell is in view, else false",
  examples = {
    { objects = PRICES, code = [[
-- Scroll to the total only when it is out of view.
PriceGrid:SetRowCount(101)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(100, 1, "420.00")
if not PriceGrid:IsCellVisible(100, 1) then PriceGrid:EnsureVisible(100, 1) end]],
      check = [[PriceGrid:GetCellText(100, 1) == "420.00"]] },
  },
  related = { "EnsureVisible" },
}
doc.IsCellValid = {
  summary = "Tells whether a cell exists: its row and column are within the grid.",
  args = { Row = ROW_TEXT, Column = COLUMN_TEXT },
  result = "true when the grid has that cell, else false",
  examples = {
    { objects = PRICES_STATUS, code = [[
-- Write to row 5 only if the grid has it.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
if PriceGrid:IsCellValid(5, 0) then PriceGrid:SetCellText(5, 0, "Oolong")
else StatusLabel:SetText("The list has no row 5.") end]],
      check = [[StatusLabel:GetText() == "The list has no row 5."]] },
  },
  related = { "GetRowCount", "GetColumnCount" },
}
doc.IsCellEditable = {
  summary = "Tells whether the user may edit a cell.",
  args = { Row = ROW_TEXT, Column = COLUMN_TEXT },
  result = "true when the cell can be edited, else false",
  examples = {
    { objects = PRICES_STATUS, code = [[
-- Explain why a price cannot be changed.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
PriceGrid:SetEditable(false)
if not PriceGrid:IsCellEditable(1, 1) then StatusLabel:SetText("Prices are locked.") end]],
      check = [[StatusLabel:GetText() == "Prices are locked."]] },
  },
  related = { "SetEditable", "IsCellFixed" },
}
doc.IsCellFixed = {
  summary = "Tells whether a cell belongs to a fixed (header) row or column.",
  args = { Row = ROW_TEXT, Column = COLUMN_TEXT },
  result = "true for a header cell, else false",
  examples = {
    { objects = PRICES_STATUS, code = [[
-- Describe the cell the user points at: a heading or an entry.
PriceGrid:SetRowCount(4)
PriceGrid:SetColumnCount(2)
PriceGrid:SetFixedRowCount(1)
local kind = PriceGrid:IsCellFixed(0, 1) and "a heading" or "an entry"
StatusLabel:SetText("This is " .. kind .. ".")]],
      check = [[StatusLabel:GetText():sub(1, 8) == "This is "]] },
  },
  related = { "SetFixedRowCount", "SetFixedColumnCount", "IsCellEditable" },
}
doc.GetCellState = {
  summary = "Reads the state of one cell: whether it is selected, has the focus, is fixed, and so on.",
  args = { Row = ROW_TEXT, Column = COLUMN_TEXT },
  result = "the cell's state, a number made of the host's cell state flags",
  examples = {
    { objects = PRICES_STATUS, code = [[
-- Show the state of the first price while testing the project.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
local state = PriceGrid:GetCellState(1, 1)
StatusLabel:SetText("State of the first price: " .. tostring(state))]],
      check = [[StatusLabel:GetText():sub(1, 26) == "State of the first price: "]] },
  },
  related = { "IsCellSelected", "IsCellFixed", "IsCellEditable" },
}
doc.SetRedraw = {
  summary = "Stops or restarts the repainting of the grid.",
  about = "Stop the repainting before many changes and restart it after them: the grid is then drawn once, "
    .. "which is faster and does not flicker.",
  args = { Allow = "true (the default) to repaint the grid again, false to stop repainting it.",
    ResetScrollBars = RESET_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Fill a hundred rows without flicker.
PriceGrid:SetRedraw(false)
PriceGrid:SetRowCount(101)
PriceGrid:SetColumnCount(1)
for row = 1, 100 do PriceGrid:SetCellText(row, 0, "Item " .. row, false) end
PriceGrid:SetRedraw(true)]],
      check = [[PriceGrid:GetCellText(100, 0) == "Item 100"]] },
  },
  related = { "RedrawRow", "RedrawColumn", "RedrawCell" },
}
doc.RedrawRow = {
  summary = "Repaints one row of the grid.",
  args = { Row = ROW_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Change a whole row without repainting each cell, then repaint the row once.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(2, 0, "Jasmine tea", false)
PriceGrid:SetCellText(2, 1, "3.20", false)
PriceGrid:RedrawRow(2)]],
      check = [[PriceGrid:GetCellText(2, 1) == "3.20"]] },
  },
  related = { "RedrawColumn", "RedrawCell", "SetRedraw" },
}
doc.RedrawColumn = {
  summary = "Repaints one column of the grid.",
  args = { Column = COLUMN_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Raise every price without repainting each cell, then repaint the price column once.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(1, 1, "2.90", false)
PriceGrid:SetCellText(2, 1, "3.30", false)
PriceGrid:RedrawColumn(1)]],
      check = [[PriceGrid:GetCellText(2, 1) == "3.30"]] },
  },
  related = { "RedrawRow", "RedrawCell", "SetRedraw" },
}
doc.RedrawCell = {
  summary = "Repaints one cell of the grid.",
  args = { Row = ROW_TEXT, Column = COLUMN_TEXT },
  result = "nothing",
  examples = {
    { objects = PRICES, code = [[
-- Change a price quietly, then repaint just that cell.
PriceGrid:SetRowCount(3)
PriceGrid:SetColumnCount(2)
PriceGrid:SetCellText(1, 1, "2.50", false)
PriceGrid:RedrawCell(1, 1)]],
      check = [[PriceGrid:GetCellText(1, 1) == "2.50"]] },
  },
  related = { "RedrawRow", "RedrawColumn", "SetRedraw" },
}

-- No example yet: the directions and flags are host constants that the simulated host does not define.
doc.GetNextItem = {
  summary = "Finds the next cell, from a starting cell, in a direction and with a state that you choose.",
  args = { Row = "The row of the cell to start from.", Column = "The column of the cell to start from.",
    Direction = "Which way to look, as the host's constants for this action name it.",
    Flags = "Which cells count (for example selected ones), as the host's constants for this action name them." },
  result = "the cell found, as the host action gives it",
  related = { "IsCellSelected", "GetFocusCell" },
  examples = {
    { objects = { { name = "OrderGrid", type = "Grid" } },
      code = [[
-- Ask for the cell after the top left one (1 and 2 standing for the host's direction and state constants).
local next_cell = OrderGrid:GetNextItem(0, 0, 1, 2)]],
      check = [[SimHost:last_call("Grid", "GetNextItem")[5] == 2]] },
  },
}
