-- globals.lua: the switches that the object model shares with project scripts, set first at every run; the
-- chain level and its stacks only in releases with result chaining.
ZOBJECT_SURPRESS_ERRORS = true
if _RividiBuild.has(_RividiBuild.CHAINING) then
  ZOBJECT_CODE_CHAINING = 0
  ZOBJECT_STACK_CACHE = {}
  ZOBJECT_CHAINING_BASIC = 1
  ZOBJECT_CHAINING_STACK = 2
  ZOBJECT_CHAINING_NONE = 0
end
