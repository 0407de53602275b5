-- progress.lua: the object handle methods of progress bars, each forwarding to the host action of its name in the
-- handle's type table with the object's name first (rows of the method table; schema.lua tells their fields).
local Build = _RividiBuild
local schema = Build.schema
local required = schema.required
local N = schema.NUMBER
local NONE = "none"

local groups = Build.method_groups
groups[#groups + 1] = { group = "Progress", on = "object",
  { name = "GetRange" },
  { name = "StepIt", results = NONE },
  { name = "SetStep", args = { required("Step", N) }, results = NONE },
  { name = "SetRange", args = { required("Range", N) }, results = NONE },
}

-- Documentation
local doc = schema.documentation("object")

doc.GetRange = {
  summary = "Reads the range of a progress bar: the values at which it is empty and full.",
  result = "the bar's range as the host gives it",
  examples = {
    { objects = { { name = "CopyProgress", type = "Progress" } },
      code = [[
-- Give the bar a range for the ten files to copy, and keep it to fill the bar at the end.
CopyProgress:SetRange(10)
local range = CopyProgress:GetRange()]],
      check = [[range ~= nil]] },
  },
  related = { "SetRange", "GetCurrentPos" },
}
doc.StepIt = {
  summary = "Moves a progress bar on by one step (see SetStep).",
  result = "nothing",
  examples = {
    { objects = { { name = "CopyProgress", type = "Progress" }, { name = "StatusLabel", type = "Label" } },
      code = [[
-- Move the bar on after each copied file, and tell how far the copying is.
local files = { "setup.exe", "readme.txt", "manual.pdf" }
for i = 1, #files do
  CopyProgress:StepIt()
  StatusLabel:SetText(i .. " of " .. #files .. " files copied")
end]],
      check = [[StatusLabel:GetText() == "3 of 3 files copied"]] },
  },
  related = { "SetStep", "SetCurrentPos" },
}
doc.SetStep = {
  summary = "Sets how far a progress bar moves at each StepIt.",
  args = { Step = "The amount to add to the bar's position at each StepIt." },
  result = "nothing",
  examples = {
    { objects = { { name = "CopyProgress", type = "Progress" } },
      code = [[
-- Start an empty bar that moves on by 10 at each StepIt.
CopyProgress:SetStep(10)
CopyProgress:SetCurrentPos(0)]],
      check = [[CopyProgress:GetCurrentPos() == 0]] },
  },
  related = { "StepIt", "SetRange" },
}
doc.SetRange = {
  summary = "Sets the range of a progress bar.",
  args = { Range = "The bar's range, passed on to the host's action." },
  result = "nothing",
  examples = {
    { objects = { { name = "CopyProgress", type = "Progress" } },
      code = [[
-- Prepare the bar for copying 10 files, one step per file, starting empty.
CopyProgress:SetRange(10)
CopyProgress:SetStep(1)
CopyProgress:SetCurrentPos(0)]],
      check = [[Progress.GetRange("CopyProgress") ~= nil and CopyProgress:GetCurrentPos() == 0]] },
  },
  related = { "GetRange", "SetStep", "SetCurrentPos" },
}
