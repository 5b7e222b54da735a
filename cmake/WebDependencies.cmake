# The web build's libraries: static WebAssembly builds in ORCHARD_WEB_PREFIX (made by scripts/web
# from Debian's source packages), presented under the target names the desktop's pkg-config
# look-ups give, so every layer links the same names on both.
set(ORCHARD_WEB_PREFIX "" CACHE PATH "Folder holding the web build's static libraries (scripts/web fills it)")
if(NOT EXISTS "${ORCHARD_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "ORCHARD_WEB_PREFIX (${ORCHARD_WEB_PREFIX}) holds no web libraries; build with scripts/web")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${ORCHARD_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${ORCHARD_WEB_PREFIX}")

function(orchard_web_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBRARIES;INCLUDES")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(files)
  foreach(library ${arg_LIBRARIES})
    list(APPEND files "${ORCHARD_WEB_PREFIX}/lib/lib${library}.a")
  endforeach()
  set(folders "${ORCHARD_WEB_PREFIX}/include")
  foreach(folder ${arg_INCLUDES})
    list(APPEND folders "${ORCHARD_WEB_PREFIX}/include/${folder}")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${files}" INTERFACE_INCLUDE_DIRECTORIES "${folders}")
endfunction()

orchard_web_library(PkgConfig::SDL2 LIBRARIES SDL2_image png16 SDL2 z INCLUDES SDL2)
orchard_web_library(PkgConfig::SQLITE3 LIBRARIES sqlite3)
orchard_web_library(PkgConfig::SDL2_TTF LIBRARIES SDL2_ttf harfbuzz freetype z INCLUDES SDL2 freetype2 harfbuzz)
orchard_web_library(PkgConfig::FRIBIDI LIBRARIES fribidi INCLUDES fribidi)
# The page brings its own fonts: no fontconfig.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED GLOBAL)

find_package(Threads)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)

# clang 14 cannot split coroutines around exception handling for WebAssembly, and needs tail
# calls for a task that hands over to the next: files build without exceptions and with tail
# calls, and only the files that throw or catch one (nlohmann_json reports bad files so) get them, through
# JavaScript (orchard_web_exceptions_where_caught, called once every target is known).
# The coroutines come from std::experimental (web-compat/coroutine), which clang 14 warns of.
add_compile_options(-mtail-call -fno-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call -fexceptions)

function(orchard_web_exceptions_where_caught)
  foreach(target ${ARGN})
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    foreach(source ${sources})
      if(NOT IS_ABSOLUTE "${source}")
        set(source "${folder}/${source}")
      endif()
      file(STRINGS "${source}" catches REGEX "catch \\(|throw[ ;]")
      if(catches)
        set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "-fexceptions")
      endif()
    endforeach()
  endforeach()
endfunction()

# Emscripten's libc++ 13 lacks parts of C++20 the game uses (coroutines outside experimental,
# bit_cast, range algorithms, floating-point to_chars and from_chars); these headers add them.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web-compat")
