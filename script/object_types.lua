-- object_types.lua: the host's 21 object types: the constant that names each, the action table that serves
-- it, and the number the host gives the constant. The script reads the constants' values from the host at
-- every run; the number is here for the simulated host and the tools, which run this file alone with a
-- stub _RividiBuild.
_RividiBuild.object_types = {
  { constant = "OBJECT_BUTTON", table = "Button", value = 0 },
  { constant = "OBJECT_LABEL", table = "Label", value = 1 },
  { constant = "OBJECT_PARAGRAPH", table = "Paragraph", value = 2 },
  { constant = "OBJECT_IMAGE", table = "Image", value = 3 },
  { constant = "OBJECT_FLASH", table = "Flash", value = 4 },
  { constant = "OBJECT_VIDEO", table = "Video", value = 5 },
  { constant = "OBJECT_WEB", table = "Web", value = 6 },
  { constant = "OBJECT_INPUT", table = "Input", value = 7 },
  { constant = "OBJECT_HOTSPOT", table = "Hotspot", value = 8 },
  { constant = "OBJECT_LISTBOX", table = "ListBox", value = 9 },
  { constant = "OBJECT_COMBOBOX", table = "ComboBox", value = 10 },
  { constant = "OBJECT_PROGRESS", table = "Progress", value = 11 },
  { constant = "OBJECT_TREE", table = "Tree", value = 12 },
  { constant = "OBJECT_RADIOBUTTON", table = "RadioButton", value = 13 },
  { constant = "OBJECT_RICHTEXT", table = "RichText", value = 14 },
  { constant = "OBJECT_CHECKBOX", table = "CheckBox", value = 15 },
  { constant = "OBJECT_SLIDESHOW", table = "SlideShow", value = 16 },
  { constant = "OBJECT_GRID", table = "Grid", value = 17 },
  -- Objects that come from plugins are numbered from 100.
  { constant = "OBJECT_PLUGIN", table = "Plugin", value = 100 },
  { constant = "OBJECT_PDF", table = "PDF", value = 101 },
  { constant = "OBJECT_QUICKTIME", table = "QuickTime", value = 102 },
}
