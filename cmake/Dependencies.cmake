# Every dependency is a Debian package named in packages.txt. Each becomes the target PkgConfig::<name>.
find_package(PkgConfig REQUIRED)
foreach(name IN ITEMS
        benchmark cpp-httplib egl fmt fontconfig freetype2 glesv2 gmock harfbuzz icu-uc imgui libcurl libmd openssl
        pugixml sdl2 SDL2_mixer sqlite3 stb)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)

# The feature macros of the mixer's own dependencies would contradict the precompiled header's.
set_target_properties(PkgConfig::SDL2_mixer PROPERTIES INTERFACE_COMPILE_OPTIONS "")
