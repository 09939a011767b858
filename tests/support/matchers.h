#pragma once

#include <QString>

#include <gmock/gmock.h>

namespace varenso {

/// `HasSubstr` for a QString.
MATCHER_P(Holds, text, "") {
    return arg.contains(QString{text});
}

} // namespace varenso
