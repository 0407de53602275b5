-- geometry.lua: an object's position, size, visibility, enabled state and opacity: the primitives, which
-- forward to the host action of their name, and the methods that combine them (rows of the method table;
-- schema.lua tells their fields).
local schema = _RividiBuild.schema
local required, optional, any = schema.required, schema.optional, schema.any
local N, B = schema.NUMBER, schema.BOOLEAN
local NONE = "none"

local groups = _RividiBuild.method_groups

groups[#groups + 1] = { group = "Geometry and visibility", on = "object",
  { name = "SetPos", args = { required("X", N), required("Y", N) }, results = NONE },
  { name = "GetPos" },
  { name = "SetSize", args = { required("Width", N), required("Height", N) }, results = NONE },
  { name = "GetSize" },
  { name = "IsVisible" },
  { name = "SetVisible", args = { required("Visible", B) }, results = NONE },
  { name = "IsEnabled" },
  { name = "SetEnabled", args = { required("Enabled", B) }, results = NONE },
  { name = "GetOpacity" },
  { name = "SetOpacity", args = { required("Opacity", N) }, results = NONE },
  { name = "GetRect", requires = { "GetSize" }, body = true },
  -- A rectangle table in place of the four numbers; a field that is not a number keeps the current value.
  { name = "SetRect", requires = { "SetSize" }, body = true, results = NONE, own_checks = true,
    args = { any("X", "number, table or nil"), any("Y", "number or nil"), any("Width", "number or nil"),
      any("Height", "number or nil") },
    errors = { not_a_number = "Argument %s must be nil or of type number!" } },
  { name = "Center", args = { required("WindowHandle", N) }, requires = { "SetPos" }, body = true, results = NONE },
  { name = "CenterRelative", args = { any("Object", "string or object handle") }, requires = { "SetPos" },
    body = true, results = NONE, own_checks = true,
    errors = {
      not_an_object = "Argument 1 must be an existing AMS object!",
      same_object = "Argument 1 can not be the same as this object!",
      invalid_handle = "Given object is not valid!!",
      wrong_type = "Argument 1 must be of type string or an objecthandle!",
      plugin = "Argument 1 can not be a plugin object!",
    } },
  { name = "RestoreOriginalRect", requires = { "SetSize" }, body = true, results = NONE },
  { name = "ToggleVisible", requires = { "SetVisible" }, body = "toggle", get = "IsVisible", set = "SetVisible",
    results = NONE },
  { name = "ToggleEnabled", requires = { "SetEnabled" }, body = "toggle", get = "IsEnabled", set = "SetEnabled",
    results = NONE },
  -- The fades step the opacity by 1 towards the target, sleeping `Delay` ms after each step: true when the
  -- target is reached, false when a step did not move the opacity towards it (the object does not follow).
  { name = "FadeIn", args = { optional("Opacity", N, 100), optional("Delay", N, 10) }, requires = { "SetOpacity" },
    body = "fade", step = 1 },
  { name = "FadeOut", args = { optional("Opacity", N, 0), optional("Delay", N, 10) }, requires = { "SetOpacity" },
    body = "fade", step = -1 },
}

-- Documentation
local doc = schema.documentation("object")

doc.SetPos = {
  summary = "Moves the object to a position on the page or dialog.",
  args = { X = "The new distance of the object's left edge from the left edge of the page or dialog, in pixels.",
    Y = "The new distance of the object's top edge from the top of the page or dialog, in pixels." },
  result = "nothing",
  examples = {
    { objects = { { name = "HelpButton", type = "Button", properties = { X = 10, Y = 10 } } },
      code = [[
-- Move the Help button to the bottom right corner of an 800 x 600 page.
HelpButton:SetPos(690, 550)]],
      check = [[HelpButton:GetPos().X == 690 and HelpButton:GetPos().Y == 550]] },
  },
  related = { "GetPos", "SetRect", "Center" },
}

doc.GetPos = {
  summary = "Reads the object's position.",
  result = "a table with the fields X and Y, in pixels from the top left corner of the page or dialog",
  examples = {
    { objects = { { name = "LogoImage", type = "Image", properties = { X = 20, Y = 15 } },
        { name = "SloganLabel", type = "Label" } },
      code = [[
-- Put the slogan just below the logo.
local logo = LogoImage:GetPos()
SloganLabel:SetPos(logo.X, logo.Y + LogoImage:GetSize().Height + 5)]],
      check = [[Label.GetPos("SloganLabel").X == 20 and Label.GetPos("SloganLabel").Y == 50]] },
  },
  related = { "SetPos", "GetRect" },
}

doc.SetSize = {
  summary = "Changes the object's width and height.",
  args = { Width = "The new width, in pixels.", Height = "The new height, in pixels." },
  result = "nothing",
  examples = {
    { objects = { { name = "NotesInput", type = "Input", properties = { Width = 200, Height = 24 } } },
      code = [[
-- Give the notes field room for several lines.
NotesInput:SetSize(400, 120)]],
      check = [[Input.GetSize("NotesInput").Width == 400 and Input.GetSize("NotesInput").Height == 120]] },
  },
  related = { "GetSize", "SetRect", "RestoreOriginalRect" },
}

doc.GetSize = {
  summary = "Reads the object's width and height.",
  result = "a table with the fields Width and Height, in pixels",
  examples = {
    { objects = { { name = "BannerImage", type = "Image", properties = { Width = 640, Height = 120 } },
        { name = "CaptionLabel", type = "Label", properties = { Width = 100 } } },
      code = [[
-- Make the caption as wide as the banner above it.
local banner = BannerImage:GetSize()
CaptionLabel:SetSize(banner.Width, CaptionLabel:GetSize().Height)]],
      check = [[Label.GetSize("CaptionLabel").Width == 640]] },
  },
  related = { "SetSize", "GetRect" },
}

doc.IsVisible = {
  summary = "Tells whether the object is visible.",
  result = "true when the object is visible, false when it is hidden",
  examples = {
    { objects = { { name = "DetailsParagraph", type = "Paragraph", properties = { Visible = false } },
        { name = "DetailsButton", type = "Button", properties = { Text = "Show details" } } },
      code = [[
-- Name the button after what it will do.
if DetailsParagraph:IsVisible() then
  DetailsButton:SetText("Hide details")
else
  DetailsButton:SetText("Show details")
end]],
      check = [[Button.GetText("DetailsButton") == "Show details"]] },
  },
  related = { "SetVisible", "ToggleVisible" },
}

doc.SetVisible = {
  summary = "Shows or hides the object.",
  args = { Visible = "true to show the object, false to hide it." },
  result = "nothing",
  examples = {
    { objects = { { name = "ErrorLabel", type = "Label", properties = { Visible = false } } },
      code = [[
-- Show the error message that was hidden until now.
ErrorLabel:SetText("The serial number is not valid.")
ErrorLabel:SetVisible(true)]],
      check = [[Label.IsVisible("ErrorLabel") == true]] },
  },
  related = { "IsVisible", "ToggleVisible", "FadeIn" },
}

doc.IsEnabled = {
  summary = "Tells whether the object is enabled, that is whether the user can use it.",
  result = "true when the object is enabled, false when it is disabled",
  examples = {
    { objects = { { name = "AgreeCheckBox", type = "CheckBox", properties = { Enabled = false } },
        { name = "HintLabel", type = "Label" } },
      code = [[
-- Explain why the licence box cannot be ticked yet.
if not AgreeCheckBox:IsEnabled() then
  HintLabel:SetText("Please read the licence to the end first.")
end]],
      check = [[Label.GetText("HintLabel") == "Please read the licence to the end first."]] },
  },
  related = { "SetEnabled", "ToggleEnabled" },
}

doc.SetEnabled = {
  summary = "Enables or disables the object.",
  args = { Enabled = "true to let the user use the object, false to disable it." },
  result = "nothing",
  examples = {
    { objects = { { name = "NextButton", type = "Button", properties = { Enabled = false } } },
      code = [[
-- Let the user go on once the licence has been accepted.
NextButton:SetEnabled(true)]],
      check = [[Button.IsEnabled("NextButton") == true]] },
  },
  related = { "IsEnabled", "ToggleEnabled" },
}

doc.GetOpacity = {
  summary = "Reads how opaque the object is.",
  result = "the opacity, from 0 (invisible) to 100 (fully opaque)",
  examples = {
    { objects = { { name = "WatermarkLabel", type = "Label", properties = { Opacity = 80 } } },
      code = [[
-- Make the watermark half as opaque as it is now.
WatermarkLabel:SetOpacity(WatermarkLabel:GetOpacity() / 2)]],
      check = [[Label.GetOpacity("WatermarkLabel") == 40]] },
  },
  related = { "SetOpacity", "FadeIn", "FadeOut" },
}

doc.SetOpacity = {
  summary = "Sets how opaque the object is.",
  args = { Opacity = "From 0 (invisible) to 100 (fully opaque)." },
  result = "nothing",
  examples = {
    { objects = { { name = "ComingSoonButton", type = "Button" } },
      code = [[
-- Make a button for a feature that is not ready look faded.
ComingSoonButton:SetOpacity(40)]],
      check = [[Button.GetOpacity("ComingSoonButton") == 40]] },
  },
  related = { "GetOpacity", "FadeIn", "FadeOut" },
}

doc.GetRect = {
  summary = "Reads the object's position and size at once.",
  result = "a table with the fields X, Y, Width and Height, in pixels",
  examples = {
    { objects = { { name = "PhotoImage", type = "Image", properties = { X = 40, Y = 60, Width = 320, Height = 240 } },
        { name = "FrameLabel", type = "Label" } },
      code = [[
-- Put a frame 5 pixels around the photo.
local photo = PhotoImage:GetRect()
FrameLabel:SetRect(photo.X - 5, photo.Y - 5, photo.Width + 10, photo.Height + 10)]],
      check = [[FrameLabel:GetRect().X == 35 and FrameLabel:GetRect().Width == 330]] },
  },
  related = { "SetRect", "GetPos", "GetSize" },
}

doc.SetRect = {
  summary = "Moves and resizes the object at once.",
  about = "Takes either four numbers or one table with the fields X, Y, Width and Height, such as GetRect "
    .. "gives. A value left out (nil, or a field of the table that is not a number) keeps the object's "
    .. "current one.",
  args = { X = "The new left position, or a table with the fields X, Y, Width and Height.",
    Y = "The new top position.", Width = "The new width.", Height = "The new height." },
  result = "nothing",
  examples = {
    { objects = { { name = "PreviewImage", type = "Image", properties = { X = 10, Y = 10, Width = 64, Height = 48 } } },
      code = [[
-- Show the preview large in the middle part of the page.
PreviewImage:SetRect(100, 80, 600, 450)]],
      check = [[PreviewImage:GetRect().X == 100 and PreviewImage:GetRect().Height == 450]] },
    { objects = { { name = "MenuParagraph", type = "Paragraph",
        properties = { X = 0, Y = 0, Width = 200, Height = 300 } } },
      code = [[
-- Make the menu taller without moving it or changing its width.
MenuParagraph:SetRect(nil, nil, nil, 500)]],
      check = [[MenuParagraph:GetRect().Width == 200 and MenuParagraph:GetRect().Height == 500]] },
    { objects = { { name = "SearchInput", type = "Input", properties = { X = 20, Y = 20, Width = 150 } } },
      code = [[
-- Move the search field to where it was last time, kept in a table.
local saved = { X = 300, Y = 12 }
SearchInput:SetRect(saved)]],
      check = [[SearchInput:GetRect().X == 300 and SearchInput:GetRect().Width == 150]] },
  },
  related = { "GetRect", "SetPos", "SetSize", "RestoreOriginalRect" },
}

doc.Center = {
  summary = "Moves the object to the middle of a window.",
  about = "Reads the window's size with the host's Window.GetSize and places the object's centre on the "
    .. "window's centre; the object's size does not change.",
  args = { WindowHandle = "The handle of the window, such as Application.GetWndHandle() gives for the "
    .. "application's window or DialogEx.GetWndHandle() for the shown dialog." },
  result = "nothing",
  examples = {
    { project = { pages = { { name = "MainPage" } },
        dialogs = { { name = "AboutDialog", objects = {
          { name = "CloseButton", type = "Button", properties = { Width = 80, Height = 30 } } } } },
        shown_dialog = "AboutDialog", windows = { [2001] = { Width = 400, Height = 300 } } },
      code = [[
-- Put the Close button in the middle of the About dialog.
CloseButton:Center(DialogEx.GetWndHandle())]],
      check = [[CloseButton:GetPos().X == 160 and CloseButton:GetPos().Y == 135]] },
  },
  notes = "Halves are not rounded: an odd difference in size gives a position such as 10.5.",
  related = { "CenterRelative", "SetPos" },
}

doc.CenterRelative = {
  summary = "Moves the object so that it is centred over another object.",
  about = "Places the object's centre on the centre of the other object; the object's size does not change.",
  args = { Object = "The other object: its name, or a handle for it. It must exist, be another object than "
    .. "this one, and not be a plugin object." },
  result = "nothing",
  examples = {
    { objects = { { name = "PlayImage", type = "Image", properties = { X = 0, Y = 0, Width = 60, Height = 60 } },
        { name = "VideoPreview", type = "Image", properties = { X = 100, Y = 50, Width = 320, Height = 240 } } },
      code = [[
-- Put the play symbol in the middle of the video's preview picture.
PlayImage:CenterRelative(VideoPreview)]],
      check = [[PlayImage:GetPos().X == 230 and PlayImage:GetPos().Y == 140]] },
    { objects = { { name = "BadgeLabel", type = "Label", properties = { Width = 40, Height = 20 } },
        { name = "CartButton", type = "Button", properties = { X = 600, Y = 20, Width = 100, Height = 40 } } },
      code = [[
-- Show the number of items over the cart button, named as a text.
BadgeLabel:CenterRelative("CartButton")]],
      check = [[BadgeLabel:GetPos().X == 630 and BadgeLabel:GetPos().Y == 30]] },
  },
  notes = "At chain level ZOBJECT_CHAINING_STACK the stack of the other object is emptied.",
  related = { "Center", "SetPos", "GetRect" },
}

doc.RestoreOriginalRect = {
  summary = "Puts the object back where it was, at the size it had, when its handle was made.",
  about = "The handle keeps the object's position and size from the moment Rividi.Create or "
    .. "Rividi.InitializeAllObjects made it.",
  result = "nothing",
  examples = {
    { objects = { { name = "MapImage", type = "Image", properties = { X = 50, Y = 50, Width = 200, Height = 150 } } },
      code = [[
-- Zoom the map, then put it back as it was.
MapImage:SetRect(0, 0, 800, 600)
MapImage:RestoreOriginalRect()]],
      check = [[MapImage:GetRect().X == 50 and MapImage:GetRect().Width == 200]] },
  },
  related = { "SetRect", "GetRect" },
}

doc.ToggleVisible = {
  summary = "Hides the object if it is visible, shows it if it is hidden.",
  result = "nothing",
  examples = {
    { objects = { { name = "HelpParagraph", type = "Paragraph", properties = { Visible = false } } },
      code = [[
-- A Help button that opens and closes the help text.
HelpParagraph:ToggleVisible()]],
      check = [[Paragraph.IsVisible("HelpParagraph") == true]] },
  },
  related = { "SetVisible", "IsVisible" },
}

doc.ToggleEnabled = {
  summary = "Disables the object if it is enabled, enables it if it is disabled.",
  result = "nothing",
  examples = {
    { objects = { { name = "VolumeInput", type = "Input" } },
      code = [[
-- A Mute check box that switches the volume field off and on.
VolumeInput:ToggleEnabled()]],
      check = [[Input.IsEnabled("VolumeInput") == false]] },
  },
  related = { "SetEnabled", "IsEnabled" },
}

-- What the help says about both fades.
local FADE_ABOUT = "The opacity changes by 1 at each step, with a pause of Delay milliseconds after each, "
  .. "so a fade over the whole range at the default delay takes about a second; the script waits until it "
  .. "is done. It stops early, giving false, when the object's opacity does not follow the steps."

doc.FadeIn = {
  summary = "Makes the object more opaque, step by step, up to an opacity.",
  about = FADE_ABOUT,
  args = { Opacity = "The opacity to reach, from 0 to 100; 100 (the default) when left out or outside that range.",
    Delay = "The pause after each step, in milliseconds; 10 by default." },
  result = "true when the opacity was reached, false when the fade stopped early",
  examples = {
    { objects = { { name = "WelcomeLabel", type = "Label", properties = { Opacity = 0 } } },
      code = [[
-- Let the welcome text appear gently when the page opens.
local done = WelcomeLabel:FadeIn()]],
      check = [[done == true and Label.GetOpacity("WelcomeLabel") == 100]] },
    { objects = { { name = "TipLabel", type = "Label", properties = { Opacity = 20 } } },
      code = [[
-- Bring a tip up to half opacity, slowly.
TipLabel:FadeIn(50, 30)]],
      check = [[Label.GetOpacity("TipLabel") == 50]] },
  },
  notes = "An object that is already at least as opaque as asked is left as it is.",
  related = { "FadeOut", "SetOpacity", "GetOpacity" },
}

doc.FadeOut = {
  summary = "Makes the object less opaque, step by step, down to an opacity.",
  about = FADE_ABOUT,
  args = { Opacity = "The opacity to reach, from 0 to 100; 0 (the default) when left out or outside that range.",
    Delay = "The pause after each step, in milliseconds; 10 by default." },
  result = "true when the opacity was reached, false when the fade stopped early",
  examples = {
    { objects = { { name = "SavedLabel", type = "Label", properties = { Text = "Saved" } } },
      code = [[
-- Let the "Saved" notice disappear gently, then hide it.
SavedLabel:FadeOut()
SavedLabel:SetVisible(false)]],
      check = [[Label.GetOpacity("SavedLabel") == 0 and Label.IsVisible("SavedLabel") == false]] },
  },
  notes = "An object that is already at most as opaque as asked is left as it is. The object is still "
    .. "there at opacity 0: hide it with SetVisible(false) when it is no longer needed.",
  related = { "FadeIn", "SetOpacity", "SetVisible" },
}
