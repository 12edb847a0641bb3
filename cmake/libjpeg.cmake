# Defines the target `jpeg`: a static libjpeg-turbo, the machine's own or else built from source.
add_library(jpeg INTERFACE)

if(NOT WIN32)
    # Static, so that the host can make its allocations fail.
    find_library(LIBJPEG_ARCHIVE libjpeg.a REQUIRED)
    target_link_libraries(jpeg INTERFACE ${LIBJPEG_ARCHIVE})
    return()
endif()

set(LIBJPEG_TARBALL ${PROJECT_SOURCE_DIR}/build/downloads/libjpeg-turbo_2.1.5.orig.tar.gz
    CACHE FILEPATH "The source of libjpeg-turbo")
set(LIBJPEG_SHA256 254f3642b04e309fee775123133c6464181addc150499561020312ec61c1bf7c
    CACHE STRING "The SHA-256 of that file")
if(NOT EXISTS ${LIBJPEG_TARBALL})
    message(FATAL_ERROR "${LIBJPEG_TARBALL} is missing. On Debian, `make dll` fetches it; "
        "elsewhere, name the source of libjpeg-turbo 2.1.5 with -DLIBJPEG_TARBALL=FILE.")
endif()

include(ExternalProject)
set(source ${PROJECT_BINARY_DIR}/libjpeg/source)
set(binary ${PROJECT_BINARY_DIR}/libjpeg/binary)
ExternalProject_Add(libjpeg-turbo
    URL ${LIBJPEG_TARBALL}
    URL_HASH SHA256=${LIBJPEG_SHA256}
    DOWNLOAD_EXTRACT_TIMESTAMP OFF
    PREFIX libjpeg
    SOURCE_DIR ${source}
    BINARY_DIR ${binary}
    CMAKE_ARGS
        --toolchain ${CMAKE_CURRENT_LIST_DIR}/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release
        -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
        -DENABLE_SHARED=OFF -DREQUIRE_SIMD=ON -DWITH_TURBOJPEG=OFF
        -DWITH_ARITH_ENC=OFF -DWITH_ARITH_DEC=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build . --target jpeg-static
    BUILD_BYPRODUCTS ${binary}/libjpeg.a
    INSTALL_COMMAND ""
    LOG_DOWNLOAD ON LOG_CONFIGURE ON LOG_BUILD ON LOG_OUTPUT_ON_FAILURE ON)

add_dependencies(jpeg libjpeg-turbo)
target_include_directories(jpeg SYSTEM INTERFACE ${source} ${binary})
target_link_libraries(jpeg INTERFACE ${binary}/libjpeg.a)
