# The engine library's exports, read from the one list the loader is built from
# (engine/VOcantoExports.h), and the way a library exporting them is linked: a .def file of the
# plain names, undecorated stdcall, the runtime linked in. Used by VOCANTO.DLL and the test
# engine alike.

get_filename_component(vocanto_exports_header ${CMAKE_CURRENT_LIST_DIR}/../engine/VOcantoExports.h
  ABSOLUTE)

# vocanto_export_names(<out var>): the 42 names in the list's order.
function(vocanto_export_names out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${vocanto_exports_header})
  file(STRINGS ${vocanto_exports_header} lines REGEX "^[ \t]*X\\(vocanto[A-Za-z0-9]*,")
  # The lines end in the macro's continuation backslash, which would escape the list separator.
  string(REPLACE "\\" "" lines "${lines}")
  set(names)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*X\\((vocanto[A-Za-z0-9]*),.*" "\\1" name "${line}")
    list(APPEND names ${name})
  endforeach()
  list(LENGTH names count)
  if(NOT count EQUAL 42)
    message(FATAL_ERROR "expected 42 engine exports in ${vocanto_exports_header}, found ${count}")
  endif()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# vocanto_def_file(<def file> <export>...): writes the .def file of a VOCANTO.DLL with those
# exports (at generation time).
function(vocanto_def_file def_file)
  list(JOIN ARGN "\n  " export_list)
  file(GENERATE OUTPUT ${def_file} CONTENT "LIBRARY VOCANTO.DLL\nEXPORTS\n  ${export_list}\n")
endfunction()

# vocanto_engine_library(<target> <output folder>): links the MODULE target as VOCANTO.DLL in
# that folder. Undecorated stdcall names: the .def lists plain names, which the stdcall fix-up
# binds to the decorated symbols (name@n) without a warning each. The runtime is linked in, as
# the DLL is loaded by its full path and nothing but Windows' own DLLs is found there.
function(vocanto_engine_library target folder)
  target_link_options(${target} PRIVATE
    -Wl,--kill-at -Wl,--enable-stdcall-fixup -static -static-libgcc -static-libstdc++)
  set_target_properties(${target} PROPERTIES
    LINKER_LANGUAGE CXX
    PREFIX ""
    OUTPUT_NAME VOCANTO
    SUFFIX .DLL
    # $<1:...> keeps multi-config generators from adding a folder per configuration.
    LIBRARY_OUTPUT_DIRECTORY $<1:${folder}>
    RUNTIME_OUTPUT_DIRECTORY $<1:${folder}>)
endfunction()
