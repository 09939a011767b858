#include "support/window_test.h"

namespace varenso {

WindowTest::WindowTest() {
    area.setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area.resize(1360, 620);
    area.show();
    area.activateWindow();
    session.area = &area;
    session.data = database;
    session.dataFolder = sandbox.path("data");
    clerk.settle();
}

} // namespace varenso
