-- build.lua: the scratch table that the files of the run share while they build Rividi: the object types,
-- the method table's rows and their documentation, the bodies of computed methods and what the lock hands
-- out. The lock removes it.
_RividiBuild = { on_lock = {}, bodies = {}, method_groups = {}, docs = {} }

-- The release the script is built as: release.lua sets it; the build writes that file anew for each release
-- it makes, the sources run as the newest. Rows and features newer than the release are left out.
_RividiBuild.CHAINING = "2.0" -- result chaining and its stacks came with this release

-- Whether the release has what came with `since` (nil: every release has it).
function _RividiBuild.has(since)
  return since == nil or _RividiBuild.release >= since
end
