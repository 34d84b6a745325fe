# Holds the precompiled header that every target reuses.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(Precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_precompile_headers(Precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)

# Sets `out` to the .cpp files under `folder`, leaving out the folders and files named after it.
function(collect_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    foreach(excluded IN LISTS ARGN)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}(/|$)")
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# layer(FOLDER [EXCEPT path...] [USES layer...] [LINKS library...])
#
# Makes one library of a folder of src/, named like the folder with dots for slashes. Its files may include only the
# layers that it USES, directly or through them; check_layers() makes the build fail otherwise.
function(layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCEPT;USES;LINKS")
    string(REPLACE "/" "." target ${folder})
    collect_sources(sources ${folder} ${arg_EXCEPT})
    add_library(${target} STATIC ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_LINKS})
    target_precompile_headers(${target} REUSE_FROM Precompiled)

    set(visible ${target})
    foreach(used IN LISTS arg_USES)
        get_target_property(through ${used} VISIBLE_LAYERS)
        list(APPEND visible ${through})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${target} PROPERTIES VISIBLE_LAYERS "${visible}")
    set_property(GLOBAL APPEND_STRING PROPERTY LAYER_TABLE "set(visible_${target} ${visible})\n")
endfunction()

# Adds the target "layers", which checks the includes of everything declared with layer().
function(check_layers)
    get_property(table GLOBAL PROPERTY LAYER_TABLE)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Layers.cmake CONTENT "${table}")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS *.h *.cpp)
    add_custom_command(
        OUTPUT layers.stamp
        COMMAND ${CMAKE_COMMAND} -DSOURCES=${CMAKE_CURRENT_SOURCE_DIR} -DTABLE=${PROJECT_BINARY_DIR}/Layers.cmake
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
        COMMAND ${CMAKE_COMMAND} -E touch layers.stamp
        DEPENDS ${files} ${PROJECT_BINARY_DIR}/Layers.cmake
        COMMENT "Checking the direction of includes")
    add_custom_target(layers ALL DEPENDS layers.stamp)
endfunction()

# program(NAME SOURCES file... LINKS library...)
function(program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM Precompiled)
endfunction()
