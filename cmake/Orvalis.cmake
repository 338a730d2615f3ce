# Compiler set-up and the functions that turn a folder into a target.

add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers $<$<BOOL:${ORVALIS_WERROR}>:-Werror>)
# GCC 12 reports these inside libstdc++ and Qt's containers when it optimises.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized> $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# Qt 6.4 compares UTF-16 against UTF-8 wrongly after a capital Ã (U+00C3, whose UTF-16 unit equals the UTF-8 lead
# byte 0xC3) followed by about sixteen more characters: equal texts compare unequal. This leaves out every operator that
# compares a QString with a const char* or a QByteArray that way, while a string literal still becomes a QString.
add_compile_definitions(QT_RESTRICTED_CAST_FROM_ASCII)
# Out-of-line copies of Qt's inline members stay inside each binary, so that the program exports none of Qt's symbols.
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Two precompiled headers, so that the folders below the widgets cannot see them.
function(orvalis_precompiled name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINK" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

orvalis_precompiled(pch_core LINK Qt6::Core HEADERS <QtCore> <functional> <memory> <optional> <vector>)
orvalis_precompiled(pch_widgets LINK Qt6::Widgets HEADERS <QtWidgets> <functional> <memory> <optional> <vector>)

# orvalis_library(<folder> PCH <target> LINK <libraries>...): every source of src/<folder> as a static library.
function(orvalis_library folder)
    cmake_parse_arguments(ARG "" "PCH" "LINK" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${folder} STATIC ${sources})
    set_target_properties(${folder} PROPERTIES AUTOMOC ON)
    target_include_directories(${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${folder} PUBLIC ${ARG_LINK})
    target_precompile_headers(${folder} REUSE_FROM ${ARG_PCH})
endfunction()
