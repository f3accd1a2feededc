# `cmake --install` gives another game the framework and the engine as a CMake package:
#   find_package(Brantel) ... target_link_libraries(game PRIVATE Brantel::brantel)
# plus Brantel::brantel_runner for a whole main (options, back-ends, frame loop) or
# Brantel::engine_gl / engine_sdl / engine_openal for a window and sound, and
# Brantel_RESOURCES_DIR, the framework's default resources to add to the game's roots.
include(CMakePackageConfigHelpers)

set(BRANTEL_CMAKE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Brantel)
set(BRANTEL_RESOURCES_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/Brantel/Resources)

install(TARGETS engine engine_sdl engine_gl engine_openal brantel brantel_runner EXPORT BrantelTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
foreach(folder Engine Brantel)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder}
          FILES_MATCHING PATTERN "*.h" PATTERN "Resources" EXCLUDE)
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Brantel/Resources/ DESTINATION ${BRANTEL_RESOURCES_INSTALL_DIR})

install(EXPORT BrantelTargets NAMESPACE Brantel:: DESTINATION ${BRANTEL_CMAKE_INSTALL_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/BrantelConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/BrantelConfig.cmake
                              INSTALL_DESTINATION ${BRANTEL_CMAKE_INSTALL_DIR}
                              PATH_VARS BRANTEL_RESOURCES_INSTALL_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/BrantelConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/BrantelConfig.cmake ${PROJECT_BINARY_DIR}/BrantelConfigVersion.cmake
        DESTINATION ${BRANTEL_CMAKE_INSTALL_DIR})
