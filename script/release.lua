-- release.lua: the release this script is built as; the build writes this file anew for each release it makes.
_RividiBuild.release = "2.0"
