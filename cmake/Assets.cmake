# Bakes assets/ into the build folder: drawings become images, sound recipes become audio, the rest is copied.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(ASSET_SOURCE_DIR ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
set(BAKED_ASSETS)

# Adds the rule that makes the asset NAME from SOURCE by running the remaining arguments.
macro(volleyn_bake name source)
    cmake_path(GET ${name} PARENT_PATH folder)
    file(MAKE_DIRECTORY ${ASSET_DIR}/${folder})
    add_custom_command(OUTPUT ${ASSET_DIR}/${${name}} COMMAND ${ARGN} ${ASSET_DIR}/${${name}}
                       DEPENDS ${source} COMMENT "Baking ${${name}}" VERBATIM)
    list(APPEND BAKED_ASSETS ${ASSET_DIR}/${${name}})
endmacro()

# Sets OUT to the drawing and those that it takes in.
function(volleyn_drawing_sources out drawing)
    file(READ ${drawing} text)
    string(REGEX MATCHALL "href=\"[^\"]+\\.svg" links "${text}")
    cmake_path(GET drawing PARENT_PATH folder)
    list(TRANSFORM links REPLACE "^href=\"" "${folder}/")
    set(${out} ${drawing} ${links} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE_DIR} ${ASSET_SOURCE_DIR}/*)
foreach(asset IN LISTS asset_names)
    set(source ${ASSET_SOURCE_DIR}/${asset})
    if(asset MATCHES "^(.*)\\.svg$")
        set(asset ${CMAKE_MATCH_1}.png)
        volleyn_drawing_sources(drawings ${source})
        volleyn_bake(asset "${drawings}" ${RSVG_CONVERT} ${source} --output)
    elseif(asset MATCHES "^(.*)\\.sound\\.json$")
        set(asset ${CMAKE_MATCH_1}.ogg)
        volleyn_bake(asset "${source};volleyn-synth" volleyn-synth ${source})
    else()
        volleyn_bake(asset ${source} ${CMAKE_COMMAND} -E copy ${source})
    endif()
endforeach()

foreach(font Quicksand-Bold.ttf Loma-Bold.otf wqy-microhei.ttc)
    find_file(FONT_${font} ${font} PATHS /usr/share/fonts
              PATH_SUFFIXES truetype/quicksand opentype/tlwg truetype/wqy NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(asset Font/${font})
    volleyn_bake(asset ${FONT_${font}} ${CMAKE_COMMAND} -E copy ${FONT_${font}})
endforeach()

add_custom_target(assets DEPENDS ${BAKED_ASSETS})
