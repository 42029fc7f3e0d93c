# Every target is a folder: all the sources below it, and the libraries it may use.

function(keepstone_folder_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# keepstone_library(<name> <folder> <dependency>...): a folder's Main.cpp is left to its program.
function(keepstone_library name folder)
    keepstone_folder_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# keepstone_program(<name> <main file> <dependency>...): a program that needs the baked content beside it.
function(keepstone_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} content)
    if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerSupport.cpp)
    endif()
endfunction()
