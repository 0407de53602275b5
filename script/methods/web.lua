-- web.lua: the object handle methods of web objects, each forwarding to the host action of its name in the
-- handle's type table with the object's name first (rows of the method table; schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required = schema.required
local S = schema.STRING
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "Web", on = "object",
  { name = "PrintWithDialog" },
  { name = "Back", results = NONE },
  { name = "Forward", results = NONE },
  { name = "GetURL" },
  { name = "Refresh", results = NONE },
  { name = "LoadURL", args = { required("URL", S) }, results = NONE },
}

-- Documentation
local doc = schema.documentation("object")

doc.PrintWithDialog = {
  summary = "Prints the page shown in a web object, letting the visitor choose the printer and settings first.",
  result = "what the host's action gives back",
  examples = {
    { objects = { { name = "OrderWeb", type = "Web" }, { name = "StatusLabel", type = "Label" } },
      code = [[
-- Let the visitor print the order form, then remind them to sign it.
OrderWeb:PrintWithDialog()
StatusLabel:SetText("Please sign the printed form.")]],
      check = [[StatusLabel:GetText() == "Please sign the printed form."]] },
  },
  related = { "Print" },
}
doc.Back = {
  summary = "Goes back to the previous page in a web object, as a browser's Back button does.",
  result = "nothing",
  examples = {
    { objects = { { name = "HelpWeb", type = "Web" },
        { name = "ForwardButton", type = "Button", properties = { Enabled = false } } },
      code = [[
-- Go back one page and let the visitor return with the Forward button.
HelpWeb:Back()
ForwardButton:SetEnabled(true)]],
      check = [[ForwardButton:IsEnabled() == true]] },
  },
  related = { "Forward", "GetURL" },
}
doc.Forward = {
  summary = "Goes forward again to the page the visitor went back from, as a browser's Forward button does.",
  result = "nothing",
  examples = {
    { objects = { { name = "HelpWeb", type = "Web" },
        { name = "BackButton", type = "Button", properties = { Enabled = false } } },
      code = [[
-- Go forward one page and let the visitor return with the Back button.
HelpWeb:Forward()
BackButton:SetEnabled(true)]],
      check = [[BackButton:IsEnabled() == true]] },
  },
  related = { "Back", "GetURL" },
}
doc.GetURL = {
  summary = "Reads the address of the page shown in a web object.",
  result = "the page's address",
  examples = {
    { objects = { { name = "HelpWeb", type = "Web" }, { name = "AddressInput", type = "Input" } },
      code = [[
-- Show the address of the page the visitor is on, as a browser's address bar does.
AddressInput:SetText(HelpWeb:GetURL() or "")]],
      check = [[AddressInput:GetText() == (Web.GetURL("HelpWeb") or "")]] },
  },
  related = { "LoadURL" },
}
doc.Refresh = {
  summary = "Loads the page shown in a web object again, to show its latest contents.",
  result = "nothing",
  examples = {
    { objects = { { name = "NewsWeb", type = "Web" }, { name = "StatusLabel", type = "Label" } },
      code = [[
-- Reload the news when the visitor clicks Update, and say so.
NewsWeb:Refresh()
StatusLabel:SetText("News updated")]],
      check = [[StatusLabel:GetText() == "News updated"]] },
  },
  related = { "LoadURL", "Stop" },
}
doc.LoadURL = {
  summary = "Shows a web page or a local HTML file in a web object.",
  args = { URL = "The address of the page, such as \"https://www.example.com/support\", or the path of an HTML file." },
  result = "nothing",
  examples = {
    { objects = { { name = "HelpWeb", type = "Web" }, { name = "AddressInput", type = "Input" } },
      code = [[
-- Open the support site and show its address above the page.
local address = "https://www.example.com/support"
HelpWeb:LoadURL(address)
AddressInput:SetText(address)]],
      check = [[AddressInput:GetText() == "https://www.example.com/support"]] },
  },
  related = { "GetURL", "LoadHTML", "Refresh" },
}
