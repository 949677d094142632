# cmake -DROOT=<source tree> -P CheckIncludes.cmake
# Fails, naming every offending line, when the engine includes the game, the tools or the program, or when
# the game includes the tools or the program, or when physics reaches up into rendering (the debug view of
# the shapes lives in render/, above both), or when the engine's core modules reach up their order:
# timed sequences below scene objects, scene objects below the type registry that loads them.
set(RULES "engine:game|tools|app|bench|tests" "game:tools|app|bench|tests" "engine/physics:engine/render"
          "engine/sequence:engine/scene|engine/reflect" "engine/scene:engine/reflect")
set(offences "")
foreach(rule ${RULES})
  string(REPLACE ":" ";" parts "${rule}")
  list(GET parts 0 layer)
  list(GET parts 1 above)
  file(GLOB_RECURSE sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(source ${sources})
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${above})/")
    foreach(line ${lines})
      file(RELATIVE_PATH relative "${ROOT}" "${source}")
      string(STRIP "${line}" line)
      string(APPEND offences "\n  ${relative}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(offences)
  message(FATAL_ERROR "includes against the layers (app -> game -> engine):${offences}")
endif()
message(STATUS "every include follows the layers")
