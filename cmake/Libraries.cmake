find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
pkg_check_modules(NETTLE REQUIRED nettle)

# What all of our code may use.
add_library(tavrel_common INTERFACE)
target_include_directories(tavrel_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(tavrel_common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(tavrel_common INTERFACE
    fmt::fmt Boost::headers nlohmann_json::nlohmann_json glm::glm Threads::Threads ${NETTLE_LINK_LIBRARIES})

add_library(tavrel_precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/empty.cpp)
target_link_libraries(tavrel_precompiled PRIVATE tavrel_common)
target_precompile_headers(tavrel_precompiled PRIVATE ${CMAKE_CURRENT_LIST_DIR}/precompiled.h)

# What only the engine may use.
pkg_check_modules(PLATFORM REQUIRED sdl2 SDL2_ttf SDL2_image glesv2 egl openal sndfile libcurl tinygltf)
find_path(BULLET_INCLUDE_DIR btBulletCollisionCommon.h PATH_SUFFIXES bullet REQUIRED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(tavrel_platform_libraries INTERFACE)
target_include_directories(tavrel_platform_libraries SYSTEM INTERFACE
    ${PLATFORM_INCLUDE_DIRS} ${BULLET_INCLUDE_DIR} ${RECAST_INCLUDE_DIR})
target_link_libraries(tavrel_platform_libraries INTERFACE ${PLATFORM_LINK_LIBRARIES}
    BulletCollision LinearMath Recast Detour DetourCrowd DetourTileCache)
