#include "tour/tour.h"

#include <QMdiArea>

namespace varenso {

TEST_F(Tour, Frame) {
    EXPECT_TRUE(frame->grab().save(output("windows/Main.png")));
}

/// The frame at work on a small laptop's screen, for those who have never seen the program: a browse with one
/// of its records open beside it.
TEST_F(Tour, FrameAtWork) {
    // The windows have pictures of their own elsewhere.
    photographsWindows = false;
    frame->resize(1366, 768);
    open("PesquisaLocatarios");
    clerk.window().framed().move(16, 12);
    clerk.key(Qt::Key_Down).key(Qt::Key_Down).press("F4 Altera");
    QWidget& form = clerk.window().framed();
    form.move(session.area->viewport()->width() - form.width() - 16, 64);
    EXPECT_TRUE(frame->grab().save(output("windows/Frame.png")));
    clerk.press("Cancela").press("Saída");
}

} // namespace varenso
