find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets PrintSupport Svg Test)
# Its definitions name the build folder, which would keep checkouts from sharing compiled tests.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "")
find_package(QCoro6 REQUIRED COMPONENTS Coro Core)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(sqlcipher REQUIRED IMPORTED_TARGET sqlcipher)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(graphicsmagick REQUIRED IMPORTED_TARGET GraphicsMagick++)

find_library(ZINT_LIBRARY zint REQUIRED)
