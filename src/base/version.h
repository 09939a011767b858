/*
 * Holds the version numbers and title as constants; text() leaves the build number out.
 */
#pragma once

#include "base/text.h"

#include <QString>

namespace varenso::version {

inline constexpr int majorNumber = 34;
inline constexpr int minorNumber = 30;
inline constexpr int release = 3;
inline constexpr int build = 1021;
inline constexpr const char* buildDate = "10/01/2024";
inline constexpr const char* productTitle = "Varenso";

/// "034.0030.03": padded, so that versions compare as texts.
inline QString text() {
    // The text order holds while release stays below 100, since "100" sorts before "99".
    return zeroPadded(majorNumber, 3) + u'.' + zeroPadded(minorNumber, 4) + u'.' + zeroPadded(release, 2);
}

} // namespace varenso::version
