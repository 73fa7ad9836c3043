# Libraries the platform opens itself (dlopen) the first time it needs them, instead of linking them:
# the dynamic loader would otherwise load them, and everything they depend on, at every start.

# The file name the library is loaded by (its ELF soname, "libzip.so.4"), from an imported target.
function(soname_of_imported_library library output_variable)
  get_target_property(soname ${library} IMPORTED_SONAME)
  get_target_property(location ${library} IMPORTED_LOCATION)
  get_target_property(configurations ${library} IMPORTED_CONFIGURATIONS)
  if(configurations)
    foreach(configuration ${configurations})
      if(NOT soname)
        get_target_property(soname ${library} IMPORTED_SONAME_${configuration})
      endif()
      if(NOT location)
        get_target_property(location ${library} IMPORTED_LOCATION_${configuration})
      endif()
    endforeach()
  endif()
  # Some packages only name the development link (libSDL2_mixer.so): read the soname from the file.
  if(NOT soname AND location)
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${location} OUTPUT_VARIABLE dynamic_section
                    RESULT_VARIABLE objdump_status ERROR_QUIET)
    if(objdump_status EQUAL 0 AND dynamic_section MATCHES "SONAME +([^ \n]+)")
      set(soname ${CMAKE_MATCH_1})
    endif()
  endif()
  if(NOT soname)
    message(FATAL_ERROR "cannot tell the soname of ${library} (library file: ${location})")
  endif()
  set(${output_variable} ${soname} PARENT_SCOPE)
endfunction()

# The target sees the library's headers (for its types) and gets the file name to load as the
# compile definition `definition`, but does not link it.
function(open_library_at_run_time target library definition)
  soname_of_imported_library(${library} soname)
  target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(${target} PRIVATE ${definition}="${soname}")
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
endfunction()
