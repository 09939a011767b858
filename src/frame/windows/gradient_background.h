#pragma once

#include <QTemporaryFile>

namespace varenso {

/// The gradient behind a window, as a bitmap of its own in the user's temporary folder for as long as the
/// window runs: "Bcr" and a unique part, ".bmp". The name is the system's own choice, taken by creating the
/// file, so nothing another user placed there can stand in for it. A failure is silent.
class GradientBackgroundClass {
public:
    GradientBackgroundClass();

private:
    QTemporaryFile file_;
};

} // namespace varenso
