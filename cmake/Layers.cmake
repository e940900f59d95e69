# The layers of the build. Each src/ folder is one library, declared with
# tallyup_library, and each program with tallyup_program. A part may include
# the headers of its own folder and of the folders of the libraries it links,
# directly or through them; a folder declared with tallyup_records_only takes
# only records and rules from the folders named there. The layers test
# (check_layers.cmake) holds every src/ file to that, using the list
# tallyup_write_layers writes.

# The standard headers that nearly every source includes through its own
# headers, compiled once for all the libraries: reading them was most of the
# time a source took to compile.
set(TALLYUP_PRECOMPILED_HEADERS <algorithm> <array> <chrono> <functional> <optional> <sstream>
    <string> <string_view> <vector>)

# tallyup_precompiled_headers(target headers...): the first target given them
# compiles the headers; each later one takes that over (its flags are the same).
function(tallyup_precompiled_headers target)
  string(MD5 key "${ARGN}")
  get_property(owner GLOBAL PROPERTY TALLYUP_PRECOMPILED_${key})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY TALLYUP_PRECOMPILED_${key} ${target})
  endif()
endfunction()

# tallyup_library(name folder dependencies...): the library of src/<folder>.
function(tallyup_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    tallyup_precompiled_headers(${name} ${TALLYUP_PRECOMPILED_HEADERS})
  else()  # a folder whose subsystem has no sources yet
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
  set_target_properties(${name} PROPERTIES TALLYUP_FOLDER ${dir})
  set_property(GLOBAL PROPERTY TALLYUP_LIBRARY_OF_${dir} ${name})
  set_property(GLOBAL APPEND PROPERTY TALLYUP_LIBRARIES ${name})
endfunction()

# tallyup_program(name libraries...): the program whose main() is src/programs/<name>.cpp.
function(tallyup_program name)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/src/programs/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TALLYUP_PROGRAMS ${name})
endfunction()

# tallyup_records_only(folder [from...]): the files of src/<folder> include
# from the folders named (from every other folder they see, when none is)
# only headers of records and rules: none that declares a function taking
# the program's context (App&), which is a screen's header.
function(tallyup_records_only folder)
  set_property(GLOBAL APPEND PROPERTY TALLYUP_RECORDS_ONLY ${folder})
  set_property(GLOBAL PROPERTY TALLYUP_RECORDS_ONLY_FROM_${folder} "${ARGN}")
endfunction()

# The folders a target may include: its own and those of every library it
# links, however deep.
function(tallyup_folders_seen target out)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  get_target_property(seen ${target} TALLYUP_FOLDER)
  if(NOT seen)
    set(seen)
  endif()
  foreach(link IN LISTS links)
    if(TARGET ${link})
      get_target_property(folder ${link} TALLYUP_FOLDER)
      if(folder)
        tallyup_folders_seen(${link} below)
        list(APPEND seen ${below})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES seen)
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Writes the rules, one a line: "folder: folders it may include" for each
# library, "programs/<name>.cpp: ..." for each program, and "records folder:
# folders it takes only records and rules from" for tallyup_records_only.
# Called once everything is declared (deferred to the end of the top-level
# CMakeLists.txt).
function(tallyup_write_layers)
  set(rules "")
  get_property(libraries GLOBAL PROPERTY TALLYUP_LIBRARIES)
  foreach(library IN LISTS libraries)
    get_target_property(folder ${library} TALLYUP_FOLDER)
    tallyup_folders_seen(${library} seen)
    list(JOIN seen " " seen)
    string(APPEND rules "${folder}: ${seen}\n")
  endforeach()
  get_property(programs GLOBAL PROPERTY TALLYUP_PROGRAMS)
  foreach(program IN LISTS programs)
    tallyup_folders_seen(${program} seen)
    list(JOIN seen " " seen)
    string(APPEND rules "programs/${program}.cpp: ${seen}\n")
  endforeach()
  get_property(restricted GLOBAL PROPERTY TALLYUP_RECORDS_ONLY)
  foreach(folder IN LISTS restricted)
    get_property(from GLOBAL PROPERTY TALLYUP_RECORDS_ONLY_FROM_${folder})
    if(NOT from)
      get_property(library GLOBAL PROPERTY TALLYUP_LIBRARY_OF_${folder})
      tallyup_folders_seen(${library} from)
      list(REMOVE_ITEM from ${folder})
    endif()
    list(JOIN from " " from)
    string(APPEND rules "records ${folder}: ${from}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers.txt CONTENT "${rules}" @ONLY)
endfunction()

# tallyup_link_included(target sources...): a test or benchmark program links
# the libraries whose folders its sources include, and the test helpers they
# include: what it drives. Headers of tests/ they include are followed.
function(tallyup_link_included target)
  set(pending ${ARGN})
  set(visited)
  set(libraries)
  while(pending)
    list(POP_FRONT pending file)
    list(APPEND visited ${file})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"(([^\"/]+)/[^\"]*)\".*" "\\1;\\2" parts "${line}")
      list(GET parts 0 path)
      list(GET parts 1 folder)
      get_filename_component(stem ${path} NAME_WE)
      get_property(library GLOBAL PROPERTY TALLYUP_LIBRARY_OF_${folder})
      if(library)
        list(APPEND libraries ${library})
      elseif(folder STREQUAL "support")
        # The pseudo-terminal needs no program library; the other helpers run the kit.
        if(stem STREQUAL "pseudo_terminal")
          list(APPEND libraries tallyup_pseudoterminal)
        else()
          list(APPEND libraries tallyup_testsupport)
        endif()
      endif()
      set(header ${CMAKE_SOURCE_DIR}/tests/${path})
      if(EXISTS ${header} AND NOT header IN_LIST visited AND NOT header IN_LIST pending)
        list(APPEND pending ${header})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES libraries)
  target_link_libraries(${target} PRIVATE ${libraries})
endfunction()
