# SPDX-License-Identifier: MIT
# Builds the physics_qt_probe target (a file including <QString> with the physics flags) and
# succeeds only if the compiler stopped it with the guard from physics/noqt/.

file(REMOVE ${PROBE_OBJECTS})
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --config ${CONFIG} --target physics_qt_probe
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  RESULT_VARIABLE result)
if(result EQUAL 0)
  message(FATAL_ERROR "A Qt header compiled with the physics flags:\n${output}")
endif()
if(NOT output MATCHES "physics must not use Qt")
  message(FATAL_ERROR "The probe failed, but not because of the Qt guard:\n${output}")
endif()
message(STATUS "Qt header refused with the physics flags, as it should be")
