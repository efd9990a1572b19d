# The web build: emscripten, with the libraries scripts/build-web-deps made from Debian's source packages.
# Everything the browser needs (the page, the game's wasm and its packaged files) lands in build/web.
set(ROLLHOUSE_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
  "Where scripts/build-web-deps installed Bullet, SDL2 and SDL2_mixer")
set(ROLLHOUSE_WEB_SITE "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "The folder served to the browser")
if(NOT EXISTS "${ROLLHOUSE_WEB_DEPS}/lib/pkgconfig/sdl2.pc")
  message(FATAL_ERROR "No web libraries in ${ROLLHOUSE_WEB_DEPS}: run scripts/build-web-deps first")
endif()

# pkg-config sees the web libraries only, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} "${ROLLHOUSE_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# The toolchain searches its own sysroot only, so pkg-config's -l names are resolved from here.
link_directories("${ROLLHOUSE_WEB_DEPS}/lib")

# The mixer, for the sounds: link Rollhouse::SDL2_mixer (pkg-config name SDL2_mixer), WAV only.
add_library(Rollhouse::SDL2_mixer INTERFACE IMPORTED GLOBAL)
set_target_properties(Rollhouse::SDL2_mixer PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${ROLLHOUSE_WEB_DEPS}/include/SDL2"
  INTERFACE_LINK_LIBRARIES "${ROLLHOUSE_WEB_DEPS}/lib/libSDL2_mixer.a;PkgConfig::SDL2")

# The header-only libraries through links in the web prefix: the host's /usr/include must never be
# searched, its C library headers are not emscripten's.
foreach(header_library nlohmann_json::nlohmann_json glm::glm)
  add_library(${header_library} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${header_library} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ROLLHOUSE_WEB_DEPS}/include")
endforeach()

# No exceptions: the game catches none, and their call wrappers would break the run's wait for its last
# frame (asyncify cannot unwind through them).
add_compile_options(-fno-exceptions)

# The toolchain's clang warns of its own coroutine header and of captures g++ needs; neither is ours to fix.
function(rollhouse_web_warnings target)
  target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine -Wno-unused-lambda-capture)
endfunction()

# Turns the rollhouse executable into the page: rollhouse.js, rollhouse.wasm, rollhouse.data (the data
# files and the fonts, cut to what the game draws, at the paths the desktop reads them from), rollhouse-sounds.data (the sounds, which the
# page fetches after the first frame, so that the start waits for none of them) and index.html.
function(rollhouse_web_page target)
  set(page_dir "${PROJECT_SOURCE_DIR}/platform/window")
  # The fonts cut to what the game draws (scripts/cut-fonts), at the paths the desktop reads them from.
  set(cut_fonts "${CMAKE_BINARY_DIR}/cut-fonts")
  set(cut_font_files "${cut_fonts}/Comfortaa-Regular.ttf" "${cut_fonts}/Comfortaa-Bold.ttf"
    "${cut_fonts}/fontawesome-webfont.ttf")
  add_custom_command(OUTPUT ${cut_font_files}
    COMMAND "${PROJECT_SOURCE_DIR}/scripts/cut-fonts" "${cut_fonts}"
    DEPENDS "${PROJECT_SOURCE_DIR}/scripts/cut-fonts" "${PROJECT_SOURCE_DIR}/platform/render/text/Pictograms.cpp" VERBATIM)
  add_custom_target(${target}-fonts DEPENDS ${cut_font_files})
  add_dependencies(${target} ${target}-fonts)
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sASYNCIFY=1 -sASYNCIFY_IGNORE_INDIRECT=1 -sASYNCIFY_STACK_SIZE=65536
    -sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency'] -lidbfs.js
    # SDL's browser audio calls these library functions, which a build of SDL from source does not pull in
    # (listed in a file: a dollar sign does not survive the build tool's shell).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/WebLibraryFunctions.txt"
    "--pre-js=${PROJECT_SOURCE_DIR}/platform/store/PersistentStorage.web.js" "--pre-js=${page_dir}/TabLock.web.js"
    "--pre-js=${page_dir}/PhoneScreen.web.js" "--pre-js=${page_dir}/Page.web.js"
    "--preload-file=${PROJECT_SOURCE_DIR}/assets@/assets" "--exclude-file=*.wav"
    "--preload-file=${cut_fonts}/Comfortaa-Regular.ttf@/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf"
    "--preload-file=${cut_fonts}/Comfortaa-Bold.ttf@/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
    "--preload-file=${cut_fonts}/fontawesome-webfont.ttf@/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf")
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${ROLLHOUSE_WEB_SITE}"
    LINK_DEPENDS "${page_dir}/Page.web.js;${page_dir}/TabLock.web.js;${page_dir}/PhoneScreen.web.js;${PROJECT_SOURCE_DIR}/platform/store/PersistentStorage.web.js;${PROJECT_SOURCE_DIR}/cmake/WebLibraryFunctions.txt")
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${asset_files} ${cut_font_files})
  file(GLOB sound_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/sounds/*.wav")
  set(sound_package "${ROLLHOUSE_WEB_SITE}/rollhouse-sounds.data")
  add_custom_command(OUTPUT "${sound_package}"
    COMMAND "${PROJECT_SOURCE_DIR}/scripts/pack-sounds" "${sound_package}" ${sound_files}
    DEPENDS ${sound_files} "${PROJECT_SOURCE_DIR}/scripts/pack-sounds" VERBATIM)
  add_custom_target(${target}-sounds DEPENDS "${sound_package}")
  add_dependencies(${target} ${target}-sounds)
  configure_file("${page_dir}/Page.web.html" "${ROLLHOUSE_WEB_SITE}/index.html" COPYONLY)
  configure_file("${PROJECT_SOURCE_DIR}/bench/web/Bench.web.html" "${ROLLHOUSE_WEB_SITE}/bench.html" COPYONLY)
endfunction()
