/*
 * Asks how many pages to show across and down, in two ways: a window with two number fields, or a
 * popup grid of cells under a button. In the popup, mouse positions become a size through chooseAt
 * and choose, and a left click hands that size to onChosen.
 */
#include "listings/query/windows/spread_size.h"

#include "ui/kit/window.h"

namespace varenso {
namespace {

constexpr QSize largestSpread{14, 6};

// The popup deletes itself when it closes, so it must be created with new and not be used after
// that.
class CellField : public QWidget {
public:
    CellField(QWidget& button, QObject& context, std::function<void(QSize)> onChosen)
        : QWidget{&button, Qt::Popup}, context_{&context}, onChosen_{std::move(onChosen)} {
        setAttribute(Qt::WA_DeleteOnClose);
        setMouseTracking(true);
        choose({1, 1});
    }

private:
    static constexpr int step = 20, gap = 3;

    /// It grows as the mouse nears its edge.
    void choose(QSize size) {
        // chosen_ is kept from 1 x 1 to 14 x 6, even for positions outside the widget. The widget
        // has room for two cells more each way, up to that limit: a choice of 3 x 2 shows 5 x 4
        // cells, or 103 x 83 pixels.
        chosen_ = size.boundedTo(largestSpread).expandedTo({1, 1});
        setFixedSize((chosen_ + QSize{2, 2}).boundedTo(largestSpread) * step + QSize{gap, gap});
        setToolTip(QString{"%1 x %2 = %3"}
                       .arg(chosen_.width())
                       .arg(chosen_.height())
                       .arg(chosen_.width() * chosen_.height()));
        update();
    }

    // A cell takes 20 pixels with its gap, so x = 45 lies in column 45 / 20 + 1 = 3.
    void chooseAt(QPoint point) { choose({point.x() / step + 1, point.y() / step + 1}); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter{this};
        painter.fillRect(rect(), palette().mid());
        for (int row = 0; row < largestSpread.height(); ++row)
            for (int column = 0; column < largestSpread.width(); ++column)
                painter.fillRect(gap + column * step, gap + row * step, step - gap, step - gap,
                                 column < chosen_.width() && row < chosen_.height() ? Qt::darkBlue
                                                                                    : Qt::white);
    }

    void mouseMoveEvent(QMouseEvent* event) override { chooseAt(event->pos()); }

    void mousePressEvent(QMouseEvent* event) override {
        // A press outside the popup or with another button closes it without a choice.
        if (context_ && event->button() == Qt::LeftButton && rect().contains(event->pos())) {
            chooseAt(event->pos());
            onChosen_(chosen_);
        }
        close();
    }

    QPointer<QObject> context_;
    std::function<void(QSize)> onChosen_;
    QSize chosen_;
};

} // namespace

Task<QSize> askSpreadSize(Activity& activity, QSize size) {
    // The fields write into this copy, so that size is still at hand after a cancel.
    QSize asked = size;
    ParameterWindow window{activity,
                           {.procedure = "PreviewSelectPages",
                            .title = "Número de páginas a mostrar",
                            .isProcedure = false,
                            .offersHelp = false},
                           {"OK", "dialog-ok-apply"},
                           faces::cancel};
    window.spin("horizontal", asked.rwidth(), {1, largestSpread.width()})
        .tip("Seleciona de 1 até 14 páginas");
    window.spin("Vertical", asked.rheight(), {1, largestSpread.height()}).tip("Seleciona de 1 até 6 páginas");
    co_return co_await window.accepted() ? asked : size;
}

void pointAtSpreadSize(QWidget& button, QObject& context, std::function<void(QSize)> onChosen) {
    auto* field = new CellField{button, context, std::move(onChosen)};
    field->move(button.mapToGlobal(button.rect().bottomLeft()));
    field->show();
}

} // namespace varenso
