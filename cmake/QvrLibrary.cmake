# Helpers that turn a list of package directories into one shared library.
#
# A package is a directory holding one header (.hxx) and one source (.cxx)
# per class.  Each library names its packages in its own CMakeLists.txt;
# a package directory that does not exist yet is skipped, so a library may
# list packages that arrive later.

set_property(GLOBAL PROPERTY QVR_LIBRARIES "")

# qvr_add_library(<name> ROOT <dir> PACKAGES <pkg>... [DEPENDS <lib>...]
#                 [PRIVATE_DEPENDS <lib>...])
#
# DEPENDS: libraries whose headers the library's own headers use; users of
# the library see them too.  PRIVATE_DEPENDS: libraries its sources call
# only: linked, named in its pkg-config file (after the others, in link
# order), but their headers stay out of its users' include path.
function(qvr_add_library name)
  cmake_parse_arguments(ARG "" "ROOT" "PACKAGES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  set(sources "")
  set(headers "")
  set(includes "")
  foreach(pkg IN LISTS ARG_PACKAGES)
    set(dir "${ARG_ROOT}/${pkg}")
    if(NOT IS_DIRECTORY "${dir}")
      continue()
    endif()
    file(GLOB pkg_sources CONFIGURE_DEPENDS "${dir}/*.cxx")
    file(GLOB pkg_headers CONFIGURE_DEPENDS "${dir}/*.hxx" "${dir}/*.lxx" "${dir}/*.gxx")
    list(APPEND sources ${pkg_sources})
    list(APPEND headers ${pkg_headers})
    list(APPEND includes "${dir}")
    set_property(GLOBAL PROPERTY QVR_PACKAGE_${pkg} ${name})
    set_property(GLOBAL APPEND PROPERTY QVR_PACKAGES ${pkg})
  endforeach()
  if(NOT sources)
    # An empty library until its packages arrive.
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cxx")
    file(WRITE "${stub}" "// ${name} has no package yet.\n")
    set(sources "${stub}")
  endif()
  add_library(${name} SHARED ${sources} ${headers})
  add_library(QVR::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC
    "$<BUILD_INTERFACE:${includes}>"
    "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/${QVR_INCLUDE_SUBDIR}>")
  if(ARG_DEPENDS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  endif()
  if(ARG_PRIVATE_DEPENDS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPENDS})
  endif()
  # Installed side by side, each library finds the ones it stands on beside
  # itself: a program needs a run path to the install's lib folder only.
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
    EXPORT_NAME ${name}
    INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${name} EXPORT QVRTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(headers)
    install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${QVR_INCLUDE_SUBDIR})
  endif()
  set(all_depends ${ARG_DEPENDS} ${ARG_PRIVATE_DEPENDS})
  qvr_install_pkgconfig(${name} "${all_depends}")
  set_property(GLOBAL APPEND PROPERTY QVR_LIBRARIES ${name})
endfunction()

# Installs qvr-<name>.pc (lower case) for a library: its include path, and
# the libraries it stands on through Requires, so that
# `pkg-config --cflags --libs qvr-<name>` names every library needed, in
# link order.  The prefix is found from the file's own folder, so an install
# tree can be moved or installed under any prefix.
function(qvr_install_pkgconfig name depends)
  string(TOLOWER "qvr-${name}" module)
  set(requires "")
  foreach(dep IN LISTS depends)
    string(TOLOWER "qvr-${dep}" dep_module)
    list(APPEND requires ${dep_module})
  endforeach()
  list(JOIN requires " " requires)
  set(pcdir "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
  file(RELATIVE_PATH to_prefix "/root/${pcdir}" "/root")
  set(pc "${PROJECT_BINARY_DIR}/pkgconfig/${module}.pc")
  file(WRITE "${pc}"
"prefix=\${pcfiledir}/${to_prefix}
libdir=\${prefix}/${CMAKE_INSTALL_LIBDIR}
includedir=\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}/${QVR_INCLUDE_SUBDIR}

Name: ${module}
Description: QVR ${name} library
Version: ${PROJECT_VERSION}
Requires: ${requires}
Libs: -L\${libdir} -l${name}
Cflags: -I\${includedir}
")
  install(FILES "${pc}" DESTINATION "${pcdir}")
endfunction()

# The library that builds a package, or empty when none does.
function(qvr_package_library pkg out)
  get_property(lib GLOBAL PROPERTY QVR_PACKAGE_${pkg})
  set(${out} "${lib}" PARENT_SCOPE)
endfunction()

function(qvr_install_package)
  include(CMakePackageConfigHelpers)
  set(cfgdir ${CMAKE_INSTALL_LIBDIR}/cmake/QVR)
  install(EXPORT QVRTargets NAMESPACE QVR:: DESTINATION ${cfgdir})
  configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/QVRConfig.cmake.in"
    "${PROJECT_BINARY_DIR}/QVRConfig.cmake" INSTALL_DESTINATION ${cfgdir})
  write_basic_package_version_file("${PROJECT_BINARY_DIR}/QVRConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion)
  install(FILES "${PROJECT_BINARY_DIR}/QVRConfig.cmake"
    "${PROJECT_BINARY_DIR}/QVRConfigVersion.cmake" DESTINATION ${cfgdir})
endfunction()
