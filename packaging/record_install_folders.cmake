# Runs at install time, before any file is copied. Writes install_folders.txt (or
# install_folders_<component>.txt, named like CMake's install manifest) into the build folder:
# the folders this install is about to make, deepest first, one a line, so that
#   xargs -d '\n' rmdir --ignore-fail-on-non-empty < install_folders.txt
# after removing the files of install_manifest.txt leaves no folder of ours behind and no folder
# that was there before. A reinstall into the same place keeps the folders the first one made.
#
# In: FULGORAMA_INSTALL_FOLDERS (relative to the prefix), FULGORAMA_RECORD_DIR.
if(CMAKE_INSTALL_COMPONENT)
  set(record "${FULGORAMA_RECORD_DIR}/install_folders_${CMAKE_INSTALL_COMPONENT}.txt")
else()
  set(record "${FULGORAMA_RECORD_DIR}/install_folders.txt")
endif()

set(candidates "")
foreach(relative IN LISTS FULGORAMA_INSTALL_FOLDERS)
  set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${relative}")
  # The folder and every parent up to the root: the install makes all the missing ones.
  while(NOT folder STREQUAL "/" AND NOT folder STREQUAL "")
    cmake_path(NORMAL_PATH folder)
    string(REGEX REPLACE "/$" "" folder "${folder}")
    list(APPEND candidates "${folder}")
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES candidates)

set(previous "")
if(EXISTS "${record}")
  file(STRINGS "${record}" previous)
endif()
set(made "")
foreach(folder IN LISTS candidates)
  list(FIND previous "${folder}" madeBefore)
  if(NOT IS_DIRECTORY "${folder}" OR madeBefore GREATER -1)
    list(APPEND made "${folder}")
  endif()
endforeach()

# A parent sorts before its children; reversed, every folder comes before its parent.
list(SORT made)
list(REVERSE made)
list(JOIN made "\n" text)
if(made)
  string(APPEND text "\n")
endif()
file(WRITE "${record}" "${text}")
