# The browser build (./dev.sh web): the same engine, game and program compiled with emscripten, linked
# against the libraries web/libs.sh built from Debian's sources (RAGFLING_WEB_PREFIX), and written to the
# build folder as a page: index.html, game.js, game.wasm and game.data (the packed assets).
if(NOT RAGFLING_WEB_PREFIX)
  message(FATAL_ERROR "RAGFLING_WEB_PREFIX must name the libraries web/libs.sh built (./dev.sh web does)")
endif()
set(WEB_DIR ${CMAKE_SOURCE_DIR}/web)
# clang's own notes on the coroutine types' old home and on typeid of a dereference are not faults here.
set(RAGFLING_WARNINGS -Wall -Wextra -Werror -Wno-deprecated-experimental-coroutine
  -Wno-potentially-evaluated-expression)

# nlohmann-json and stb are headers only: the host's own copies, seen alone so that no other host header
# reaches the WebAssembly compile.
set(HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${HOST_HEADERS})
file(CREATE_LINK /usr/include/nlohmann ${HOST_HEADERS}/nlohmann SYMBOLIC)
file(CREATE_LINK /usr/include/stb ${HOST_HEADERS}/stb SYMBOLIC)

set(WEB_CXX_FLAGS -fwasm-exceptions)
file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/*.cpp)
# Object libraries: every object file is linked, as the components' self-registration needs.
add_library(ragfling_engine OBJECT ${ENGINE_SOURCES})
target_include_directories(ragfling_engine PUBLIC ${CMAKE_SOURCE_DIR})
target_include_directories(ragfling_engine SYSTEM PUBLIC ${WEB_DIR}/compat ${RAGFLING_WEB_PREFIX}/include
  ${RAGFLING_WEB_PREFIX}/include/SDL2 ${HOST_HEADERS} ${HOST_HEADERS}/stb)
target_compile_options(ragfling_engine PRIVATE ${RAGFLING_WARNINGS} PUBLIC ${WEB_CXX_FLAGS})
target_compile_definitions(ragfling_engine PUBLIC RAGFLING_DEFAULT_ASSETS="/assets")

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp)
add_library(ragfling_game OBJECT ${GAME_SOURCES})
target_compile_options(ragfling_game PRIVATE ${RAGFLING_WARNINGS})
target_link_libraries(ragfling_game PUBLIC ragfling_engine)

# The assets as the page carries them: long music is resampled to keep the download small.
file(GLOB_RECURSE ASSET_FILES CONFIGURE_DEPENDS ${RAGFLING_ASSETS_DIR}/*)
set(STAGED_ASSETS ${CMAKE_BINARY_DIR}/staged-assets)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/staged-assets.stamp
  COMMAND python3 ${WEB_DIR}/stage_assets.py ${RAGFLING_ASSETS_DIR} ${STAGED_ASSETS}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/staged-assets.stamp
  DEPENDS ${ASSET_FILES} ${WEB_DIR}/stage_assets.py
  COMMENT "Staging the assets for the page")
add_custom_target(web_assets DEPENDS ${CMAKE_BINARY_DIR}/staged-assets.stamp)

# The page around the program.
set(PAGE_FILES index.html)
foreach(f ${PAGE_FILES})
  configure_file(${WEB_DIR}/${f} ${CMAKE_BINARY_DIR}/${f} COPYONLY)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/app/icons/ragfling-128.png ${CMAKE_BINARY_DIR}/icon.png COPYONLY)

file(GLOB APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp)
add_executable(game ${APP_SOURCES})
add_dependencies(game web_assets)
target_compile_options(game PRIVATE ${RAGFLING_WARNINGS})
target_compile_definitions(game PRIVATE RAGFLING_VERSION="${PROJECT_VERSION}" RAGFLING_BUILD_TREE="/")
set(WEB_LIBS SDL2_ttf SDL2_mixer SDL2 freetype box2d z)
list(TRANSFORM WEB_LIBS PREPEND ${RAGFLING_WEB_PREFIX}/lib/lib)
list(TRANSFORM WEB_LIBS APPEND .a)
target_link_libraries(game PRIVATE ragfling_game ragfling_engine ${WEB_LIBS})
target_link_options(game PRIVATE ${WEB_CXX_FLAGS}
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFETCH=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=[FS,ENV,addRunDependency,removeRunDependency]
  --pre-js ${WEB_DIR}/pre.js --js-library ${WEB_DIR}/library.js
  --preload-file ${STAGED_ASSETS}@/assets)
set_target_properties(game PROPERTIES SUFFIX .js
  LINK_DEPENDS "${WEB_DIR}/pre.js;${WEB_DIR}/library.js;${CMAKE_BINARY_DIR}/staged-assets.stamp")
