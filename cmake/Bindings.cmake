# quindle_ui_bindings(LAYER) generates the binding classes of every UI package and adds them to a layer, from which
# on they are included as "bindings/Game/UIFailFrame.h".
function(quindle_ui_bindings layer)
    add_executable(quindle-bind ${PROJECT_SOURCE_DIR}/tools/bind/main.cpp)
    target_compile_options(quindle-bind PRIVATE -O0)
    target_link_libraries(quindle-bind PRIVATE fmt::fmt nlohmann_json::nlohmann_json)

    file(GLOB manifests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/ui/*/package.json)
    list(FILTER manifests EXCLUDE REGEX "/Shared/package\\.json$")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifests})
    foreach(manifest ${manifests})
        cmake_path(GET manifest PARENT_PATH source)
        cmake_path(GET source FILENAME package)
        set(folder ${PROJECT_BINARY_DIR}/include/${layer}/bindings/${package})

        # Ninja has to know the headers to see that one of them changed.
        file(STRINGS ${manifest} headers REGEX "{\"id\":")
        list(TRANSFORM headers REPLACE "^ *\"([A-Za-z0-9]+)\".*" "${folder}/UI\\1.h")
        add_custom_command(
            OUTPUT ${folder}/${package}Binder.cpp ${folder}/${package}Binder.h ${headers}
            COMMAND quindle-bind ${manifest} ${folder}
            DEPENDS quindle-bind ${manifest}
            COMMENT "Generating the bindings of ${package}")
        target_sources(${layer} PRIVATE ${folder}/${package}Binder.cpp)
    endforeach()
endfunction()
