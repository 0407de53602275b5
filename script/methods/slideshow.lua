-- slideshow.lua: the object handle methods of slide shows, each forwarding to the host action of its name in the
-- handle's type table with the object's name first (rows of the method table; schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required, optional = schema.required, schema.optional
local N, S, B = schema.NUMBER, schema.STRING, schema.BOOLEAN
local shared = Build.arguments
local INDEX, FILENAME = shared.INDEX, shared.FILENAME
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "Slide show", on = "object",
  { name = "GetCurrentSlide" },
  { name = "GetSlideCount" },
  { name = "FillFromFolder", args = { required("Folder", S), optional("IncludeSubfolders", B, false),
    optional("Append", B, false) }, results = NONE },
  { name = "AddSlide", args = { FILENAME, optional("Index", N, -1) } },
  { name = "DeleteSlide", args = { INDEX }, results = NONE },
  { name = "GoToSlide", args = { INDEX }, results = NONE },
  { name = "GetImagePath", args = { INDEX } },
}

-- Documentation
local doc = schema.documentation("object")

-- The objects most examples use: a slide show of photos, and a label that reports.
local PHOTOS = { { name = "PhotoShow", type = "SlideShow" } }
local PHOTOS_AND_LABEL = { { name = "PhotoShow", type = "SlideShow" }, { name = "CaptionLabel", type = "Label" } }
local SLIDE_INDEX = "The slide's position in the show, counting from 1."

doc.AddSlide = {
  summary = "Adds an image to the slide show.",
  args = { Filename = "The path of the image file.",
    Index = "The position the new slide takes, counting from 1; -1 (the default) adds it at the end." },
  result = "the position of the new slide",
  examples = {
    { objects = PHOTOS,
      code = [[
-- Show three holiday photos, the title picture first.
PhotoShow:AddSlide("AutoPlay\\Images\\beach.jpg")
PhotoShow:AddSlide("AutoPlay\\Images\\harbour.jpg")
PhotoShow:AddSlide("AutoPlay\\Images\\title.jpg", 1)]],
      check = [[PhotoShow:GetSlideCount() == 3 and PhotoShow:GetImagePath(1) == "AutoPlay\\Images\\title.jpg"]] },
  },
  related = { "DeleteSlide", "FillFromFolder", "GetSlideCount" },
}
doc.DeleteSlide = {
  summary = "Removes a slide from the show, or every slide.",
  about = "Only the slide goes; the image file stays where it is.",
  args = { Index = SLIDE_INDEX .. " -1 removes every slide." },
  result = "nothing",
  examples = {
    { objects = PHOTOS,
      code = [[
-- Take the blurred photo out of the show.
PhotoShow:AddSlide("AutoPlay\\Images\\beach.jpg")
PhotoShow:AddSlide("AutoPlay\\Images\\blurred.jpg")
PhotoShow:AddSlide("AutoPlay\\Images\\harbour.jpg")
PhotoShow:DeleteSlide(2)]],
      check = [[PhotoShow:GetSlideCount() == 2 and PhotoShow:GetImagePath(2) == "AutoPlay\\Images\\harbour.jpg"]] },
    { objects = PHOTOS,
      code = [[
-- Empty the show before loading another album.
PhotoShow:AddSlide("AutoPlay\\Images\\beach.jpg")
PhotoShow:AddSlide("AutoPlay\\Images\\harbour.jpg")
PhotoShow:DeleteSlide(-1)]],
      check = [[PhotoShow:GetSlideCount() == 0]] },
  },
  related = { "AddSlide", "GetSlideCount" },
}
doc.GetSlideCount = {
  summary = "Gives the number of slides in the show.",
  args = {},
  result = "the number of slides",
  examples = {
    { objects = PHOTOS_AND_LABEL,
      code = [[
-- Tell the viewer how many photos the album holds.
PhotoShow:AddSlide("AutoPlay\\Images\\beach.jpg")
PhotoShow:AddSlide("AutoPlay\\Images\\harbour.jpg")
CaptionLabel:SetText(PhotoShow:GetSlideCount() .. " photos")]],
      check = [[CaptionLabel:GetText() == "2 photos"]] },
  },
  related = { "GetCurrentSlide", "AddSlide" },
}
doc.GoToSlide = {
  summary = "Shows a given slide.",
  args = { Index = SLIDE_INDEX },
  result = "nothing",
  examples = {
    { objects = PHOTOS,
      code = [[
-- Jump straight to the last photo of the album.
PhotoShow:AddSlide("AutoPlay\\Images\\beach.jpg")
PhotoShow:AddSlide("AutoPlay\\Images\\harbour.jpg")
PhotoShow:GoToSlide(PhotoShow:GetSlideCount())]],
      check = [[PhotoShow:GetCurrentSlide() == 2]] },
  },
  related = { "GetCurrentSlide", "GetSlideCount" },
}
doc.GetCurrentSlide = {
  summary = "Gives the position of the slide the show is on.",
  args = {},
  result = "the current slide's position, counting from 1",
  examples = {
    { objects = PHOTOS_AND_LABEL,
      code = [[
-- Show "Photo 2 of 3" under the slide show.
PhotoShow:AddSlide("AutoPlay\\Images\\beach.jpg")
PhotoShow:AddSlide("AutoPlay\\Images\\harbour.jpg")
PhotoShow:AddSlide("AutoPlay\\Images\\sunset.jpg")
PhotoShow:GoToSlide(2)
CaptionLabel:SetText("Photo " .. PhotoShow:GetCurrentSlide() .. " of " .. PhotoShow:GetSlideCount())]],
      check = [[CaptionLabel:GetText() == "Photo 2 of 3"]] },
  },
  related = { "GoToSlide", "GetSlideCount", "GetImagePath" },
}
doc.GetImagePath = {
  summary = "Gives the path of a slide's image file.",
  args = { Index = SLIDE_INDEX },
  result = "the image file's path",
  examples = {
    { objects = PHOTOS_AND_LABEL,
      code = [[
-- Show the file name of the photo on screen as its caption.
PhotoShow:AddSlide("AutoPlay\\Images\\beach.jpg")
PhotoShow:AddSlide("AutoPlay\\Images\\harbour.jpg")
PhotoShow:GoToSlide(2)
local parts = String.SplitPath(PhotoShow:GetImagePath(PhotoShow:GetCurrentSlide()))
CaptionLabel:SetText(parts.Filename)]],
      check = [[CaptionLabel:GetText() == "harbour"]] },
  },
  related = { "GetCurrentSlide", "AddSlide" },
}
doc.FillFromFolder = {
  summary = "Fills the slide show with the images of a folder.",
  args = { Folder = "The path of the folder that holds the images.",
    IncludeSubfolders = "true to take the images of the folders inside it too; false (the default) for the "
      .. "folder's own images only.",
    Append = "true to add the images after the slides the show has; false (the default) to replace them." },
  result = "nothing",
  examples = {
    { objects = PHOTOS,
      code = [[
-- Show the photos of the album folder, starting with the first one.
PhotoShow:FillFromFolder("AutoPlay\\Images\\Album")
PhotoShow:GoToSlide(1)]],
      check = [[PhotoShow:GetCurrentSlide() == 1]] },
  },
  related = { "AddSlide", "DeleteSlide", "GetSlideCount" },
}
