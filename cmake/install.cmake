include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/QvkLXParse)

install(DIRECTORY include/qvklxp TYPE INCLUDE)
install(TARGETS QvkLXParse EXPORT QvkLXParse INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# The colour module goes beside the library, the only place where it is looked for.
if(WIN32)
  install(TARGETS Quor DESTINATION ${CMAKE_INSTALL_BINDIR})
else()
  install(TARGETS Quor DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()

# Beside MinGW's import library, the one for Microsoft's kind of linker.
if(WIN32)
  install(FILES ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/QvkLXParse.lib TYPE LIB)
endif()

install(EXPORT QvkLXParse NAMESPACE QvkLXParse:: FILE QvkLXParseTargets.cmake
        DESTINATION ${package_folder})
configure_package_config_file(cmake/package_config.cmake.in QvkLXParseConfig.cmake
  INSTALL_DESTINATION ${package_folder} PATH_VARS CMAKE_INSTALL_LIBDIR
  NO_SET_AND_CHECK_MACRO NO_CHECK_REQUIRED_COMPONENTS_MACRO)
write_basic_package_version_file(QvkLXParseConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QvkLXParseConfig.cmake
              ${PROJECT_BINARY_DIR}/QvkLXParseConfigVersion.cmake DESTINATION ${package_folder})
