# Runs twice at install time and leaves, in the installed data folder, what an uninstall needs:
#   install_manifest.txt  every file of the install (these two lists and uninstall.sh included)
#   install_folders.txt   the folders the install made, deepest first
# both as absolute paths without DESTDIR, one a line. uninstall.sh beside them removes the files,
# then those folders where empty, so no folder that was there before goes, and the build folder
# may be gone by then. A reinstall into the same place keeps the folders the first one made.
#
# FULGORAMA_RECORD_STEP "before": before anything is copied, note which of FULGORAMA_INSTALL_FOLDERS
#   (relative to the prefix) and their parents do not exist yet, in FULGORAMA_FOLDERS_MADE.
# FULGORAMA_RECORD_STEP "after": after everything is copied, write the two lists into
#   FULGORAMA_RECORD_DIR (relative to the prefix).

# A staged install (DESTDIR) copies into DESTDIR, but its lists name the paths without it.
set(destdir "$ENV{DESTDIR}")
if(destdir)
  cmake_path(NORMAL_PATH destdir)
  string(REGEX REPLACE "/$" "" destdir "${destdir}")
endif()
# A relative prefix counts from the folder the install runs in, as it does for the files copied.
set(prefix "${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH prefix)
set(prefix "${destdir}/${prefix}")
cmake_path(NORMAL_PATH prefix)
string(REGEX REPLACE "/$" "" prefix "${prefix}")

# The path a player sees: the install's path without DESTDIR.
function(fulgorama_final_path path output_variable)
  cmake_path(NORMAL_PATH path)
  string(LENGTH "${destdir}" length)
  string(SUBSTRING "${path}" ${length} -1 final)
  set(${output_variable} "${final}" PARENT_SCOPE)
endfunction()

if(FULGORAMA_RECORD_STEP STREQUAL "before")
  set(previous "")
  if(EXISTS "${prefix}/${FULGORAMA_RECORD_DIR}/install_folders.txt")
    file(STRINGS "${prefix}/${FULGORAMA_RECORD_DIR}/install_folders.txt" previous)
  endif()
  set(candidates "")
  foreach(relative IN LISTS FULGORAMA_INSTALL_FOLDERS)
    set(folder "${prefix}/${relative}")
    # The folder and every parent up to the root (of DESTDIR): the install makes the missing ones.
    while(NOT folder STREQUAL "/" AND NOT folder STREQUAL "" AND NOT folder STREQUAL destdir)
      cmake_path(NORMAL_PATH folder)
      string(REGEX REPLACE "/$" "" folder "${folder}")
      list(APPEND candidates "${folder}")
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES candidates)
  set(FULGORAMA_FOLDERS_MADE "")
  foreach(folder IN LISTS candidates)
    fulgorama_final_path("${folder}" final)
    list(FIND previous "${final}" madeBefore)
    if(NOT IS_DIRECTORY "${folder}" OR madeBefore GREATER -1)
      list(APPEND FULGORAMA_FOLDERS_MADE "${final}")
    endif()
  endforeach()
  # A parent sorts before its children; reversed, every folder comes before its parent.
  list(SORT FULGORAMA_FOLDERS_MADE)
  list(REVERSE FULGORAMA_FOLDERS_MADE)
elseif(FULGORAMA_RECORD_STEP STREQUAL "after")
  set(record_dir "${prefix}/${FULGORAMA_RECORD_DIR}")
  set(manifest "${record_dir}/install_manifest.txt")
  set(folders "${record_dir}/install_folders.txt")
  # CMake's own record of this install, which names files without DESTDIR, lists the two too.
  fulgorama_final_path("${manifest}" final_manifest)
  fulgorama_final_path("${folders}" final_folders)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${final_manifest}" "${final_folders}")
  set(files "${CMAKE_INSTALL_MANIFEST_FILES}")
  list(REMOVE_DUPLICATES files)
  foreach(list_name files FULGORAMA_FOLDERS_MADE)
    list(JOIN ${list_name} "\n" text)
    if(text)
      string(APPEND text "\n")
    endif()
    set(${list_name}_text "${text}")
  endforeach()
  message(STATUS "Installing: ${manifest}")
  file(WRITE "${manifest}" "${files_text}")
  message(STATUS "Installing: ${folders}")
  file(WRITE "${folders}" "${FULGORAMA_FOLDERS_MADE_text}")
else()
  message(FATAL_ERROR "install_records.cmake: FULGORAMA_RECORD_STEP is \"${FULGORAMA_RECORD_STEP}\"")
endif()
