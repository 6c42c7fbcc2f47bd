# SPDX-License-Identifier: MIT
# The Windows release, made by cpack in the build folder (tools/windows/build.sh runs it):
#   talmera-3.0-win64.zip   the folder talmera-3.0-win64, which runs where it is unpacked (a
#                           USB stick, a network share) and writes nothing anywhere
#   talmera-3.0-setup.exe   the installer (NSIS, resources/windows/NSIS.template.in)
# Both hold the same files: the program and its print module, exactly the libraries and plugins
# they load (the list below, stripped), Qt's Ukrainian translation, qt.conf, which keeps Qt's
# search for plugins and translations inside the folder, and the licences.

# A graphical program: no console window opens. It carries its icon, its manifest and the
# version Explorer shows.
set_target_properties(talmera PROPERTIES WIN32_EXECUTABLE ON)
set(TALMERA_ICON ${PROJECT_SOURCE_DIR}/resources/pictures/icon.ico)
set(TALMERA_MANIFEST ${PROJECT_BINARY_DIR}/generated/talmera.manifest)
configure_file(resources/windows/talmera.manifest.in ${TALMERA_MANIFEST} @ONLY)
configure_file(resources/windows/talmera.rc.in ${PROJECT_BINARY_DIR}/generated/talmera.rc @ONLY)
target_sources(talmera PRIVATE ${PROJECT_BINARY_DIR}/generated/talmera.rc)
set_property(SOURCE ${PROJECT_BINARY_DIR}/generated/talmera.rc APPEND PROPERTY
  OBJECT_DEPENDS ${TALMERA_ICON} ${TALMERA_MANIFEST})

# What the program and its print module load besides Windows' own libraries: Qt, its two
# plugins, and MinGW's C++ runtime (libjpeg is built into the program). The one list of them;
# tools/windows/test.sh checks it against what the files import.
function(runtime_library name result)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "MinGW's ${name} was not found")
  endif()
  get_filename_component(path "${path}" REALPATH)
  set(${result} ${path} PARENT_SCOPE)
endfunction()
runtime_library(libstdc++-6.dll libstdcxx)
runtime_library(libgcc_s_seh-1.dll libgcc)
runtime_library(libwinpthread-1.dll winpthread)
set(deployed
  # file | folder in the release
  $<TARGET_FILE:Qt6::Core> .
  $<TARGET_FILE:Qt6::Gui> .
  $<TARGET_FILE:Qt6::Widgets> .
  $<TARGET_FILE:Qt6::PrintSupport> .
  $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> plugins/platforms
  $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> plugins/styles
  ${libstdcxx} .
  ${libgcc} .
  ${winpthread} .)

# Each is stripped of its symbol table into deploy/ (a library's exports stay: they are a table
# of their own), and installed from there.
set(stripped_files)
list(LENGTH deployed count)
math(EXPR last "${count} - 1")
foreach(at RANGE 0 ${last} 2)
  math(EXPR folder_at "${at} + 1")
  list(GET deployed ${at} file)
  list(GET deployed ${folder_at} folder)
  # The file's name, from the file itself where it is a target's.
  string(REGEX REPLACE "^\\$<TARGET_FILE:(.*)>$" "\\1" target "${file}")
  if(TARGET ${target})
    set(name "$<TARGET_FILE_NAME:${target}>")
    set(stamp ${PROJECT_BINARY_DIR}/deploy/.${target})
  else()
    get_filename_component(name ${file} NAME)
    set(stamp ${PROJECT_BINARY_DIR}/deploy/.${name})
  endif()
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/deploy/${folder}
    COMMAND ${CMAKE_STRIP} --strip-all -o ${PROJECT_BINARY_DIR}/deploy/${folder}/${name} ${file}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${file}
    COMMENT "Stripping ${file}")
  list(APPEND stripped_files ${stamp})
  install(FILES ${PROJECT_BINARY_DIR}/deploy/${folder}/${name} DESTINATION ${folder})
endforeach()
add_custom_target(deploy ALL DEPENDS ${stripped_files})

# Qt finds its plugins and its translations and nothing else inside the folder, wherever the
# folder is.
file(WRITE ${PROJECT_BINARY_DIR}/deploy/qt.conf
  "[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n")
install(FILES ${PROJECT_BINARY_DIR}/deploy/qt.conf DESTINATION .)

# Qt's own Ukrainian, which its print and file dialogs speak while they are open
# (printing/qt_ukrainian.h): Debian's qt6-translations-l10n, of the same Qt 6.4.2.
set(qt_ukrainian /usr/share/qt6/translations/qtbase_uk.qm)
if(NOT EXISTS ${qt_ukrainian})
  message(FATAL_ERROR "${qt_ukrainian} is missing: install qt6-translations-l10n")
endif()
install(FILES ${qt_ukrainian} DESTINATION translations)

# The licences of the program and of everything it carries, as Debian states them for the
# packages they come from.
foreach(licence
    talmera=${PROJECT_SOURCE_DIR}/resources/debian/copyright
    qt=/usr/share/doc/qt6-base-dev/copyright
    libjpeg-turbo=/usr/share/doc/libjpeg62-turbo/copyright
    fonts-dejavu=/usr/share/doc/fonts-dejavu-extra/copyright
    fonts-liberation=/usr/share/doc/fonts-liberation/copyright
    mingw-w64-gcc-runtime=/usr/share/doc/gcc-mingw-w64-base/copyright
    mingw-w64-winpthreads=/usr/share/doc/mingw-w64-x86-64-dev/copyright)
  string(REPLACE "=" ";" licence ${licence})
  list(GET licence 0 name)
  list(GET licence 1 file)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: the release must carry it")
  endif()
  install(FILES ${file} DESTINATION licenses RENAME ${name}.txt)
endforeach()

set(CPACK_PACKAGE_NAME talmera)
set(CPACK_PACKAGE_VENDOR "Talmera maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Тальмера: навчальна програма з фізики")
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_STRIP_FILES ON)
# The zip and the folder in it are talmera-3.0-win64; the installer's name is set per generator
# (cmake/package_windows_names.cmake).
set(CPACK_PACKAGE_FILE_NAME talmera-${PROJECT_VERSION}-win64)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_windows_names.cmake)
set(CPACK_NSIS_MUI_ICON ${TALMERA_ICON})
include(CPack)
