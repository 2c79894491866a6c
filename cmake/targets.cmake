# tarvo_library(NAME SOURCES ... [USES ...]) makes the current folder the static library tarvo_NAME.
#
# Each library gets an include directory that holds nothing but a link to its folder. Only the
# headers of the libraries named under USES, and of theirs, can therefore be included.
function(tarvo_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  set(view ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${name} SYMBOLIC)
  add_library(tarvo_${name} STATIC ${arg_SOURCES})
  target_include_directories(tarvo_${name} PUBLIC ${view})
  list(TRANSFORM arg_USES PREPEND tarvo_)
  target_link_libraries(tarvo_${name} PUBLIC ${arg_USES})
endfunction()
