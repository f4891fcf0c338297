find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)  # PkgConfig::SDL
find_package(GTest REQUIRED)

if(CMAKE_CROSSCOMPILING)
    # Of these the other system has only the headers, which is all that they need.
    foreach(library fmt::fmt nlohmann_json::nlohmann_json)
        add_library(${library} INTERFACE IMPORTED)
        target_include_directories(${library} INTERFACE ${CMAKE_FIND_ROOT_PATH}/include)
    endforeach()
    add_compile_definitions(FMT_HEADER_ONLY)
else()
    find_package(fmt REQUIRED)  # fmt::fmt
    find_package(nlohmann_json REQUIRED)  # nlohmann_json::nlohmann_json
endif()
