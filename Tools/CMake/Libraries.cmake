find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 libpng freetype2 harfbuzz icu-uc fontconfig openal sndfile yaml-0.1 zlib libdw)
# Loaded when it is first used, not linked: see Engine/Platform/HttpRequest.cpp.
pkg_check_modules(CURL REQUIRED libcurl)

# What only Engine/ may include.
add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::SYSTEM_LIBRARIES nlohmann_json::nlohmann_json ${CMAKE_DL_LIBS})
target_include_directories(third_party SYSTEM INTERFACE ${CURL_INCLUDE_DIRS})
