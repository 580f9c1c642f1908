# Helpers shared by the engine modules and the game module.
#
# orbit_reflect(<target> MODULE <name> PACKAGE <package> HEADERS <header>...)
#   Runs the header tool on the reflected headers of a module. It writes, under
#   ${CMAKE_BINARY_DIR}/Generated/<name>/, a <Header>.generated.h and a <Header>.gen.cpp per
#   header and one <name>.init.gen.cpp for the module, adds the sources to <target> and puts
#   the folder on its include path.
#
# orbit_link_reflected(<target> <module>...)
#   Links reflected modules into a program. Their static registration objects are referenced
#   by nothing, so a plain static link would drop them: this writes a small link-fixup source
#   into the program that calls each module's generated EmptyLinkFunctionForGeneratedCode<module>,
#   which in turn references every generated file of that module.

function(orbit_reflect target)
  cmake_parse_arguments(ARG "" "MODULE;PACKAGE" "HEADERS" ${ARGN})
  set(out_dir ${CMAKE_BINARY_DIR}/Generated/${ARG_MODULE})
  set(outputs ${out_dir}/${ARG_MODULE}.init.gen.cpp)
  set(gen_sources ${out_dir}/${ARG_MODULE}.init.gen.cpp)
  set(abs_headers)
  foreach(header ${ARG_HEADERS})
    get_filename_component(abs ${header} ABSOLUTE)
    get_filename_component(stem ${header} NAME_WE)
    list(APPEND abs_headers ${abs})
    list(APPEND outputs ${out_dir}/${stem}.generated.h ${out_dir}/${stem}.gen.cpp)
    list(APPEND gen_sources ${out_dir}/${stem}.gen.cpp)
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND HeaderTool --module ${ARG_MODULE} --package ${ARG_PACKAGE} --output ${out_dir}
            --source-root ${CMAKE_SOURCE_DIR} ${abs_headers}
    DEPENDS HeaderTool ${abs_headers}
    COMMENT "Generating reflection code for ${ARG_MODULE}"
    VERBATIM)
  target_sources(${target} PRIVATE ${gen_sources})
  target_include_directories(${target} PUBLIC ${out_dir})
endfunction()

function(orbit_link_reflected target)
  set(fixup ${CMAKE_CURRENT_BINARY_DIR}/${target}.linkfixup.cpp)
  set(text "// Written by the build: keeps the reflected modules' generated code in ${target}.\n")
  foreach(module ${ARGN})
    string(APPEND text "void EmptyLinkFunctionForGeneratedCode${module}();\n")
  endforeach()
  string(APPEND text "namespace { struct FLinkFixup { FLinkFixup() {\n")
  foreach(module ${ARGN})
    string(APPEND text "  EmptyLinkFunctionForGeneratedCode${module}();\n")
  endforeach()
  string(APPEND text "} } GLinkFixup; }\n")
  file(GENERATE OUTPUT ${fixup} CONTENT "${text}")
  target_sources(${target} PRIVATE ${fixup})
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
