find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# Makes the target lib::NAME out of pkg-config modules.
function(volleyn_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

volleyn_library(sdl sdl2)
volleyn_library(mixer SDL2_mixer)
volleyn_library(vorbisfile vorbisfile)
volleyn_library(vorbisenc vorbisenc vorbis ogg)
volleyn_library(gles glesv2)
volleyn_library(bullet bullet)
volleyn_library(text freetype2 harfbuzz)
volleyn_library(stb stb)
volleyn_library(sqlite sqlite3)
volleyn_library(curl libcurl)
volleyn_library(zip libzip)
volleyn_library(re2 re2)

# Mbed TLS 2 comes without a pkg-config file.
find_library(MBEDCRYPTO_LIBRARY mbedcrypto REQUIRED)
add_library(lib::mbedtls INTERFACE IMPORTED GLOBAL)
target_link_libraries(lib::mbedtls INTERFACE ${MBEDCRYPTO_LIBRARY})
