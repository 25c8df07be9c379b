add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-psabi -pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 sees overlapping copies in plain string concatenation.
    add_compile_options(-Wno-restrict)
    # It also takes sources that are compiled together as one unit for headers.
    add_compile_options(-Wno-subobject-linkage)
else()
    # Clang blames us for what libstdc++ 12 has deprecated and still calls itself.
    add_compile_options(-Wno-deprecated-declarations)
endif()
add_compile_definitions(GLM_FORCE_LEFT_HANDED _FILE_OFFSET_BITS=64)
link_libraries(fmt::fmt Threads::Threads)
include_directories(${PROJECT_SOURCE_DIR}/src)

# The sources of a folder are compiled as one unit, which makes a full build several times quicker. So two files of one
# folder cannot use the same name, not even in unnamed namespaces. -DCMAKE_UNITY_BUILD=OFF compiles each by itself.
set(CMAKE_UNITY_BUILD ON CACHE BOOL "Compile the sources of a folder as one unit")

# Sets OUT to the sources under FOLDER.
function(volleyn_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH parent)
        cmake_path(RELATIVE_PATH parent BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${parent} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(volleyn_archive name folder)
    volleyn_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# Makes a library of src/NAME. The other arguments go to target_link_libraries.
function(volleyn_layer name)
    volleyn_archive(${name} ${PROJECT_SOURCE_DIR}/src/${name})
    target_link_libraries(${name} ${ARGN})
endfunction()

function(volleyn_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES UNITY_BUILD_MODE GROUP)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
endfunction()
