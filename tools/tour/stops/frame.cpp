#include "tour/tour.h"

namespace varenso {

TEST_F(Tour, Frame) {
    EXPECT_TRUE(frame->grab().save(output("windows/Main.png")));
}

TEST_F(Tour, PrinterSetup) {
    open("PrinterSetup").choose("Impressora", "Arquivo PDF").pressBeside("Arquivo");
    clerk.press("Cancela").press("OK");
}

} // namespace varenso
