#!/usr/bin/env bash
# Sets the machine up, builds the plugin (native and Windows) and runs the demo project.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset native >/dev/null
cmake --build --preset native
cmake --preset win32 >/dev/null
cmake --build --preset win32
echo "built: build/win32/Rividi.lmd, build/win32/Rividi-1.4/Rividi.lmd, build/native/Rividi.so, build/native/Rividi-1.4.so"
build/native/rividi-host --module build/native/Rividi.so --project examples/demo_project.lua examples/demo.lua
