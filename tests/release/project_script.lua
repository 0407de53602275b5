-- project_script.lua: a project script written for release 1.4 (no chaining, no string utilities): handles,
-- texts, lists, a grid, geometry, a fade, a property write, a page handle. Both releases must make the same
-- host calls with the same arguments for it.
Rividi.InitializeAllObjects(1)
NameInput:SetText("Ada")
NameInput:SetAppendDelimiter(" ")
NameInput:Append("Lovelace")
NameList:AddItem("Belgium", "BE")
NameList:InsertItem(1, "Austria", "AT")
print("countries: " .. NameList:GetCount())
Logo:SetRect(10, 20, nil, nil)
Logo:CenterRelative(GreetButton)
Logo:SetOpacity(90)
Logo:FadeIn(100, 0)
GreetButton.Properties.Text = "Hello"
local page = Rividi.GetPageHandle()
page:StartTimer(250)
page:SetObjectScript(GreetButton, "On Click", "NameInput:SetText('')")
print("script: " .. page:GetObjectScript(GreetButton, "On Click"))
NameInput:ClearContents()
Logo:Destroy()
