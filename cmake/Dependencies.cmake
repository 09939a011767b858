find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets PrintSupport Svg Test)
find_package(QCoro6 REQUIRED COMPONENTS Coro Core)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(sqlcipher REQUIRED IMPORTED_TARGET sqlcipher)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)

find_library(ZINT_LIBRARY zint REQUIRED)
