-- messages.lua: the body of Rividi.Errors.Format, which fills the argument position into a message.
local Build = _RividiBuild
Build.bodies.Format = Build.as_body(Rividi.Errors.Format)
