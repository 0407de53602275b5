# releases.cmake: what the tests expect of each release's module, beside its version (the root CMakeLists.txt).
#   DOCUMENT_SIZE, DOCUMENT_LINES  the action description document's bytes and lines
#   VERSION_RESOURCE               1 when the Windows module carries a version resource
#   PAYLOAD                        RECORD (a JC payload record) or IN_PLACE (the chunk itself)
#   CHAINING                       1 when the release's script has result chaining
set(RIVIDI_EXPECT_2.0_DOCUMENT_SIZE 12625)
set(RIVIDI_EXPECT_2.0_DOCUMENT_LINES 492)
set(RIVIDI_EXPECT_2.0_VERSION_RESOURCE 1)
set(RIVIDI_EXPECT_2.0_PAYLOAD RECORD)
set(RIVIDI_EXPECT_2.0_CHAINING 1)
set(RIVIDI_EXPECT_1.4_DOCUMENT_SIZE 11622)
set(RIVIDI_EXPECT_1.4_DOCUMENT_LINES 448)
set(RIVIDI_EXPECT_1.4_VERSION_RESOURCE 0)
set(RIVIDI_EXPECT_1.4_PAYLOAD IN_PLACE)
set(RIVIDI_EXPECT_1.4_CHAINING 0)
foreach(release IN LISTS RIVIDI_RELEASES)
  if(NOT DEFINED RIVIDI_EXPECT_${release}_DOCUMENT_SIZE)
    message(FATAL_ERROR "tests/releases.cmake has no expectations for release ${release}")
  endif()
endforeach()
