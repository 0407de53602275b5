-- without_chaining.lua: run before core_smoke.lua or methods_smoke.lua when the module is a release without
-- result chaining and without the string utilities (1.4); the smoke files then check that these are absent
-- instead of using them.
SmokeWithoutChaining = true
