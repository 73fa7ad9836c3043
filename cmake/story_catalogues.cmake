# The story's catalogues: gettext .po files, one a language, named by its code (en.po, pt_BR.po).
find_package(Gettext REQUIRED)

# compile_story_catalogues(OUTPUT FILE.cpp FUNCTION NAME [PARTIAL] PO_FILES A.po...): checks each
# catalogue with msgfmt (a broken one stops the build) and compiles them all into FILE.cpp, which
# defines `std::span<const StoryCatalogue> NAME()`. Each box a catalogue leaves in Japanese is one
# warning line of the build, unless PARTIAL says the catalogues tell only some boxes on purpose.
function(compile_story_catalogues)
  cmake_parse_arguments(CATALOGUES "PARTIAL" "OUTPUT;FUNCTION" "PO_FILES" ${ARGN})
  set(partial)
  if(CATALOGUES_PARTIAL)
    set(partial --partial)
  endif()
  set(compiled_dir ${CMAKE_CURRENT_BINARY_DIR}/${CATALOGUES_FUNCTION})
  set(table_arguments)
  set(compiled_files)
  foreach(po_file ${CATALOGUES_PO_FILES})
    get_filename_component(code ${po_file} NAME_WE)
    file(RELATIVE_PATH shown_name ${PROJECT_SOURCE_DIR} ${po_file})
    set(compiled ${compiled_dir}/${code}.mo)
    add_custom_command(
      OUTPUT ${compiled}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${compiled_dir}
      COMMAND ${GETTEXT_MSGFMT_EXECUTABLE} --check --output-file=${compiled} ${po_file}
      DEPENDS ${po_file}
      COMMENT "Checking the story catalogue ${shown_name}"
      VERBATIM)
    list(APPEND compiled_files ${compiled})
    list(APPEND table_arguments ${code} ${compiled} ${shown_name})
  endforeach()
  add_custom_command(
    OUTPUT ${CATALOGUES_OUTPUT}
    COMMAND $<TARGET_FILE:story_catalogues> table ${partial} ${CATALOGUES_OUTPUT} ${CATALOGUES_FUNCTION}
            ${table_arguments}
    DEPENDS story_catalogues ${compiled_files}
    COMMENT "Compiling the story catalogues into ${CATALOGUES_FUNCTION}()"
    VERBATIM)
endfunction()
