-- build.lua: the scratch table that the files of the run share while they build Rividi: the object types,
-- the method table's rows and their documentation, the bodies of computed methods and what the lock hands
-- out. The lock removes it.
_RividiBuild = { on_lock = {}, bodies = {}, method_groups = {}, docs = {} }
