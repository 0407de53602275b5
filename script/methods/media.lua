-- media.lua: the object handle methods of video, Flash, QuickTime and PDF objects and the check state of
-- check boxes and list boxes, each forwarding to the host action of its name in the handle's type table
-- with the object's name first (rows of the method table; schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required, optional, host_default, any = schema.required, schema.optional, schema.host_default, schema.any
local N, S, T, B = schema.NUMBER, schema.STRING, schema.TABLE, schema.BOOLEAN
local shared = Build.arguments
local FILENAME = shared.FILENAME
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "Media, check state and documents", on = "object",
  { name = "GetFileInfo", args = { FILENAME }, lead = false },
  { name = "Load", args = { FILENAME, optional("AutoPlay", B, false), optional("Loop", B, false) }, results = NONE,
    variant = { type = "OBJECT_IMAGE", args = { FILENAME } } },
  { name = "SetFlashVariable", args = { required("VariableName", N), required("Value", N) }, results = NONE },
  { name = "GetFlashVariable", args = { required("VariableName", N) } },
  { name = "Play", results = NONE, variant = { type = "OBJECT_QUICKTIME", at_call = true,
    args = { optional("Loops", N, 1) } } },
  { name = "Stop", results = NONE },
  { name = "Pause", results = NONE },
  { name = "Seek", args = { optional("SeekType", N, 0), optional("Position", N, 0) } },
  { name = "GetChecked", variant = { type = "OBJECT_LISTBOX",
    args = { host_default("CheckState", N, "BST_CHECKED") } } },
  { name = "GetCheckedCount", args = { any("CheckState") } },
  { name = "SetChecked", args = { optional("Checked", B, true) }, results = NONE },
  { name = "GetState" },
  { name = "SetState", args = { optional("State", N, 0) }, results = NONE },
  { name = "GetLength" },
  { name = "IsFullScreen" },
  { name = "GetFullScreen" },
  { name = "GetMute" },
  { name = "SetMute", args = { optional("Mute", B, true) }, results = NONE },
  { name = "LoadFile", args = { FILENAME, optional("AutoPlay", B, false), optional("Loop", B, false) },
    results = NONE },
  { name = "GoToPage", args = { required("Page", N) }, results = NONE },
  { name = "Navigate", args = { required("NavigateType", N) }, results = NONE },
  { name = "SetFullScreen", args = { required("FullScreen", B) }, results = NONE,
    variant = { type = "OBJECT_QUICKTIME", at_call = true, args = { required("FullScreen", B),
      optional("KeepAspect", B, false), optional("Size", N, 2), optional("Display", N, 0) } } },
  { name = "GetCurrentPos" },
  { name = "SetCurrentPos", args = { required("Position", N) }, results = NONE },
  { name = "GetVolume" },
  { name = "SetVolume", args = { required("Volume", N) }, results = NONE },
  { name = "SetNameDest", args = { required("Destination", S) }, results = NONE },
  { name = "SetZoomScroll", args = { required("Zoom", N), required("Horizontal", N), required("Vertical", N) },
    results = NONE },
  { name = "Print", args = { optional("ShowDialog", B, false), optional("PrintBackground", B, true),
    optional("Options", T, nil) }, results = NONE, variant = { type = "OBJECT_PDF", at_call = true,
    args = { optional("FromPage", N, 1), optional("ToPage", N, -1), optional("ShowDialog", B, true) },
    results = "all" } },
}

-- Documentation
local doc = schema.documentation("object")

local VIDEO = { { name = "IntroVideo", type = "Video" } }

doc.GetFileInfo = {
  summary = "Reads information about a video file without loading it into the object.",
  about = "The file does not have to be the one the object plays; the object only tells which kind of media "
      .. "action reads the file.",
  args = { Filename = "The path of the video file to look at." },
  result = "the information the host gives about the file, or nil when it cannot read it",
  examples = {
    { objects = { { name = "TrailerVideo", type = "Video" }, { name = "TrailerButton", type = "Button" } },
      code = [[
-- Offer the trailer only when its file can be read.
local info = TrailerVideo:GetFileInfo("AutoPlay\\Videos\\trailer.avi")
TrailerButton:SetVisible(info ~= nil)]],
      check = [[TrailerButton:IsVisible() == (Video.GetFileInfo("AutoPlay\\Videos\\trailer.avi") ~= nil)]] },
  },
  related = { "Load", "GetFilename", "GetLength" },
}
doc.Load = {
  summary = "Loads a file into a video, Flash, QuickTime or image object.",
  about = "The file replaces what the object showed before. Image objects take only the file name.",
  args = { Filename = "The path of the file to load, such as \"AutoPlay\\\\Videos\\\\intro.avi\".",
    AutoPlay = "true to start playing as soon as the file is loaded; false unless given (not for images).",
    Loop = "true to play the file again from the start each time it ends; false unless given (not for images)." },
  result = "nothing",
  examples = {
    { objects = { { name = "TrailerVideo", type = "Video", properties = { Visible = false } } },
      code = [[
-- Load the trailer into the hidden video object, show it and let it play.
TrailerVideo:Load("AutoPlay\\Videos\\trailer.avi", true)
TrailerVideo:SetVisible(true)]],
      check = [[TrailerVideo:IsVisible() == true]] },
    { objects = { { name = "LogoImage", type = "Image", properties = { Opacity = 40 } } },
      code = [[
-- Switch the logo to its dark version and show it fully.
LogoImage:Load("AutoPlay\\Images\\logo-dark.png")
LogoImage:SetOpacity(100)]],
      check = [[LogoImage:GetOpacity() == 100]] },
  },
  related = { "Play", "GetFilename", "LoadFile", "SetImage" },
}
doc.SetFlashVariable = {
  summary = "Sets a variable of the movie playing in a Flash object.",
  about = "The movie can read the variable from its own scripts, which lets the project pass it settings.",
  args = { VariableName = "Which variable of the movie to set.", Value = "The value to give it." },
  result = "nothing",
  related = { "GetFlashVariable", "Load" },
  examples = {
    { objects = { { name = "IntroMovie", type = "Flash" } },
      code = [[
-- Tell the intro movie, which reads its variable 1, to play scene 3.
IntroMovie:SetFlashVariable(1, 3)]],
      check = [[SimHost:last_call("Flash", "SetFlashVariable")[3] == 3]] },
  },
}
doc.GetFlashVariable = {
  summary = "Reads a variable of the movie playing in a Flash object.",
  args = { VariableName = "Which variable of the movie to read." },
  result = "the variable's value as the host gives it",
  related = { "SetFlashVariable" },
  examples = {
    { objects = { { name = "IntroMovie", type = "Flash" } },
      code = [[
-- Find out which scene the intro movie has reached (it keeps the scene in its variable 1).
local scene = IntroMovie:GetFlashVariable(1)]],
      check = [[SimHost:last_call("Flash", "GetFlashVariable")[2] == 1]] },
  },
}
doc.Play = {
  summary = "Starts playing a video, Flash movie, QuickTime movie or slide show.",
  about = "Playing continues from the current position; use Seek first to start elsewhere.",
  args = { Loops = "QuickTime movies only: how many times to play the movie; 1 unless given." },
  result = "nothing",
  examples = {
    { objects = { { name = "IntroVideo", type = "Video" },
        { name = "PlayButton", type = "Button" } },
      code = [[
-- Start the intro when the visitor clicks Play, and hide the button while it runs.
IntroVideo:Play()
PlayButton:SetVisible(false)]],
      check = [[PlayButton:IsVisible() == false]] },
  },
  related = { "Pause", "Stop", "Seek", "GetState" },
}
doc.Stop = {
  summary = "Stops a video, Flash movie, QuickTime movie or slide show, or stops loading the page of a web object.",
  result = "nothing",
  examples = {
    { objects = { { name = "IntroVideo", type = "Video" } },
      code = [[
-- Stop the intro and hide it when the visitor skips it.
IntroVideo:Stop()
IntroVideo:SetVisible(false)]],
      check = [[IntroVideo:IsVisible() == false]] },
  },
  related = { "Play", "Pause", "Seek" },
}
doc.Pause = {
  summary = "Pauses a video or QuickTime movie; Play goes on from the same place.",
  result = "nothing",
  examples = {
    { objects = { { name = "IntroVideo", type = "Video" }, { name = "StatusLabel", type = "Label" } },
      code = [[
-- Pause the intro while the visitor reads the help, and say so.
IntroVideo:Pause()
StatusLabel:SetText("Paused")]],
      check = [[StatusLabel:GetText() == "Paused"]] },
  },
  related = { "Play", "Stop", "GetState" },
}
doc.Seek = {
  summary = "Moves the playing position of a video, Flash movie or QuickTime movie.",
  args = { SeekType = "How to move: SEEK_BEGINNING (the default), SEEK_END, SEEK_FORWARD, SEEK_BACKWARD or "
      .. "SEEK_SPECIFIC.",
    Position = "With SEEK_SPECIFIC, the place to move to (for a Flash movie, its frame); 0 unless given." },
  result = "what the host's action gives back",
  examples = {
    { objects = { { name = "IntroVideo", type = "Video" }, { name = "ReplayButton", type = "Button" } },
      code = [[
-- Replay the intro from its start and hide the Replay button meanwhile.
IntroVideo:Seek(SEEK_BEGINNING)
IntroVideo:Play()
ReplayButton:SetVisible(false)]],
      check = [[ReplayButton:IsVisible() == false]] },
  },
  related = { "Play", "GetCurrentPos", "SetCurrentPos" },
}
doc.GetChecked = {
  summary = "Tells whether a check box or radio button is ticked; for a list box, which items have a check state.",
  about = "A check box or radio button gives true or false. A list box with check boxes gives a table of the "
      .. "indexes of its items in the check state you ask for.",
  args = { CheckState = "List boxes only: the check state to look for; BST_CHECKED (ticked items) unless given." },
  result = "true or false; for a list box, a table of item indexes, or nil when no item has that state",
  examples = {
    { objects = { { name = "AcceptCheck", type = "CheckBox" }, { name = "NextButton", type = "Button" } },
      code = [[
-- Let the visitor go on only once the licence is accepted (in the box's On Click event).
NextButton:SetEnabled(AcceptCheck:GetChecked() == true)]],
      check = [[NextButton:IsEnabled() == (CheckBox.GetChecked("AcceptCheck") == true)]] },
    { objects = { { name = "ComponentsList", type = "ListBox" }, { name = "SummaryLabel", type = "Label" } },
      code = [[
-- Tell the visitor how many components are ticked in the list.
local ticked = ComponentsList:GetChecked() or {}
SummaryLabel:SetText(#ticked .. " components selected")]],
      check = [[SummaryLabel:GetText() == #ticked .. " components selected"]] },
  },
  related = { "SetChecked", "GetCheckedCount" },
}
doc.GetCheckedCount = {
  summary = "Counts the items of a list box that have a given check state.",
  args = { CheckState = "The check state to count, such as BST_CHECKED for ticked items; always give it." },
  result = "the number of items in that state",
  examples = {
    { objects = { { name = "ComponentsList", type = "ListBox" }, { name = "InstallButton", type = "Button" } },
      code = [[
-- Allow the installation only when at least one component is ticked.
local ticked = ComponentsList:GetCheckedCount(BST_CHECKED) or 0
InstallButton:SetEnabled(ticked > 0)]],
      check = [[InstallButton:IsEnabled() == ((ListBox.GetCheckedCount("ComponentsList", BST_CHECKED) or 0) > 0)]] },
  },
  related = { "GetChecked" },
}
doc.SetChecked = {
  summary = "Ticks or clears a check box or radio button.",
  args = { Checked = "true to tick it, false to clear it; true unless given." },
  result = "nothing",
  examples = {
    { objects = { { name = "NewsletterCheck", type = "CheckBox" } },
      code = [[
-- Offer the newsletter ticked, so that the visitor only has to untick it.
NewsletterCheck:SetChecked()]],
      check = [[NewsletterCheck:GetChecked() == true]] },
  },
  related = { "GetChecked" },
}
doc.GetState = {
  summary = "Reads the state of a button, video, Flash movie or QuickTime movie.",
  about = "For a toggle button the state is BTN_UP or BTN_DOWN; for media objects it tells, as the host "
      .. "reports it, whether the object plays.",
  result = "the object's state as a number",
  examples = {
    { objects = { { name = "MusicButton", type = "Button" }, { name = "MusicLabel", type = "Label" } },
      code = [[
-- Show under the toggle button whether the music is switched on.
if MusicButton:GetState() == BTN_DOWN then
  MusicLabel:SetText("Music on")
else
  MusicLabel:SetText("Music off")
end]],
      check = [[MusicLabel:GetText() == (Button.GetState("MusicButton") == BTN_DOWN and "Music on" or "Music off")]] },
  },
  related = { "SetState", "Play" },
}
doc.SetState = {
  summary = "Puts a toggle button up or down.",
  args = { State = "BTN_UP or BTN_DOWN; BTN_UP (0) unless given." },
  result = "nothing",
  examples = {
    { objects = { { name = "MusicButton", type = "Button" } },
      code = [[
-- Put the music button back up when the music has stopped.
MusicButton:SetState(BTN_UP)]],
      check = [[MusicButton:GetState() == (BTN_UP or 0)]] },
  },
  related = { "GetState" },
}
doc.GetLength = {
  summary = "Reads how long the loaded video or QuickTime movie runs.",
  result = "the length in seconds",
  examples = {
    { objects = { { name = "IntroVideo", type = "Video" }, { name = "LengthLabel", type = "Label" } },
      code = [[
-- Show how long the intro runs, in minutes and seconds.
local seconds = math.floor(IntroVideo:GetLength() or 0)
LengthLabel:SetText(string.format("%d:%02d", math.floor(seconds / 60), seconds % 60))]],
      check = [[seconds == math.floor(Video.GetLength("IntroVideo") or 0) and ]]
        .. [[LengthLabel:GetText() == string.format("%d:%02d", math.floor(seconds / 60), seconds % 60)]] },
  },
  related = { "GetCurrentPos", "GetFileInfo" },
}
doc.IsFullScreen = {
  summary = "Tells whether a video or QuickTime movie fills the screen.",
  result = "true when it is shown full screen, else false",
  examples = {
    { objects = { { name = "IntroVideo", type = "Video" } },
      code = [[
-- Leave full screen mode before the next page opens.
if IntroVideo:IsFullScreen() then
  IntroVideo:SetFullScreen(false)
end]],
      check = [[not IntroVideo:IsFullScreen()]] },
  },
  related = { "SetFullScreen", "GetFullScreen" },
}
doc.GetFullScreen = {
  summary = "Tells whether a video or QuickTime movie fills the screen, as IsFullScreen does.",
  result = "true when it is shown full screen, else false",
  examples = {
    { objects = { { name = "IntroVideo", type = "Video" }, { name = "ScreenButton", type = "Button" } },
      code = [[
-- Label the screen button with what a click will do.
IntroVideo:SetFullScreen(true)
ScreenButton:SetText(IntroVideo:GetFullScreen() and "Back to window" or "Full screen")]],
      check = [[ScreenButton:GetText() == "Back to window"]] },
  },
  related = { "IsFullScreen", "SetFullScreen" },
}
doc.GetMute = {
  summary = "Tells whether the sound of a video or QuickTime movie is muted.",
  result = "true when it is muted, else false",
  examples = {
    { objects = { { name = "IntroVideo", type = "Video" } },
      code = [[
-- Turn the sound on or off, as a Mute button does.
IntroVideo:SetMute(not IntroVideo:GetMute())]],
      check = [[IntroVideo:GetMute() == true]] },
  },
  related = { "SetMute", "GetVolume" },
}
doc.SetMute = {
  summary = "Mutes or unmutes the sound of a video or QuickTime movie.",
  args = { Mute = "true to mute it, false to let it be heard; true unless given." },
  result = "nothing",
  examples = {
    { objects = VIDEO,
      code = [[
-- Play the intro silently while the background music goes on.
IntroVideo:SetMute(true)
IntroVideo:Play()]],
      check = [[Video.GetMute("IntroVideo") == true]] },
  },
  related = { "GetMute", "SetVolume" },
}
doc.LoadFile = {
  summary = "Opens a PDF document in a PDF object.",
  args = { Filename = "The path of the PDF file, such as \"AutoPlay\\\\Docs\\\\manual.pdf\".",
    AutoPlay = "Passed on to the host's action after the file name; false unless given.",
    Loop = "Passed on to the host's action after AutoPlay; false unless given." },
  result = "nothing",
  examples = {
    { objects = { { name = "ManualPDF", type = "PDF" }, { name = "TitleLabel", type = "Label" } },
      code = [[
-- Open the user manual on its third page and name it above the object.
ManualPDF:LoadFile("AutoPlay\\Docs\\manual.pdf")
ManualPDF:GoToPage(3)
TitleLabel:SetText("User manual")]],
      check = [[TitleLabel:GetText() == "User manual"]] },
  },
  notes = "The PDF object needs a PDF reader on the visitor's computer.",
  related = { "GetFile", "GoToPage", "Print" },
}
doc.GoToPage = {
  summary = "Shows a page of the document in a PDF object.",
  args = { Page = "The number of the page to show; the first page is 1." },
  result = "nothing",
  examples = {
    { objects = { { name = "ManualPDF", type = "PDF" }, { name = "ChapterLabel", type = "Label" } },
      code = [[
-- Jump to the installation chapter, which starts on page 12.
ManualPDF:GoToPage(12)
ChapterLabel:SetText("Installation")]],
      check = [[ChapterLabel:GetText() == "Installation"]] },
  },
  related = { "Navigate", "SetNameDest", "LoadFile" },
}
doc.Navigate = {
  summary = "Moves through the document of a PDF object, such as to the next or the previous page.",
  args = { NavigateType = "Where to move, as a number that the host's PDF action defines." },
  result = "nothing",
  related = { "GoToPage", "SetNameDest" },
  examples = {
    { objects = { { name = "ManualPDF", type = "PDF" } },
      code = [[
-- Turn to the next page of the manual (1 standing for the host's "next page" value).
ManualPDF:Navigate(1)]],
      check = [[SimHost:last_call("PDF", "Navigate")[2] == 1]] },
  },
}
doc.SetFullScreen = {
  summary = "Shows a video or QuickTime movie full screen, or back in its object.",
  args = { FullScreen = "true to fill the screen, false to go back to the object's own place.",
    KeepAspect = "QuickTime movies only: true to keep the movie's proportions; false unless given.",
    Size = "QuickTime movies only: the size to show it at, as the host's QuickTime action defines it; 2 unless "
        .. "given.",
    Display = "QuickTime movies only: the screen to use; 0 unless given." },
  result = "nothing",
  examples = {
    { objects = VIDEO,
      code = [[
-- Show the intro full screen when the visitor double-clicks it.
IntroVideo:SetFullScreen(true)]],
      check = [[IntroVideo:IsFullScreen() == true]] },
  },
  related = { "IsFullScreen", "GetFullScreen" },
}
doc.GetCurrentPos = {
  summary = "Reads the playing position of a video or QuickTime movie, or the position of a progress bar.",
  about = "A video's position is in seconds from its start; a progress bar's lies within its range.",
  result = "the current position",
  examples = {
    { objects = VIDEO,
      code = [[
-- Remember where the visitor stopped watching, to go on from there later.
IntroVideo:Pause()
local stopped_at = IntroVideo:GetCurrentPos()]],
      check = [[stopped_at == Video.GetCurrentPos("IntroVideo")]] },
  },
  related = { "SetCurrentPos", "GetLength", "Seek" },
}
doc.SetCurrentPos = {
  summary = "Moves the playing position of a video or QuickTime movie, or the position of a progress bar.",
  args = { Position = "The new position: for a video, in seconds from its start; for a progress bar, a value "
      .. "within its range." },
  result = "nothing",
  examples = {
    { objects = VIDEO,
      code = [[
-- Go on with the intro from where the visitor stopped, 95 seconds in.
IntroVideo:SetCurrentPos(95)
IntroVideo:Play()]],
      check = [[IntroVideo:GetCurrentPos() == 95]] },
    { objects = { { name = "CopyProgress", type = "Progress" } },
      code = [[
-- Empty the progress bar before the copying starts.
CopyProgress:SetCurrentPos(0)]],
      check = [[Progress.GetCurrentPos("CopyProgress") == 0]] },
  },
  related = { "GetCurrentPos", "Seek", "StepIt" },
}
doc.GetVolume = {
  summary = "Reads the sound volume of a video or QuickTime movie.",
  result = "the volume",
  examples = {
    { objects = VIDEO,
      code = [[
-- Turn the intro up a little, as a "louder" button does.
IntroVideo:SetVolume(60)
IntroVideo:SetVolume(IntroVideo:GetVolume() + 10)]],
      check = [[IntroVideo:GetVolume() == 70]] },
  },
  related = { "SetVolume", "GetMute" },
}
doc.SetVolume = {
  summary = "Sets the sound volume of a video or QuickTime movie.",
  args = { Volume = "The new volume; a larger number is louder." },
  result = "nothing",
  examples = {
    { objects = VIDEO,
      code = [[
-- Play the intro quietly, under the narrator's voice.
IntroVideo:SetVolume(30)
IntroVideo:Play()]],
      check = [[Video.GetVolume("IntroVideo") == 30]] },
  },
  related = { "GetVolume", "SetMute" },
}
doc.SetNameDest = {
  summary = "Shows a named destination (a bookmark the document's author set) in a PDF object.",
  args = { Destination = "The name of the destination, as the PDF document defines it." },
  result = "nothing",
  examples = {
    { objects = { { name = "ManualPDF", type = "PDF" }, { name = "ChapterLabel", type = "Label" } },
      code = [[
-- Open the manual at its troubleshooting section.
ManualPDF:SetNameDest("Troubleshooting")
ChapterLabel:SetText("Troubleshooting")]],
      check = [[ChapterLabel:GetText() == "Troubleshooting"]] },
  },
  related = { "GoToPage", "Navigate" },
}
doc.SetZoomScroll = {
  summary = "Sets the zoom of a PDF object and scrolls its page.",
  args = { Zoom = "The zoom, in percent of the page's size.", Horizontal = "How far across the page to scroll.",
    Vertical = "How far down the page to scroll." },
  result = "nothing",
  examples = {
    { objects = { { name = "ManualPDF", type = "PDF" }, { name = "ZoomLabel", type = "Label" } },
      code = [[
-- Show the page at double size from its top left corner.
ManualPDF:SetZoomScroll(200, 0, 0)
ZoomLabel:SetText("200 %")]],
      check = [[ZoomLabel:GetText() == "200 %"]] },
  },
  related = { "GoToPage" },
}
doc.Print = {
  summary = "Prints the page shown in a web object, or pages of the document in a PDF object.",
  about = "Web objects print their page; PDF objects print a range of pages of their document.",
  args = { ShowDialog = "true to let the visitor choose the printer and settings first; web objects: false "
      .. "unless given; PDF objects: true unless given.",
    PrintBackground = "Web objects only: true to print background colours and images too; true unless given.",
    Options = "Web objects only: a table of further print settings, passed on to the host as it is; "
        .. "leave it out for none.",
    FromPage = "PDF objects only: the first page to print; 1 unless given.",
    ToPage = "PDF objects only: the last page to print; -1 (the default) prints to the end." },
  result = "nothing for web objects; for PDF objects, what the host's action gives back",
  examples = {
    { objects = { { name = "OrderWeb", type = "Web" },
        { name = "ThanksLabel", type = "Label", properties = { Visible = false } } },
      code = [[
-- Print the order form, letting the visitor choose the printer, then thank them.
OrderWeb:Print(true)
ThanksLabel:SetVisible(true)]],
      check = [[ThanksLabel:IsVisible() == true]] },
    { objects = { { name = "ManualPDF", type = "PDF" },
        { name = "ThanksLabel", type = "Label", properties = { Visible = false } } },
      code = [[
-- Print the manual's quick start guide, pages 1 to 4, then thank the visitor.
ManualPDF:Print(1, 4)
ThanksLabel:SetVisible(true)]],
      check = [[ThanksLabel:IsVisible() == true]] },
  },
  related = { "PrintWithDialog", "LoadFile" },
}
