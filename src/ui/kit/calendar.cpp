/*
 * Lets the user pick a day from a month grid, with spin boxes and keys to move about. date_ is the
 * one state that counts: each action changes only it, and the refresh handler derives the grid,
 * the title and both spin boxes from it. Moves by key or typing pass through goTo, which keeps the
 * day within the years allowed. Clicking a day or pressing Enter finishes with date_, while a
 * close request first puts the opening day back.
 */
#include "ui/kit/calendar.h"

#include "base/clock.h"
#include "base/words.h"
#include "ui/kit/message_window.h"
#include "ui/kit/window.h"

#include <QSpinBox>

namespace varenso {
namespace {

constexpr int firstYear = 1801;
constexpr int lastYear = 9999;
constexpr std::array weekdays{"2º", "3º", "4º", "5º", "6º", "Sá", "Do"};
constexpr int daysInAWeek = weekdays.size();
/// Enough for 31 days that begin on a Sunday.
constexpr int dayCells = 37;

QString titleOf(Month month) {
    return monthName(month.month()) + (month.month() == 9 ? "  " : " ") + QString::number(month.year());
}

/// The days of a month under their weekdays, Monday first.
class MonthGrid : public QWidget {
public:
    explicit MonthGrid(const std::function<void(Date)>& onClick, const QObject& receiver) {
        setFocusPolicy(Qt::StrongFocus);
        auto* grid = new QGridLayout{this};
        grid->setContentsMargins({});
        grid->setSpacing(1);
        for (int column = 0; column < daysInAWeek; ++column) {
            auto* heading = new QLabel{weekdays[column]};
            heading->setForegroundRole(QPalette::PlaceholderText);
            grid->addWidget(heading, 0, column, Qt::AlignCenter);
        }
        for (int index = 0; index < dayCells; ++index) {
            QPushButton* cell = cells_[index] = newCell();
            // Row 0 holds the headings, so index 9 lands in row 2, column 2.
            grid->addWidget(cell, 1 + index / daysInAWeek, index % daysInAWeek);
            // The handler reads inFirstCell_ at the moment of the click, so a change of month
            // needs no new connections.
            connect(cell, &QPushButton::clicked, &receiver,
                    [this, index, onClick] { onClick(inFirstCell_ + index); });
        }
    }

    void showDate(Date chosen) {
        const Range<Date> days = Month{chosen}.days();
        // Goes back to the Monday on or before the first of the month. When that is a Wednesday,
        // weekday 3, (3 + 6) % 7 is 2 and the 1st stands in cell 2; a Sunday gives 6, the
        // farthest.
        inFirstCell_ = days.first - (days.first.weekday() + daysInAWeek - 1) % daysInAWeek;
        for (int index = 0; index < dayCells; ++index) {
            const Date day = inFirstCell_ + index;
            QPushButton& cell = *cells_[index];
            cell.setVisible(day >= days.first && day <= days.last);
            cell.setText(QString::number(day.day()));
            mark(cell, day == chosen);
        }
    }

private:
    QPushButton* newCell() {
        auto* cell = new QPushButton{this};
        // The cells never take the focus, so a click does not draw it away from the grid.
        cell->setFocusPolicy(Qt::NoFocus);
        cell->setCursor(Qt::PointingHandCursor);
        cell->setFixedSize(2 * fontMetrics().height() + 4, fontMetrics().height() + 12);
        QSizePolicy policy;
        // Without this the layout would close up over the hidden cells, and days would leave their
        // weekday columns.
        policy.setRetainSizeWhenHidden(true);
        cell->setSizePolicy(policy);
        return cell;
    }

    static void mark(QPushButton& cell, bool chosen) {
        // Starting from a default font and palette clears the mark of a day chosen earlier.
        QFont font;
        font.setBold(chosen);
        QPalette colours;
        if (chosen)
            colours.setColor(QPalette::ButtonText, Qt::blue);
        cell.setFont(font);
        cell.setPalette(colours);
        cell.setFlat(!chosen);
    }

    std::array<QPushButton*, dayCells> cells_{};
    Date inFirstCell_;
};

class Calendar : public Window {
public:
    Calendar(Activity& activity, Date date, QWidget* anchor)
        : Window{activity, {.procedure = "PickDate", .isProcedure = false, .anchor = anchor}}, date_{date} {
        const auto [days, side] = columns(0, 0);
        grid_ = &days.add(new MonthGrid{[this](Date day) { post([this, day] { choose(day); }); }, context()});
        addSide(side);
        addKeys();

        onCloseRequest([this, date] { date_ = date; });
        // A right click brings up no menu here; its signal is used to close the calendar.
        widget().setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(&widget(), &QWidget::customContextMenuRequested, &context(),
                         [this] { requestClose(); });
        onOpen([this] { grid_->setFocus(); });
        onRefresh([this] {
            month_ = date_.month();
            year_ = date_.year();
            grid_->showDate(date_);
            setTitle(titleOf(Month{date_}));
        });
    }

    Date date() const { return date_; }

private:
    void addSide(Panel& side) {
        const auto addSpin = [&](const char* prompt, int& number, const char* tip) {
            // Month and year share this range, so the month can be stepped to 0 or 13, which
            // showTypedMonth carries into the neighbouring year.
            Control& spin =
                side.spin(prompt, number, {0, lastYear}).tip(tip).onEdit([this] { return showTypedMonth(); });
            // Or the "2" of "2025" would already be a year.
            static_cast<QSpinBox&>(spin.widget()).setKeyboardTracking(false);
        };
        addSpin("Mês", month_, "Muda o mês");
        addSpin("Ano", year_, "Muda o ano");
        side.button({{}, "go-jump-today", "Dia Atual"}, [this] { date_ = today(); }).skipped();
    }

    // Left and right move by a day, up and down by a month, and the page keys by a year. Moves by
    // month land on the first day of the month reached. date_ is read when the key is pressed, so
    // repeated presses add up.
    void addKeys() {
        const auto byDays = [this](Qt::Key key, int days) {
            shortcut(key, [this, days] { return goTo(date_ + days); });
        };
        const auto byMonths = [this](Qt::Key key, int months) {
            shortcut(key, [this, months] { return goTo(Month{date_} + months); });
        };
        byDays(Qt::Key_Left, -1);
        byDays(Qt::Key_Right, 1);
        byMonths(Qt::Key_Up, -1);
        byMonths(Qt::Key_Down, 1);
        byMonths(Qt::Key_PageUp, -12);
        byMonths(Qt::Key_PageDown, 12);
        onKey(Qt::Key_Return, [this] { takeEnter(); });
    }

    /// Enter ends the typing of a month or year, and only otherwise chooses the day.
    void takeEnter() {
        // Without keyboard tracking, value() lags behind the text until typing ends. With 2025
        // typed over 2024 the two differ, so this Enter only commits the year; the next one finds
        // them equal and finishes.
        auto* spin = qobject_cast<QSpinBox*>(widget().focusWidget());
        if (spin && spin->cleanText().toInt() != spin->value())
            spin->interpretText();
        else
            perform([this] { finish(); });
    }

    /// A month past either end of the year is the nearest month of the neighbouring year.
    Task<> showTypedMonth() {
        // Counts months from January: 5 gives 4, which is May; 0 gives -1, December of the year
        // before; 13 or more gives 12, January of the year after.
        const int months = std::clamp(month_, 0, 13) - 1;
        return goTo(year_ < firstYear ? Month{} : Month{1, year_} + months);
    }

    Task<> goTo(Month month) { return goTo(month.year() < firstYear ? Date{} : month.firstDay()); }

    Task<> goTo(Date day) {
        // Past the last year date_ stays as it was, and the next refresh sets the spin boxes back
        // to it.
        if (day.year() > lastYear)
            co_return;
        // An earlier day is raised to 1 January 1801. The difference that this leaves between
        // date_ and day is what brings up the message.
        date_ = std::max(day, Date{1, 1, firstYear});
        if (date_ != day) {
            QApplication::beep();
            co_await tell(activity(), "You can not use the calendar for|dates before the year 1801",
                          "Ilegal date", Icon::Information);
        }
    }

    void choose(Date day) {
        date_ = day;
        finish();
    }

    MonthGrid* grid_;
    Date date_;
    int month_ = 0;
    int year_ = 0;
};

} // namespace

Task<Date> PickDate(Activity& activity, Date date, QWidget* anchor) {
    Calendar calendar{activity, date.toQDate().isValid() ? date : today(), anchor};
    co_await calendar.run();
    co_return calendar.date();
}

} // namespace varenso
