# same_transcript.cmake: a project script written for release 1.4 gives the same transcript (every host call,
# its arguments, and what the script prints) under both releases; only the registration line names the release.
# -DHOST=rividi-host -DPROJECT=... -DSCRIPT=... -DMODULES=newest;earlier -DWORK=folder
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY "${WORK}")
set(transcripts "")
foreach(module IN LISTS MODULES)
  get_filename_component(name "${module}" NAME)
  execute_process(COMMAND "${HOST}" --module "${module}" --project "${PROJECT}" "${SCRIPT}"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: the script failed (${status}): ${err}\n${out}")
  endif()
  string(REGEX REPLACE "^== registered Rividi [0-9,]+ from [^\n]*\n" "" out "${out}")
  file(WRITE "${WORK}/${name}.txt" "${out}")
  list(APPEND transcripts "${WORK}/${name}.txt")
endforeach()
list(GET transcripts 0 first)
list(GET transcripts 1 second)
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${first}" "${second}" RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "the transcripts differ: ${first} and ${second}")
endif()
