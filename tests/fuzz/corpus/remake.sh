#!/bin/sh
# remake.sh: remakes the fuzzers' seed files from the built tools and real inputs. Run from the repository root
# after `cmake --build --preset native`; the fuzzers add what they find to a corpus in the build tree.
set -eu
build=build/native
out=tests/fuzz/corpus
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Round trip: the inputs themselves, as the module packs them: a 32-bit chunk, Lua source, a run of one byte.
"$build/luac32" -s -o "$out/roundtrip/project-script.luac" tests/release/project_script.lua
cp script/core/lock.lua "$out/roundtrip/lock.lua"
head -c 700 /dev/zero > "$out/roundtrip/zeros"

# Decode: the real payload stream and the streams of the round-trip inputs.
cp "$build/generated/release/rividi.jc" "$out/decode/payload-2.0.jc"
for input in "$out"/roundtrip/*; do
  "$build/jc" pack "$input" "$out/decode/$(basename "$input").jc"
done
