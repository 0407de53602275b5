-- images.lua: the object handle methods of images and HTML, each forwarding to the host action of its name in the
-- handle's type table with the object's name first (rows of the method table; schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required = schema.required
local S = schema.STRING
local shared = Build.arguments
local FILENAME = shared.FILENAME
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "Images and HTML", on = "object",
  { name = "GetImage" },
  { name = "SetImage", args = { FILENAME }, results = NONE },
  { name = "LoadHTML", args = { required("HTML", S) } },
}

-- Documentation
local doc = schema.documentation("object")

doc.GetImage = {
  summary = "Reads the image file a button shows.",
  result = "the path of the image file",
  examples = {
    { objects = { { name = "PlayButton", type = "Button" } },
      code = [[
-- Switch the Play button to its pause picture, unless it shows it already.
local pause_image = "AutoPlay\\Buttons\\pause.png"
if PlayButton:GetImage() ~= pause_image then
  PlayButton:SetImage(pause_image)
end]],
      check = [[PlayButton:GetImage() == "AutoPlay\\Buttons\\pause.png"]] },
  },
  related = { "SetImage" },
}
doc.SetImage = {
  summary = "Changes the image file a button shows.",
  args = { Filename = "The path of the image file, such as \"AutoPlay\\\\Buttons\\\\pause.png\"." },
  result = "nothing",
  examples = {
    { objects = { { name = "PlayButton", type = "Button" } },
      code = [[
-- Show the pause picture on the Play button while the music plays.
PlayButton:SetImage("AutoPlay\\Buttons\\pause.png")]],
      check = [[Button.GetImage("PlayButton") == "AutoPlay\\Buttons\\pause.png"]] },
  },
  related = { "GetImage", "Load" },
}
doc.LoadHTML = {
  summary = "Shows a piece of HTML, given as text, in a web object.",
  about = "Use it for short pages that the project makes itself, so that no HTML file is needed.",
  args = { HTML = "The HTML to show, such as \"<h1>Thank you!</h1>\"." },
  result = "what the host's action gives back",
  examples = {
    { objects = { { name = "InfoWeb", type = "Web" }, { name = "NameInput", type = "Input",
        properties = { Text = "Anna" } }, { name = "StatusLabel", type = "Label" } },
      code = [[
-- Greet the visitor by name in the web object once the form is sent.
InfoWeb:LoadHTML("<h1>Thank you, " .. NameInput:GetText() .. "!</h1>")
StatusLabel:SetText("Form sent")]],
      check = [[StatusLabel:GetText() == "Form sent"]] },
  },
  related = { "LoadURL" },
}
