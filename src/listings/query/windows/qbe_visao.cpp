/*
 * Shows the result of a query in a scrolling list, with the total lines on top and the records
 * under them. QbeVisao reads the first records in a visible process, then hands its QueryWalk and
 * QueryLines to ViewWindow, which reads on with that same walk while the user works. New rows
 * reach the list through LinesModel::add, and LinesModel::complete follows once the walk is over.
 * A query with a search column gets an entry that finds as one types, and one without gets
 * navigation buttons.
 */
#include "listings/query/windows/qbe_visao.h"

#include "listings/query/rules/query_lines.h"
#include "ui/kit/process.h"
#include "ui/kit/window.h"
#include "ui/look/window_theme.h"

#include <QHeaderView>
#include <QScopeGuard>
#include <QTableView>

namespace varenso {
namespace {

/// The window opens once it has this many records.
constexpr int firstRecords = 100;
/// It answers the user between stretches of this many rows of the table.
constexpr int stretch = 5000;

Qt::Alignment alignmentOf(const ResultColumn& column) {
    const bool atRight = column.justify == "R" || column.justify == "D";
    return (atRight                 ? Qt::AlignRight
            : column.justify == "C" ? Qt::AlignHCenter
                                    : Qt::AlignLeft) |
           Qt::AlignVCenter;
}

// A negative setting means that no colour was chosen: the empty QVariant leaves the cell to the
// view's palette.
QVariant colourIfSet(int setting) {
    return setting < 0 ? QVariant{} : storedColour(setting);
}

/// The labels of the lines are the vertical header, which stays in place when the list scrolls sideways.
class LinesModel : public QAbstractTableModel {
public:
    LinesModel(QObject* parent, QueryLines lines, QbeSetup::View look)
        : QAbstractTableModel{parent}, lines_{std::move(lines)}, look_{look} {}

    const QueryLines& lines() const { return lines_; }

    // Qt wants the new range announced before lines_ grows, and the range must match the growth.
    // With 2 total lines and 100 records, 50 more rows are announced as 102 to 151. Without rows
    // the range would end before it begins, hence the early return.
    void add(const std::vector<AnyRow>& rows) {
        if (rows.empty())
            return;
        beginInsertRows({}, rowCount({}), rowCount({}) + static_cast<int>(rows.size()) - 1);
        lines_.add(rows);
        endInsertRows();
    }

    // No insertion is announced here, so lines_.complete() may change the text of lines but not
    // their number.
    void complete() {
        lines_.complete();
        Q_EMIT dataChanged(index(0, 0), index(lines_.totalLines(), columnCount({}) - 1));
    }

    int rowCount(const QModelIndex&) const override { return lines_.totalLines() + lines_.records(); }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(lines_.columns().size()); }

    QVariant data(const QModelIndex& cell, int role) const override {
        const bool searched = cell.column() == lines_.searchColumn();
        QFont bold;
        bold.setBold(true);
        switch (role) {
        case Qt::DisplayRole: return lines_.text(cell.row(), cell.column());
        case Qt::TextAlignmentRole: return alignmentOf(lines_.columns()[cell.column()]).toInt();
        case Qt::BackgroundRole:
            return colourIfSet(
                look_.colours.at(searched ? QbeSetup::SearchBackground : QbeSetup::Background));
        case Qt::ForegroundRole:
            return colourIfSet(look_.colours.at(searched ? QbeSetup::SearchText : QbeSetup::Text));
        case Qt::FontRole: return cell.row() < lines_.totalLines() ? bold : QVariant{};
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Vertical)
            return role == Qt::DisplayRole ? lines_.label(section) : QVariant{};
        if (role == Qt::TextAlignmentRole)
            return alignmentOf(lines_.columns()[section]).toInt();
        return role == Qt::DisplayRole ? lines_.columns()[section].header : QVariant{};
    }

private:
    QueryLines lines_;
    QbeSetup::View look_;
};

class LinesView : public QTableView {
public:
    explicit LinesView(const QbeSetup::View& look) {
        // The metrics are taken before the style sheet sets the font size, so widths and heights
        // are measured in the font that the view starts with. columnWidth counts quarters of a "0"
        // and lineHeight eighths of the font's height: with a "0" of 8 pixels, a columnWidth of 40
        // gives 80 pixels.
        const QFontMetrics metrics = fontMetrics();
        setStyleSheet(QString{"QTableView { font-size: %1pt }"}.arg(std::max(look.fontSize, 1)));
        setSelectionBehavior(SelectRows);
        setSelectionMode(SingleSelection);
        setHorizontalScrollMode(ScrollPerPixel);
        setTabKeyNavigation(false);
        setWordWrap(false);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setSectionsClickable(false);
        horizontalHeader()->setDefaultSectionSize(look.columnWidth * metrics.horizontalAdvance(u'0') / 4);

        const QString grey = "background: #808080; color: white; border: none; padding: 0 4px";
        QHeaderView& labels = *verticalHeader();
        labels.setHighlightSections(false);
        labels.setSectionResizeMode(QHeaderView::Fixed);
        // The style's own minimum could be taller than a small lineHeight asks for, so the floor
        // is lowered to one pixel.
        labels.setMinimumSectionSize(1);
        labels.setDefaultSectionSize(look.lineHeight * metrics.height() / 8);
        labels.setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels.setFixedWidth(widthFor("@n7", metrics));
        labels.setStyleSheet("QHeaderView::section { " + grey + " }");

        auto* title = new QLabel{"REG#"};
        title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        title->setStyleSheet(grey);
        // QTableView has no setting for a text in its corner, but the corner is a button that it
        // creates as its child. The search for it counts on no other button being in the view yet.
        auto* corner = new QHBoxLayout{findChild<QAbstractButton*>()};
        corner->setContentsMargins({});
        corner->addWidget(title);
    }

    // The width is that of labels and columns plus 24 pixels, kept from 560 to 1040: 60 + 700 + 24
    // gives 784.
    QSize sizeHint() const override {
        return {std::clamp(verticalHeader()->width() + horizontalHeader()->length() + 24, 560, 1040), 400};
    }
};

// The walk is held by reference and must outlive the window. The model is a child of list_, so
// list_ has to be initialised before model_.
class ViewWindow : public Window {
public:
    ViewWindow(Activity& activity, const QueryRun& run, QueryWalk& walk, QueryLines lines,
               QbeSetup::View look)
        : Window{activity,
                 {.procedure = "RelatoriosRapidos:QBEView",
                  .title = " Visão QBE [" + run.table().label() + "]",
                  .kind = WindowKind::Viewer,
                  .isProcedure = false,
                  .offersHelp = false}},
          walk_{walk},
          list_{&add(new LinesView{look}, 1)},
          model_{new LinesModel{list_, std::move(lines), look}} {
        list_->setModel(model_);
        auto [foot, end] = columns(1, 0);
        foot.display("Registros:", [this] { return model_->lines().records(); }, "@n10");
        addSearch(foot, look);
        if (!model_->lines().searchColumn())
            addNavigation(foot);
        setDefault(end.button({"OK", "dialog-ok-apply"}, [this] { finish(); }).unchecked());
        onOpen([this] {
            // A column is as wide as the options ask, but never narrower than its heading.
            QHeaderView& headings = *list_->horizontalHeader();
            for (int column = 0; column < headings.count(); ++column)
                headings.resizeSection(
                    column, std::max(headings.sectionSize(column), headings.sectionSizeHint(column)));
            // The selection is set before reading goes on. Later rows are inserted behind the
            // present ones, so it stays where it is.
            goTo(0);
            if (!model_->lines().searchColumn())
                list_->setFocus();
            readOn();
        });
    }

private:
    // The entry is shown in both cases but stays disabled without a search column. textEdited
    // fires for what the user types, not for text that the program sets.
    void addSearch(Panel& foot, const QbeSetup::View& look) {
        const std::optional<int> column = model_->lines().searchColumn();
        Entry& entry = foot.sameLine().entry("Localiza:", sought_, "@s40").width(20);
        entry.enabledWhen([column] { return column.has_value(); });
        if (!column)
            return;
        // Only an entry with a border of its own is not filled by the theme.
        const auto rule = [&](const char* property, QbeSetup::ViewColour which) {
            const QColor colour = storedColour(look.colours.at(which));
            return colour.isValid() ? property + colour.name() + u';' : QString{};
        };
        entry.edit().setStyleSheet("border: 1px solid gray; border-radius: 3px; padding: 3px;" +
                                   rule("background: ", QbeSetup::SearchBackground) +
                                   rule("color: ", QbeSetup::SearchText));
        QObject::connect(
            &entry.edit(), &QLineEdit::textEdited, &context(),
            [this, column](const QString& typed) { seek(model_->lines().columns()[*column], typed); });
        startAt(entry);
    }

    /// What is typed goes through the column's picture, so that "7" finds "000007".
    void seek(const ResultColumn& column, const QString& typed) {
        // Text that does not parse, or is not found in the column's own form, is tried again as
        // typed. If that fails too, the selection stays. The search reaches just the lines loaded
        // so far.
        const std::optional<Value> value = column.shownAs.parse(typed);
        std::optional<int> line = value ? model_->lines().find(column.textOf(*value)) : std::nullopt;
        if (!line)
            line = model_->lines().find(typed);
        if (line)
            goTo(*line);
    }

    // The buttons send key presses to the list, so they page and stop as its keys do. Home and End
    // carry Ctrl because without it they move to the first or last column of the same line.
    void addNavigation(Panel& foot) {
        const auto button = [&](const char* iconName, const char* tip, Qt::Key key,
                                Qt::KeyboardModifiers held = {}) {
            foot.sameLine()
                .button({{}, iconName, tip},
                        [=, this] {
                            QKeyEvent press{QEvent::KeyPress, key, held};
                            // sendEvent delivers at once and does not take ownership, so the event
                            // can live on the stack; postEvent would delete it later.
                            QApplication::sendEvent(list_, &press);
                        })
                .skipped();
        };
        button("go-top", "Primeiro registro", Qt::Key_Home, Qt::ControlModifier);
        button("go-up-skip", "Página anterior", Qt::Key_PageUp);
        button("go-up", "Registro anterior", Qt::Key_Up);
        button("go-down", "Próximo registro", Qt::Key_Down);
        button("go-down-skip", "Próxima página", Qt::Key_PageDown);
        button("go-bottom", "Último registro", Qt::Key_End, Qt::ControlModifier);
    }

    void goTo(int line) {
        list_->selectRow(line);
        list_->scrollTo(list_->currentIndex(), QAbstractItemView::PositionAtCenter);
    }

    /// Each stretch queues the next, behind whatever the user has asked for meanwhile.
    void readOn() {
        if (walk_.isOver())
            return model_->complete();
        post([this]() -> Task<> {
            // A list that lacks rows must not pass for the whole.
            auto closeOnFailure = qScopeGuard([this] { finish(); });
            std::vector<AnyRow> rows;
            const Job job = [&](Store& store, Progress& progress) {
                // The limit counts rows read, not rows selected, so a stretch stays short even
                // when few rows match. It may bring none, which add() accepts.
                rows = walk_.next(store, progress, {.read = stretch});
            };
            co_await runUnseen(activity(), job);
            model_->add(rows);
            // Dismissed after add(), so that an exception while reading or inserting closes the
            // window.
            closeOnFailure.dismiss();
            readOn();
        });
    }

    QueryWalk& walk_;
    LinesView* list_;
    LinesModel* model_;
    QString sought_;
};

} // namespace

Task<> QbeVisao(Activity& activity, QueryRun run) {
    const QbeSetup setup = activity.session().remembered<QbeSetup>();
    QueryWalk walk{run};
    QueryLines lines{run.grid(), setup};
    const ProcessSpec process{.text = run.table().label(), .title = "Gera Visão", .quiet = true};
    const Job readFirst = [&](Store& store, Progress& progress) {
        lines.add(walk.next(store, progress, {.selected = firstRecords}));
    };
    // An empty result opens no window, nor does a first read that was cut short. records() has to
    // be asked here, before lines is moved from.
    if (co_await runProcess(activity, process, readFirst) != Outcome::Completed || lines.records() == 0)
        co_return;
    ViewWindow window{activity, run, walk, std::move(lines), setup.view};
    co_await window.run();
}

} // namespace varenso
