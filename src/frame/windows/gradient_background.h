#pragma once

#include <QDir>
#include <QTemporaryFile>

namespace varenso {

/// Reserves the name of a bitmap in the temporary folder for as long as a window runs. A failure is silent.
class GradientBackgroundClass {
public:
    GradientBackgroundClass() { file_.open(); }

private:
    QTemporaryFile file_{QDir::temp().filePath("BcrXXXXXX.bmp")};
};

} // namespace varenso
