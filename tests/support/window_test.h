#pragma once

#include "clerk/clerk.h"
#include "support/data_test.h"

#include <QMdiArea>

namespace varenso {

/// A test of windows, which open in an area of the frame's size on a real data folder.
class WindowTest : public DataTest {
protected:
    WindowTest();

    QMdiArea area;
    Session session;
    Clerk clerk{session};
};

} // namespace varenso
