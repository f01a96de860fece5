# One precompiled header of standard and maths headers serves every target. GCC uses it only where these
# macros agree with it, and SDL's packages set them.
add_compile_definitions(_REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt glm::glm)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)

# Gives a target every .cpp file under the folders named.
function(add_sources_under target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${target} PUBLIC fmt::fmt glm::glm)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# A layer is a static library that may call the layers in ABOVE and nothing else of the project.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;ABOVE;USES" ${ARGN})
    add_library(${name} STATIC)
    add_sources_under(${name} ${LAYER_FOLDERS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${LAYER_ABOVE} PRIVATE ${LAYER_USES})
endfunction()

function(drop_sources target pattern)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources EXCLUDE REGEX ${pattern})
    set_target_properties(${target} PROPERTIES SOURCES "${sources}")
endfunction()
