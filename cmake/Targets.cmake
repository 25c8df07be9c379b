add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-psabi -pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 sees overlapping copies in plain string concatenation.
    add_compile_options(-Wno-restrict)
else()
    # Clang blames us for what libstdc++ 12 has deprecated and still calls itself.
    add_compile_options(-Wno-deprecated-declarations)
endif()
add_compile_definitions(GLM_FORCE_LEFT_HANDED _FILE_OFFSET_BITS=64)
link_libraries(fmt::fmt Threads::Threads)
include_directories(${PROJECT_SOURCE_DIR}/src)

# Sets OUT to the sources under FOLDER.
function(volleyn_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Makes a library of src/NAME. The other arguments go to target_link_libraries.
function(volleyn_layer name)
    volleyn_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/${name}-empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} ${ARGN})
endfunction()

function(volleyn_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
endfunction()
