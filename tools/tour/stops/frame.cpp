#include "tour/tour.h"

namespace varenso {

TEST_F(Tour, Frame) {
    EXPECT_TRUE(frame->grab().save(output("windows/Main.png")));
}

} // namespace varenso
