# Each library sees only its own top folder and the folders of the libraries it links, so an
# include from a lower layer to a higher one fails to compile. The sources keep their
# "Engine/...", "Brantel/..." spelling: a staging folder in the build tree holds one link to the
# library's source folder, and the installed headers sit under include/<folder> the same way.
function(colourtoy_stage_headers target folder)
  set(stage ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${stage})
  # Made again at every configure, so a moved source tree never leaves a dangling link.
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${stage}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${stage}>
                                              $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${target} PUBLIC cxx_std_20)
endfunction()

# Back-end folder -> library, from cmake/EngineBackends.txt.
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/EngineBackends.txt _backend_lines REGEX "^[^#]")
set(COLOURTOY_BACKEND_FOLDERS "")
set(COLOURTOY_BACKEND_TARGETS "")
foreach(line ${_backend_lines})
  string(REGEX MATCH "^([^ ]+) +([^ ]+)$" _ "${line}")
  list(APPEND COLOURTOY_BACKEND_FOLDERS ${CMAKE_MATCH_1})
  set(COLOURTOY_BACKEND_TARGET_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  list(APPEND COLOURTOY_BACKEND_TARGETS ${CMAKE_MATCH_2})
endforeach()
list(REMOVE_DUPLICATES COLOURTOY_BACKEND_TARGETS)

# Links `target` to the back-end libraries whose headers its sources include, so that tests,
# benchmarks and tools which stay headless link the core alone. WindowedTest.h brings the
# window and GL back-ends with it.
function(colourtoy_link_used_backends target)
  set(used "")
  foreach(src ${ARGN})
    file(STRINGS ${src} includes REGEX "^#include \"(Engine/|support/WindowedTest\\.h)")
    foreach(line ${includes})
      if(line MATCHES "support/WindowedTest\\.h")
        list(APPEND used engine_gl)
      endif()
      foreach(folder ${COLOURTOY_BACKEND_FOLDERS})
        if(line MATCHES "\"Engine/${folder}/")
          list(APPEND used ${COLOURTOY_BACKEND_TARGET_${folder}})
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(used)
    list(REMOVE_DUPLICATES used)
    target_link_libraries(${target} PRIVATE ${used})
  endif()
endfunction()

# The heavy library headers every file of ours pulls in, compiled once per build. GCC accepts a
# precompiled header only where the macros it saw are defined the same way, so it is reused only
# between targets whose definitions match: the engine core (with its private SDL and source-tree
# definitions) builds its own; the framework's serves the game library and the benchmarks; the
# test support library's (which adds GoogleTest) serves every test.
set(COLOURTOY_PCH_HEADERS
    <algorithm> <cstdint> <functional> <map> <memory> <optional> <string> <string_view>
    <unordered_map> <utility> <vector>
    <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp> <simdjson.h>)
