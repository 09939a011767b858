// The entry of a fuzzer: the one target linked into it takes each input.

#include "base/folders.h"
#include "fuzz/target.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir folders;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", folders.path().toLocal8Bit());
    varenso::setFolders(folders.path(), folders.path());
    // Qt keeps the arguments; the fuzzer's own are none of its business.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const QApplication application{argc, argv};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    varenso::fuzz::targets().front().run(QByteArrayView{data, static_cast<qsizetype>(size)});
    return 0;
}
