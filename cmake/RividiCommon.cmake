# Shared helpers of the build: warnings, sanitizers, host tools and the bench target.

function(rividi_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# Sanitizers go on our own targets only, never on the 32-bit luac or Lua itself.
# The link option is public, so whatever links a sanitized library links the runtime too.
function(rividi_sanitize target)
  if(RIVIDI_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# Finds a program that tools/setup.sh installs, or stops, naming it and the Debian package that has it.
function(rividi_find_program var name package)
  find_program(${var} NAMES ${name})
  if(NOT ${var})
    message(FATAL_ERROR "${name} not found: run tools/setup.sh (as root), which installs Debian's ${package}")
  endif()
endfunction()

# Build-time tools run on the build machine. The cross build takes them from the native build.
if(WIN32)
  set(RIVIDI_HOST_TOOLS_DIR "${CMAKE_SOURCE_DIR}/build/native" CACHE PATH "Native build that holds jc, payload-record and luac32")
  set(RIVIDI_JC "${RIVIDI_HOST_TOOLS_DIR}/jc")
  set(RIVIDI_PAYLOAD_RECORD "${RIVIDI_HOST_TOOLS_DIR}/payload-record")
  set(RIVIDI_LUAC "${RIVIDI_HOST_TOOLS_DIR}/luac32")
  set(RIVIDI_JC_DEPENDS "${RIVIDI_JC}" "${RIVIDI_PAYLOAD_RECORD}")
  foreach(tool IN ITEMS RIVIDI_JC RIVIDI_PAYLOAD_RECORD RIVIDI_LUAC)
    if(NOT EXISTS "${${tool}}")
      message(FATAL_ERROR "${${tool}} is missing: build the native preset first (cmake --preset native && cmake --build --preset native)")
    endif()
  endforeach()
else()
  set(RIVIDI_JC "$<TARGET_FILE:jc>")
  set(RIVIDI_PAYLOAD_RECORD "$<TARGET_FILE:payload-record>")
  # Target names as dependencies: the payload is packed again whenever either tool is rebuilt.
  set(RIVIDI_JC_DEPENDS jc payload-record)
  rividi_find_program(RIVIDI_LUAC luac5.1 lua5.1)
endif()
rividi_find_program(RIVIDI_LUA lua5.1 lua5.1)

# One target runs every benchmark; each benchmark adds itself with rividi_bench().
if(NOT TARGET bench)
  add_custom_target(bench)
endif()
function(rividi_bench name)
  add_custom_target(bench_${name} COMMAND ${ARGN} WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}" USES_TERMINAL VERBATIM)
  add_dependencies(bench bench_${name})
endfunction()

# The suffix of a release's targets and files: none for the current release (the first of RIVIDI_RELEASES),
# "-R" for an earlier release R (Rividi-1.4.so, rividi_shell-1.4, document-1.4.xml).
function(rividi_release_suffix release out)
  if(release STREQUAL RIVIDI_CURRENT_RELEASE)
    set(${out} "" PARENT_SCOPE)
  else()
    set(${out} "-${release}" PARENT_SCOPE)
  endif()
endfunction()
