-- memory_spec.lua: handles that a script drops are collected, and method calls leave nothing behind: a project
-- can make and drop handles all day without growing. Tagged "memory": CTest runs them in a process of their own.
local support = require("support.rividi_state")

local project = {
  pages = { { name = "Page1", objects = { { name = "Input1", type = "Input", properties = { Text = "x" } } } } },
  dialogs = { { name = "Dialog1", objects = { { name = "Field", type = "Input" } } } },
}

-- KB that the heap holds after a full collect.
local function settled()
  collectgarbage()
  collectgarbage()
  return collectgarbage("count")
end

describe("memory #memory", function()
  local cases = {
    { "object handles", function(R) R.Create("Input1"):Destroy() end },
    { "object handles centred on another object", function(R) R.Create("Input1"):CenterRelative("Field") end,
      dialog = true },
    { "page handles", function(R) R.GetPageHandle():Destroy() end },
    { "dialog handles", function(R) R.GetDialogHandle():Destroy() end, dialog = true },
    { "handles from InitializeAllObjects", function(R) R.InitializeAllObjects(0) end },
  }
  for _, case in ipairs(cases) do
    it("takes back " .. case[1] .. " made and dropped 100,000 times", function()
      local env, host = support.new_state(project)
      host:set_logging(false)
      if case.dialog then host:show_dialog("Dialog1") end
      local make = case[2]
      if case[1]:find("centred") then
        make = function(R) R.Create("Field"):CenterRelative(R.Create("Field2")) end
        env.DialogEx.CreateObject(env.OBJECT_INPUT, "Field2", {})
      end
      -- A first round lets the weak tables that hold views reach the room that the collector's pace gives them.
      for _ = 1, 100000 do make(env.Rividi) end
      local before = settled()
      for _ = 1, 100000 do make(env.Rividi) end
      assert.is_true(settled() - before < 64, string.format("%.0f KB kept", settled() - before))
    end)
  end

  it("keeps nothing of a million method calls", function()
    local env, host = support.new_state(project)
    host:set_logging(false)
    local h = env.Rividi.Create("Input1")
    h:SetText("x")
    h:GetText()
    h:SetVisible(true)
    h:IsVisible()
    local before = settled()
    for _ = 1, 250000 do
      h:SetText("x")
      h:GetText()
      h:SetVisible(true)
      h:IsVisible()
    end
    assert.is_true(settled() - before < 1, string.format("%.1f KB kept", settled() - before))
  end)
end)
