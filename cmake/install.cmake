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

install(EXPORT QvkLXParse NAMESPACE QvkLXParse:: FILE QvkLXParseConfig.cmake
        DESTINATION ${package_folder})
write_basic_package_version_file(QvkLXParseConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QvkLXParseConfigVersion.cmake DESTINATION ${package_folder})
