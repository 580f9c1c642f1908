# Helpers shared by the engine modules and the game module.
#
# orbit_reflect(<target> MODULE <name> PACKAGE <package> HEADERS <header>... [DEPENDS_MODULES <m>...])
#   Runs the header tool on the reflected headers of a module. It writes, under
#   ${CMAKE_BINARY_DIR}/Generated/<name>/, a <Header>.generated.h and a <Header>.gen.cpp per
#   header, one <name>.init.gen.cpp for the module and the type manifest <name>.types, adds the
#   sources to <target> and puts the folder on its include path. DEPENDS_MODULES names the
#   reflected modules whose types the headers use (their manifests are read); each must have
#   called orbit_reflect too. The generation of a module is the target <name>_Reflection, so a
#   dependent module's generation waits only for its dependencies' generation, not their builds.
#
# orbit_link_reflected(<target> <module>...)
#   Links reflected modules into a program. Their static registration objects are referenced
#   by nothing, so a plain static link would drop them: this writes a small link-fixup source
#   into the program that calls each module's generated EmptyLinkFunctionForGeneratedCode<module>,
#   which in turn references every generated file of that module.
#
# orbit_module_primary_source(<target>)
#   Marks a module whose primary source declares it with IMPLEMENT_MODULE (or a game variant).
#   Nothing references that source either, so programs that link the module through
#   orbit_link_reflected also call its EmptyLinkFunctionForStaticInitialization<module>.

# A module's generation runs after that of the modules whose manifests it reads. A dependency
# that has no reflection of its own makes the tool stop with a message naming the missing
# manifest.
function(_orbit_reflect_order module)
  foreach(dep ${ARGN})
    if(TARGET ${dep}_Reflection)
      add_dependencies(${module}_Reflection ${dep}_Reflection)
    else()
      message(WARNING "orbit_reflect: module ${module} reads the types of ${dep}, which is not reflected (no orbit_reflect for ${dep})")
    endif()
  endforeach()
endfunction()

function(orbit_reflect target)
  cmake_parse_arguments(ARG "" "MODULE;PACKAGE" "HEADERS;DEPENDS_MODULES" ${ARGN})
  set(out_dir ${CMAKE_BINARY_DIR}/Generated/${ARG_MODULE})
  set(outputs ${out_dir}/${ARG_MODULE}.init.gen.cpp ${out_dir}/${ARG_MODULE}.types)
  set(type_args)
  set(type_files)
  foreach(dep ${ARG_DEPENDS_MODULES})
    set(types ${CMAKE_BINARY_DIR}/Generated/${dep}/${dep}.types)
    list(APPEND type_args --types ${types})
    list(APPEND type_files ${types})
  endforeach()
  set(gen_sources ${out_dir}/${ARG_MODULE}.init.gen.cpp)
  set(abs_headers)
  foreach(header ${ARG_HEADERS})
    get_filename_component(abs ${header} ABSOLUTE)
    get_filename_component(stem ${header} NAME_WE)
    list(APPEND abs_headers ${abs})
    list(APPEND outputs ${out_dir}/${stem}.generated.h ${out_dir}/${stem}.gen.cpp)
    list(APPEND gen_sources ${out_dir}/${stem}.gen.cpp)
  endforeach()
  # The tool rewrites an output only when its text changes; Ninja's restat then spares everything
  # downstream of an unchanged output.
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND HeaderTool --module ${ARG_MODULE} --package ${ARG_PACKAGE} --output ${out_dir}
            --source-root ${CMAKE_SOURCE_DIR} ${type_args} ${abs_headers}
    DEPENDS HeaderTool ${abs_headers} ${type_files}
    COMMENT "Generating reflection code for ${ARG_MODULE}"
    VERBATIM)
  add_custom_target(${ARG_MODULE}_Reflection DEPENDS ${outputs})
  # Wired once every folder is read, so the order of add_subdirectory does not matter.
  # (A deferred call reads its arguments when it runs, so the values are written into it now.)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\" CALL _orbit_reflect_order ${ARG_MODULE} ${ARG_DEPENDS_MODULES})")
  add_dependencies(${target} ${ARG_MODULE}_Reflection)
  target_sources(${target} PRIVATE ${gen_sources})
  # Set-bit functions write a member through a pointer to zeroed memory to find a bool's bit;
  # that is deliberate, so the dynamic-type check stays off for generated files.
  if(ORBIT_SANITIZE)
    set_source_files_properties(${gen_sources} PROPERTIES COMPILE_OPTIONS -fno-sanitize=vptr)
  endif()
  target_include_directories(${target} PUBLIC ${out_dir})
endfunction()

function(orbit_link_reflected target)
  set(fixup ${CMAKE_CURRENT_BINARY_DIR}/${target}.linkfixup.cpp)
  set(text "// Written by the build: keeps the reflected modules' generated code in ${target}.\n")
  foreach(module ${ARGN})
    string(APPEND text "void EmptyLinkFunctionForGeneratedCode${module}();\n")
    string(APPEND text "$<$<BOOL:$<TARGET_PROPERTY:${module},ORBIT_PRIMARY_SOURCE>>:void EmptyLinkFunctionForStaticInitialization${module}()$<SEMICOLON>\n>")
  endforeach()
  string(APPEND text "namespace { struct FLinkFixup { FLinkFixup() {\n")
  foreach(module ${ARGN})
    string(APPEND text "  EmptyLinkFunctionForGeneratedCode${module}();\n")
    string(APPEND text "$<$<BOOL:$<TARGET_PROPERTY:${module},ORBIT_PRIMARY_SOURCE>>:  EmptyLinkFunctionForStaticInitialization${module}()$<SEMICOLON>\n>")
  endforeach()
  string(APPEND text "} } GLinkFixup; }\n")
  file(GENERATE OUTPUT ${fixup} CONTENT "${text}")
  target_sources(${target} PRIVATE ${fixup})
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

function(orbit_module_primary_source target)
  set_target_properties(${target} PROPERTIES ORBIT_PRIMARY_SOURCE ON)
endfunction()
