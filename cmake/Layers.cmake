# What every source file includes anyway, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <atomic> <cmath> <coroutine> <deque> <filesystem> <functional> <list> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# quindle_layer(NAME FOLDERS ... [LIBRARIES ...]) builds the folders of src/ as a layer above all earlier ones.
# A layer's include folder holds links to its own folders only, so including a higher layer does not compile.
# Layers are object libraries: components register themselves, and an archive would drop them.
function(quindle_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;LIBRARIES" ${ARGN})
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    foreach(folder ${LAYER_FOLDERS})
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${includes}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${includes}/${folder} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${QUINDLE_LAYERS} fmt::fmt glm::glm PkgConfig::GMP PRIVATE ${LAYER_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    set_property(TARGET ${name} PROPERTY QUINDLE_STACK ${QUINDLE_LAYERS} ${name})
    set(QUINDLE_LAYERS ${QUINDLE_LAYERS} ${name} PARENT_SCOPE)
endfunction()

# quindle_program(NAME LAYER SOURCES...) links the sources with a layer and everything below it.
function(quindle_program name layer)
    add_executable(${name} ${ARGN})
    get_property(stack TARGET ${layer} PROPERTY QUINDLE_STACK)
    target_link_libraries(${name} PRIVATE ${stack})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
