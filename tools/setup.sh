#!/usr/bin/env bash
# Installs from Debian's archive everything the build and the tests need, and fetches the official
# Lua 5.1.5 sources archive, which the build checks and unpacks itself. Idempotent; runs as root.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build pkgconf g++ clang libclang-rt-14-dev gcc-multilib
  libgtest-dev zlib1g-dev xz-utils gzip
  g++-mingw-w64-i686 wine wine32:i386
  lua5.1 liblua5.1-0-dev lua-busted lua-check
  lua-expat fp-utils p7zip-full
)

need_apt=0
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need_apt=1
done

if [ "$need_apt" = 1 ]; then
  export DEBIAN_FRONTEND=noninteractive
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${packages[@]}"
fi

# The official Lua 5.1.5 sources, for lua5.1.dll and a 32-bit luac: Debian's lua5.1 source package
# carries them unchanged as its orig archive. Its SHA-256 is in third_party/lua-5.1.5.sha256, which
# the build checks too.
enable_deb_src() {
  local src=/etc/apt/sources.list.d/debian.sources list=/etc/apt/sources.list
  if [ -f "$src" ]; then
    grep -q '^Types: deb deb-src' "$src" || sed -i 's/^Types: deb$/Types: deb deb-src/' "$src"
  fi
  if [ -f "$list" ] && grep -q '^deb ' "$list" && ! grep -q '^deb-src ' "$list"; then
    sed -n 's/^deb /deb-src /p' "$list" >> "$list"
  fi
}

downloads=build/downloads
checksum=third_party/lua-5.1.5.sha256
archive_ok() { ( cd "$downloads" && sha256sum --check --status "../../$checksum" ) 2>/dev/null; }

if ! archive_ok; then
  enable_deb_src
  apt-get update -q
  fetch="$downloads/apt-source"
  rm -rf "$fetch"
  mkdir -p "$fetch"
  # apt fetches as its own user where it may write.
  if id _apt >/dev/null 2>&1; then chown _apt "$fetch"; fi
  ( cd "$fetch" && apt-get source --download-only -q lua5.1 )
  mv -f "$fetch/lua5.1_5.1.5.orig.tar.gz" "$downloads/"
  rm -rf "$fetch"
  if ! archive_ok; then
    echo "setup: $downloads/lua5.1_5.1.5.orig.tar.gz does not match $checksum" >&2
    exit 1
  fi
fi
echo "setup: ok"
