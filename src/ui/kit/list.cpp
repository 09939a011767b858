/*
 * Shows a database table through a window of rows: just the rows that fit on screen are held in
 * page_, and each movement reads the neighbouring ones from the current order's Selection. The
 * view turns mouse, wheel and keys into requests that mostly go through queue(), and these reach
 * move, scroll, seek or reload. Whatever reads rows ends in showPage, which swaps page_, hands the
 * finished texts to the model and calls highlight. That one sets line_, places the thumb and runs
 * the selection handlers, through which follower lists are read in turn. Columns and orders have
 * to be added before open(), which restores the saved layout and reads the first page; close()
 * stores the layout again.
 */
#include "ui/kit/list.h"

#include "base/collation.h"
#include "base/ini_file.h"
#include "ui/help/help_tips.h"
#include "ui/kit/message_window.h"
#include "ui/kit/thumb_steps.h"
#include "ui/look/window_theme.h"
#include "ui/memory/entry_history.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTableView>

namespace varenso {
namespace {

// The thumb's range runs from 0 to this. Both ends are kept for the true first and last row; every
// position between them stands for a value in thumbSteps_.
constexpr int thumbEnd = 100;
constexpr int longestFinderText = 30;
/// A text column starts no wider than this many characters, and takes its share of the room to spare.
constexpr int widestColumn = 30;

const std::pair<Qt::Key, RowList::Move> navigationKeys[] = {
    {Qt::Key_Home, RowList::Move::First},        {Qt::Key_PageUp, RowList::Move::PreviousPage},
    {Qt::Key_Up, RowList::Move::Previous},       {Qt::Key_Down, RowList::Move::Next},
    {Qt::Key_PageDown, RowList::Move::NextPage}, {Qt::Key_End, RowList::Move::Last},
};

// Both values must be of the same kind: when the first is text, std::get throws if the second is
// not. Text is compared by collation, everything else as decimals.
bool isBefore(const Value& a, const Value& b) {
    const auto* text = std::get_if<QString>(&a);
    return text ? collate(*text, std::get<QString>(b)) < 0 : toDecimal(a) < toDecimal(b);
}

/// What some typed characters stand for in a field.
Value soughtValue(const Field& field, const QString& typed) {
    // For a field that is not text, characters that form no whole number count as 0, because that
    // is what toInt returns on failure. The blank value supplies the type to convert to.
    return field.type.isText() ? Value{typed} : convertedLike(typed.toInt(), field.blank());
}

/// Whether the widget has its own use for a navigation key.
bool usesKey(const QWidget* widget, Qt::Key key) {
    // A line edit keeps Up and Down only while its completing property is set, and Home and End
    // only while it holds text. Page Up and Page Down in a line edit are therefore left to the
    // list.
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        const bool steps = (key == Qt::Key_Up || key == Qt::Key_Down) &&
                           edit->property(EntryHistory::completingProperty).toBool();
        return steps || ((key == Qt::Key_Home || key == Qt::Key_End) && !edit->text().isEmpty());
    }
    // The list's own view is a scroll area too, so with the focus there the window-wide keys stand
    // back and View::keyPressEvent handles them. Otherwise one key press would have two takers.
    return qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QRadioButton*>(widget);
}

} // namespace

/// The page as texts, worked out when it is read, so that painting never touches the store.
class RowList::Model : public QAbstractTableModel {
public:
    struct Cell {
        QString text;
        CellStyle style;
    };
    struct Heading {
        QString title;
        Qt::Alignment alignment;
        Qt::Alignment titleAlignment;
        bool striped = true;
        QColor background;
    };

    using QAbstractTableModel::QAbstractTableModel;

    void addHeading(Heading heading) {
        // Qt wants the place of the new column announced before the container grows; the old
        // column count is both the first and the last index inserted.
        beginInsertColumns({}, columnCount({}), columnCount({}));
        headings_.push_back(std::move(heading));
        endInsertColumns();
    }

    static std::vector<Cell> cellsOf(const Row& row, const std::vector<ColumnSpec>& columns) {
        std::vector<Cell> cells;
        for (const ColumnSpec& column : columns) {
            const Value value = column.value(row);
            // A blank value in a pattern picture is shown as an empty cell, so that the fixed
            // characters of the pattern do not stand there alone.
            const bool bare = column.picture.kind() == Picture::Kind::Pattern && isBlank(value);
            cells.push_back({bare ? QString{} : column.picture.show(value),
                             column.style ? column.style(row) : CellStyle{}});
        }
        return cells;
    }

    Heading& lastHeading() { return headings_.back(); }

    void setLine(int line, std::vector<Cell> cells) {
        lines_.at(line) = std::move(cells);
        Q_EMIT dataChanged(index(line, 0), index(line, columnCount({}) - 1));
    }

    // Replaces the whole page. Rows are removed and inserted with the matching Qt notifications,
    // and an empty page stops after the removal, since beginInsertRows cannot announce a range
    // that ends at -1.
    void setLines(std::vector<std::vector<Cell>> lines) {
        // Not a reset, which would forget the widths of the columns.
        removeAll();
        if (!lines.empty()) {
            beginInsertRows({}, 0, static_cast<int>(lines.size()) - 1);
            lines_ = std::move(lines);
            endInsertRows();
        }
    }

    int rowCount(const QModelIndex&) const override { return static_cast<int>(lines_.size()); }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(headings_.size()); }

    QVariant data(const QModelIndex& index, int role) const override {
        const Cell& cell = lines_[index.row()][index.column()];
        const Heading& heading = headings_[index.column()];
        const bool striped = heading.striped && index.row() % 2 == 0;
        // The cell's own background wins over the column's, and either wins over the stripe. If
        // none of them is valid, no colour is returned and Qt paints its usual background.
        const QColor own = cell.style.background.isValid() ? cell.style.background : heading.background;
        const QColor background = own.isValid() || !striped ? own : rowColour;
        // A palette with light text would be hard to read on a coloured cell, so such a cell gets
        // black text unless its style names a text colour.
        const bool hidesLightText = background.isValid() && QPalette{}.text().color().lightness() > 127;
        const auto ifValid = [](const QColor& colour) {
            return colour.isValid() ? QVariant{colour} : QVariant{};
        };
        QFont bold;
        bold.setBold(true);
        switch (role) {
        case Qt::DisplayRole: return cell.text;
        case Qt::TextAlignmentRole: return heading.alignment.toInt();
        case Qt::BackgroundRole: return ifValid(background);
        case Qt::ForegroundRole:
            return ifValid(cell.style.text.isValid() || !hidesLightText ? cell.style.text : Qt::black);
        case Qt::FontRole: return cell.style.bold ? bold : QVariant{};
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return headings_[section].title;
        if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
            return headings_[section].titleAlignment.toInt();
        return {};
    }

    QColor rowColour;

private:
    void removeAll() {
        if (lines_.empty())
            return;
        // The range is announced while lines_ is still full, because rowCount reads its size.
        beginRemoveRows({}, 0, rowCount({}) - 1);
        lines_.clear();
        endRemoveRows();
    }

    std::vector<Heading> headings_;
    std::vector<std::vector<Cell>> lines_;
};

/// Columns side by side whose titles begin with the same line show that line once, across them, over the
/// lines of each: "Código\nda" beside "Código\nConta".
class SharedTitles : public QHeaderView {
public:
    SharedTitles() : QHeaderView{Qt::Horizontal} {}

protected:
    // Finds the run of neighbours around this section that share its first title line, then paints
    // the section's own lower part and its slice of the shared line. Qt paints sections one at a
    // time, possibly just one of them, so each call works out the whole group again.
    void paintSection(QPainter* painter, const QRect& rect, int logical) const override {
        const int place = visualIndex(logical);
        int first = place, last = place;
        while (first > 0 && sharesWith(place, first - 1))
            --first;
        while (last < count() - 1 && sharesWith(place, last + 1))
            ++last;
        if (first == last)
            return QHeaderView::paintSection(painter, rect, logical);

        const QStringList lines = titleAt(place).split(u'\n');
        const QString rest = lines.mid(1).join(u'\n').trimmed();
        // With "Código\nConta" in a header 40 pixels high there are two lines, so the shared part
        // takes the upper 20. A title with nothing after its line break gives the shared line the
        // full height.
        const int shared = rest.isEmpty() ? rect.height() : rect.height() / static_cast<int>(lines.size());
        const int left = sectionViewportPosition(logicalIndex(first));
        const int right = sectionViewportPosition(logicalIndex(last)) + sectionSize(logicalIndex(last));
        const QRect across{left, rect.top(), right - left, shared};

        QStyleOptionHeader option;
        initStyleOptionForIndex(&option, logical);
        option.rect = rect;
        option.text.clear();
        style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
        if (!rest.isEmpty()) {
            option.rect = rect.adjusted(0, shared, 0, 0);
            option.text = rest;
            style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, this);
        }
        // The shared line is drawn as one section across the group, of which each paints its own part.
        painter->save();
        // The shared heading is laid out across the whole group, so without the clip each section
        // would paint over its neighbours. Clipped, the slices join into one heading with its text
        // centred over the group.
        painter->setClipRect(rect, Qt::IntersectClip);
        option.rect = across;
        option.position = QStyleOptionHeader::Middle;
        option.text.clear();
        style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
        option.text = lines.first();
        option.textAlignment = Qt::AlignCenter;
        style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, this);
        painter->restore();
    }

private:
    QString titleAt(int place) const {
        return model()->headerData(logicalIndex(place), orientation(), Qt::DisplayRole).toString();
    }

    // Both titles need a line break: two single-line titles that happen to be equal stay separate.
    // A hidden section ends the run.
    bool sharesWith(int place, int other) const {
        const QString mine = titleAt(place), theirs = titleAt(other);
        return !isSectionHidden(logicalIndex(other)) && mine.contains(u'\n') && theirs.contains(u'\n') &&
               mine.section(u'\n', 0, 0) == theirs.section(u'\n', 0, 0);
    }
};

/// Shows the page, and turns the mouse and keys into requests to the list.
class RowList::View : public QTableView {
public:
    explicit View(RowList& list) : list_{list}, alive_{&list.window().context()} {
        setHorizontalHeader(new SharedTitles);
        setSelectionBehavior(SelectRows);
        setSelectionMode(SingleSelection);
        setEditTriggers(NoEditTriggers);
        setTabKeyNavigation(false);
        setAutoScroll(false);
        setWordWrap(false);
        // The built-in bar would only know the rows of the page. The list's own thumb_ stands
        // beside the view and covers the whole table.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollMode(ScrollPerPixel);
        verticalHeader()->hide();
        verticalHeader()->setMinimumSectionSize(1);
        verticalHeader()->setDefaultSectionSize(list.window().widget().fontMetrics().height() + 6);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setSectionsClickable(false);
        horizontalHeader()->setSectionsMovable(true);
        horizontalHeader()->setStretchLastSection(true);
        horizontalHeader()->setMinimumSectionSize(16);
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
            // fitColumns and restoreLayout resize sections as well and cause the same signal. Only
            // a resize with the pointer on the header and the left button down counts as the
            // user's, and from then on the automatic widths stop.
            sizedByUser |= horizontalHeader()->underMouse() && QApplication::mouseButtons() == Qt::LeftButton;
        });
    }

    int lineHeight() const { return verticalHeader()->defaultSectionSize(); }

    // The wanted width is the sum of the columns, but no more than the set number of characters;
    // the height is that of the set number of lines plus the header and frame.
    QSize sizeHint() const override {
        const int width = std::accumulate(widths.begin(), widths.end(), 2 * frameWidth());
        return {std::min(width, characters * fontMetrics().horizontalAdvance(u'0')), heightFor(lines)};
    }
    QSize minimumSizeHint() const override { return {120, heightFor(std::min(lines, 2))}; }

    /// Text columns share the room to spare, or give some up, until the user sizes one.
    void fitColumns() {
        if (sizedByUser)
            return;
        // Spare room is negative when the columns want more than there is. With widths 60, 100 and
        // 300, the last two elastic, a viewport of 540 leaves 80 to spare: they get 20 and 60
        // more, giving 120 and 360. The first column stays at 60.
        const int spare = viewport()->width() - std::accumulate(widths.begin(), widths.end(), 0);
        int elasticWidth = 0;
        for (std::size_t i = 0; i < widths.size(); ++i)
            elasticWidth += elastic[i] ? widths[i] : 0;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            // Rounding down, also for negative shares, keeps the sum from exceeding the viewport
            // by a few pixels. elasticWidth is not zero here, since an elastic column has added
            // its own width to it.
            const int share =
                elastic[i] ? static_cast<int>(std::floor(1.0 * spare * widths[i] / elasticWidth)) : 0;
            const int column = static_cast<int>(i);
            const int heading = std::min(horizontalHeader()->sectionSizeHint(column), widths[i]);
            // However narrow the window, a column keeps at least half its wanted width, and its
            // heading stays whole as far as the wanted width allows. Beyond that the view scrolls
            // sideways.
            setColumnWidth(column, std::max({widths[i] + share, widths[i] / 2, heading}));
        }
    }

    // Wanted widths in pixels before any sharing, by logical column. addColumn extends this and
    // `elastic` together, and the two must stay equally long.
    std::vector<int> widths;
    std::vector<bool> elastic;
    int lines = 12;
    int characters = 110;
    bool sizedByUser = false;

private:
    int heightFor(int count) const {
        return horizontalHeader()->sizeHint().height() + count * lineHeight() + 2 * frameWidth();
    }

    void resizeEvent(QResizeEvent* event) override {
        QTableView::resizeEvent(event);
        fitColumns();
        // Compares with the size for which the page was last read, so that a resize that changes
        // only the width, or less than a line of height, reads nothing. During the first layout,
        // before open(), there is no page to renew.
        if (alive_ && list_.opened_ && list_.pageSize() != list_.loadedSize_ &&
            !list_.window().isEditingRow())
            list_.queue([&list = list_] { list.reload(); });
    }

    // The base class is not called, here or in the two handlers below, so Qt never moves the
    // selection itself. It would then part from line_, on which currentRow and the handlers rely.
    void mousePressEvent(QMouseEvent* event) override {
        if (const int line = rowAt(event->position().toPoint().y()); alive_ && line >= 0)
            list_.queue([&list = list_, line] { list.highlight(line); });
    }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        const QModelIndex cell = indexAt(event->position().toPoint());
        if (alive_ && list_.activated_ && cell.isValid()) {
            // The column is stored before the handler runs, so that the handler can ask which one
            // was hit. It is the logical index, which stays the same when the user drags columns
            // into another order.
            list_.doubleClickedColumn_ = cell.column();
            list_.activated_();
        }
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        if (alive_)
            list_.queue([&list = list_, position = event->globalPos()] { list.showMenu(position); });
    }

    void wheelEvent(QWheelEvent* event) override {
        constexpr int anglePerLine = 40;
        // A usual wheel notch is 120 units and so moves three rows; turning away from the user is
        // positive and moves up. Small touchpad steps add up: two of 25 give -25, which moves
        // nothing, then -50, which moves one row up and leaves -10 for the next event.
        wheelAngle_ -= event->angleDelta().y();
        if (const int rows = wheelAngle_ / anglePerLine; alive_ && rows != 0)
            list_.queue([&list = list_, rows] { list.scroll(rows); });
        else if (event->angleDelta().y() == 0)
            QTableView::wheelEvent(event);
        wheelAngle_ %= anglePerLine;
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (!alive_)
            return;
        for (const auto& [key, move] : navigationKeys)
            if (event->key() == key)
                return list_.queue([&list = list_, move] { list.move(move); });
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
            return horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Left
                                                            ? QScrollBar::SliderSingleStepSub
                                                            : QScrollBar::SliderSingleStepAdd);
        // Has to come before the test for printable text, which a backspace would fail.
        if (event->key() == Qt::Key_Backspace)
            return list_.typed("\b");
        if (!event->text().isEmpty() && event->text().front().isPrint())
            return list_.typed(event->text());
        // Keys the list has no use for, such as Return, go on to the parent widgets.
        event->ignore();
    }

    // Must not be touched unless alive_ is set.
    RowList& list_;
    /// The widget outlives its list by a moment.
    QPointer<QObject> alive_;
    int wheelAngle_ = 0;
};

RowList::RowList(Window& window, QString name)
    : Control{window, new QWidget},
      orderTabs_{new QTabBar},
      view_{new View{*this}},
      model_{new Model{view_}},
      thumb_{new QScrollBar} {
    // The added first character is cut off again with mid(1) where the name serves as a preference
    // key, in restoreLayout and close.
    named(u'?' + name);
    view_->setModel(model_);
    widget().setFocusProxy(view_);
    widget().setFocusPolicy(Qt::StrongFocus);
    orderTabs_->setFocusPolicy(Qt::NoFocus);
    orderTabs_->setExpanding(false);
    orderTabs_->setDrawBase(false);
    orderTabs_->setUsesScrollButtons(false);
    orderTabs_->hide();
    thumb_->setRange(0, thumbEnd);

    auto* finders = new QWidget;
    finderPanel_ = std::make_unique<Panel>(window, *finders);
    auto* grid = new QGridLayout{&widget()};
    grid->setContentsMargins({});
    grid->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->addWidget(orderTabs_, 0, Qt::AlignBottom);
    top->addStretch(1);
    top->addWidget(finders);
    grid->addLayout(top, 0, 0, 1, 2);
    grid->addWidget(view_, 1, 0);
    grid->addWidget(thumb_, 1, 1);
    grid->setRowStretch(1, 1);

    // Qt sends this signal after moving sliderPosition but before the value follows. The position
    // is copied at once, because the request runs later, when the thumb may already stand
    // elsewhere.
    QObject::connect(thumb_, &QScrollBar::actionTriggered, &window.context(), [this](int action) {
        const auto request = [this](Move how) { queue([this, how] { move(how); }); };
        switch (action) {
        case QScrollBar::SliderSingleStepAdd: return request(Move::Next);
        case QScrollBar::SliderSingleStepSub: return request(Move::Previous);
        case QScrollBar::SliderPageStepAdd: return request(Move::NextPage);
        case QScrollBar::SliderPageStepSub: return request(Move::PreviousPage);
        default: return queue([this, position = thumb_->sliderPosition()] { thumbDropped(position); });
        }
    });
    window.onKey(
        Qt::CTRL | Qt::Key_Return, [this] { activated_(); },
        [this] { return activated_ && view_->hasFocus(); });
}

RowList::~RowList() = default;

QTableView& RowList::view() const {
    return *view_;
}

// Works out the column's wanted width, whether it stretches, and its alignment. Text is set left,
// numbers with decimals right, and the rest centred, including texts of up to three characters.
// The setters for a single column act on the one added last, so they must follow its addColumn.
void RowList::addColumn(ColumnSpec column) {
    const QFontMetrics metrics = window().widget().fontMetrics();
    const Picture& picture = column.picture;
    const bool isText = picture.kind() == Picture::Kind::Text;
    const bool isFlag = isText && picture.width() <= 3;
    const bool isAmount = picture.kind() == Picture::Kind::Number && picture.places() > 0;
    const int content = widthFor(
        isText && picture.width() > widestColumn ? Picture{QString{"@s%1"}.arg(widestColumn)} : picture,
        metrics);
    // The width fits the wider of content and title, with 18 pixels of room around the title. A
    // title of several lines counts by its longest line.
    view_->widths.push_back(std::max(content, metrics.size(0, column.title).width() + 18));
    view_->elastic.push_back(isText && picture.width() >= 15);
    const Qt::Alignment alignment = (isText && !isFlag ? Qt::AlignLeft
                                     : isAmount        ? Qt::AlignRight
                                                       : Qt::AlignHCenter) |
                                    Qt::AlignVCenter;
    model_->addHeading({column.title, alignment, alignment});
    columns_.push_back(std::move(column));
}

void RowList::addOrder(const QString& title, std::function<Selection()> rows, Finder finder) {
    // Even an order without a title gets a tab, hidden or not, because the tab's index is the
    // index into orders_.
    orderTabs_->addTab(title);
    if (!title.isEmpty() && orderTabs_->isHidden()) {
        orderTabs_->setHidden(false);
        window().rememberTab(*orderTabs_, ordersName_);
    }
    // The closures below keep a reference to this element, so orders_ has to be a container that
    // leaves its elements in place when it grows.
    Order& order = orders_.emplace_back(Order{std::move(rows), finder});
    if (finder.kind != Finder::Entry)
        return;

    // The blank value fixes the type of `sought` before the binding and the usual picture make use
    // of it.
    order.sought = finder.field->blank();
    const Binding sought{[&order] { return order.sought; },
                         [&order](const Value& value) { order.sought = value; }};
    order.entry = &entryBesideOrder(finder.prompt, sought,
                                    finder.picture.isValid() ? finder.picture
                                                             : usualPicture(finder.field, order.sought));
    if (order.entry->picture().width() > 24)
        order.entry->width(24);
    if (finder.remembered)
        order.entry->remembered();
    order.entry->enabledWhen([this] { return !isEmpty(); });
    order.entry->onEdit([this, &order] {
        // The entry is cleared after each search, so its text would be gone when the window closes.
        if (order.finder.remembered)
            window().history().save();
        // std::exchange clears the entry and passes on the old value before seek begins, so the
        // entry is empty again however the search ends. A blank entry searches for nothing and
        // only gives the focus back.
        if (!isBlank(order.sought))
            seek(*order.finder.field, std::exchange(order.sought, order.finder.field->blank()));
        focus();
    });
    // Return merely moves the focus to the list; the search itself hangs on the entry's onEdit.
    window().onKey(
        Qt::Key_Return, [this] { focus(); }, [&order] { return order.entry->widget().hasFocus(); });
}

Entry& RowList::entryBesideOrder(const QString& prompt, Binding binding, Picture picture) {
    varenso::Entry& entry = finderPanel_->sameLine().entry(prompt, std::move(binding), std::move(picture));
    finderPanel_->host().setContentsMargins(12, 0, 0, 4);
    // The entry belongs to the order whose tab was added last, so this has to be called after that
    // order's addOrder and before the next one.
    entry.visibleWhen([this, index = orderTabs_->count() - 1] { return currentOrder() == index; });
    return entry;
}

// Applies to the order added last. All orders share one bar: later calls only name their field,
// and the first call alone decides the preference name and whether there are digits.
void RowList::letters(const Field& field, const QString& name) {
    orders_.back().letterField = &field;
    if (letterTabs_)
        return;
    letterTabs_ = new QTabBar;
    letterTabs_->setShape(QTabBar::RoundedSouth);
    letterTabs_->setFocusPolicy(Qt::NoFocus);
    letterTabs_->setDrawBase(false);
    letterTabs_->setUsesScrollButtons(false);
    // An ignored width keeps the row of tabs from forcing the list to be wide. Keeping the space
    // while hidden leaves the view at the same height when an order without letters is chosen;
    // otherwise the page size would change and the page be read again.
    QSizePolicy policy{QSizePolicy::Ignored, QSizePolicy::Fixed};
    policy.setRetainSizeWhenHidden(true);
    letterTabs_->setSizePolicy(policy);
    for (char digit = '0'; digit <= '9' && !field.type.isText(); ++digit)
        letterTabs_->addTab(QChar{digit});
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        letterTabs_->addTab(QChar{letter});
    static_cast<QGridLayout*>(widget().layout())->addWidget(letterTabs_, 2, 0);
    window().rememberTab(*letterTabs_, name);
    // A click counts even on the tab that is already current, so the user can return to a letter
    // after moving away. The index is -1 when the click hit no tab.
    QObject::connect(letterTabs_, &QTabBar::tabBarClicked, &window().context(), [this](int index) {
        if (const Field* field = orders_[currentOrder()].letterField; field && index >= 0)
            queue([this, field, index] { seek(*field, soughtValue(*field, letterTabs_->tabText(index))); });
    });
}

void RowList::setRowColour(QRgb bgr) {
    model_->rowColour = storedColour(bgr);
}

void RowList::setLines(int lines) {
    view_->lines = lines;
}

void RowList::setWidth(int characters) {
    view_->characters = characters;
}

void RowList::setColumnWidth(int characters) {
    const QFontMetrics metrics = window().widget().fontMetrics();
    view_->widths.back() = std::max((characters + 2) * metrics.horizontalAdvance(u'0'),
                                    metrics.size(0, columns_.back().title).width() + 18);
}

void RowList::setColumnAlignment(Qt::Alignment cells, Qt::Alignment heading) {
    Model::Heading& last = model_->lastHeading();
    last.alignment = cells | Qt::AlignVCenter;
    last.titleAlignment = (heading ? heading : cells) | Qt::AlignVCenter;
}

void RowList::setColumnUncoloured() {
    model_->lastHeading().striped = false;
}

void RowList::setColumnColour(QRgb bgr) {
    model_->lastHeading().background = storedColour(bgr);
}

void RowList::follows(RowList& master) {
    isFollower_ = true;
    // The handler runs each time the master highlights, also after its own reload. The same master
    // row again only renews this page and keeps the place; another row starts at the top. An empty
    // master counts as 0, and the initial -1 makes the first call a move to the top.
    master.onSelect([this, &master, followed = std::int64_t{-1}]() mutable {
        const std::int64_t id = master.isEmpty() ? 0 : master.currentRow()->origin.id;
        std::exchange(followed, id) == id ? reload() : move(Move::First);
    });
}

// A null button stands for a separator. Without a text the button's own caption is used.
void RowList::addToMenu(PushButton* button, const QString& text) {
    menu_.emplace_back(button, text.isEmpty() && button ? button->button().text() : text);
}

void RowList::takeNavigationKeys() {
    for (const auto& [key, how] : navigationKeys)
        window().onKey(
            key, [this, how] { queue([this, how] { move(how); }); },
            [this, key] { return !usesKey(window().widget().focusWidget(), key); });
}

void RowList::takeNavigation() {
    takeNavigationKeys();
    const std::tuple<Tool, Move, const char*> tools[] = {
        {Tool::First, Move::First, "Ir para a primeira página"},
        {Tool::PreviousPage, Move::PreviousPage, "Ir para a página anterior"},
        {Tool::Previous, Move::Previous, "Ir para o registro anterior"},
        {Tool::Next, Move::Next, "Ir para o próximo registro"},
        {Tool::NextPage, Move::NextPage, "Ir para a próxima página"},
        {Tool::Last, Move::Last, "Ir para a última página"},
    };
    for (const auto& [tool, how, tip] : tools)
        window().onTool(tool, [this, how] { queue([this, how] { move(how); }); }, tip);
    window().onTool(Tool::Find, [this] {
        varenso::Entry* entry = orders_[currentOrder()].entry;
        entry ? entry->focus() : focus();
    });
}

int RowList::currentOrder() const {
    // A tab bar without tabs reports -1, which is read as the first order.
    return std::max(orderTabs_->currentIndex(), 0);
}

void RowList::open() {
    restoreLayout();
    opened_ = true;
    // Connected only here, so a change of tab before opening reads nothing.
    QObject::connect(orderTabs_, &QTabBar::currentChanged, &window().context(), [this] {
        queue([this] {
            thumbSteps_.clear();
            typedSoFar_.clear();
            // Changing the order keeps the highlighted row and shows its surroundings in the new
            // order. The AnyRow is copied so that the row stays held while its page is being
            // replaced.
            isEmpty() ? move(Move::First) : seek(*AnyRow{page_[line_]});
        });
    });

    // The start row goes before the remembered letter. The first letter tab is no search, as it is
    // also what an untouched bar shows.
    const Field* letterField = orders_[currentOrder()].letterField;
    if (start_)
        seek(*start_);
    else if (letterField && letterTabs_->currentIndex() > 0)
        seek(*letterField, soughtValue(*letterField, letterTabs_->tabText(letterTabs_->currentIndex())));
    else if (!isFollower_ || pageSize() != loadedSize_)
        move(Move::First);
}

void RowList::revisit() {
    // Followers are left out, since their master's reload reaches them through its selection
    // handlers.
    if (!isFollower_ && !window().isEditingRow())
        queue([this] { reload(); });
}

void RowList::update() {
    if (letterTabs_)
        letterTabs_->setVisible(orders_[currentOrder()].letterField != nullptr);
}

void RowList::takeFocus() {
    view_->setFocus();
}

// The common way for reads asked for by the user interface: the read runs as an action of the
// window rather than inside the Qt event that caused it. If it fails with an Error, the window is
// finished and the error passed on.
void RowList::queue(std::function<void()> read) {
    Action action = [this, read = std::move(read)] {
        try {
            // No page may change under a row that is being edited.
            if (!window().isEditingRow())
                read();
        } catch (const Error&) {
            window().finish();
            throw;
        }
    };
    window().isEditingRow() ? window().perform(std::move(action)) : window().post(std::move(action));
}

int RowList::pageSize() const {
    // At least 1 even before the view has a height, so that a read always asks for a row and a
    // full page is never empty.
    return std::max(view_->viewport()->height() / view_->lineHeight(), 1);
}

void RowList::move(Move move) {
    typedSoFar_.clear();
    const int last = static_cast<int>(page_.size()) - 1;
    // On an empty list every move is a fresh read of the first page, which also finds rows that
    // have been added since.
    if (move == Move::First || isEmpty()) {
        thumbSteps_.clear();
        return showPage(selection().take(pageSize()), 0);
    }
    switch (move) {
    case Move::Previous: return line_ > 0 ? highlight(line_ - 1) : scroll(-1);
    // Inside the page only the highlight moves and no page is read; at its edge the page slides by
    // one row.
    case Move::Next: return line_ < last ? highlight(line_ + 1) : scroll(1);
    case Move::PreviousPage: return scroll(-pageSize());
    case Move::NextPage: return scroll(pageSize());
    default: return showLastPage();
    }
}

/// The page slides under the highlight; at either end of the table the highlight goes the rest of the way.
void RowList::scroll(int rows) {
    if (isEmpty())
        return;
    std::vector<AnyRow> page = page_;
    const std::vector<AnyRow> more = rows > 0 ? selection().after(*page.back()).take(rows)
                                              : selection().reversed().after(*page.front()).take(-rows);
    const int read = static_cast<int>(more.size());
    int line = line_ + rows;
    if (rows > 0) {
        page.insert(page.end(), more.begin(), more.end());
        const int surplus = std::max(static_cast<int>(page.size()) - pageSize(), 0);
        page.erase(page.begin(), page.begin() + surplus);
        line -= surplus;
    } else {
        // The rows were read backwards from the top of the page, hence the reversed iterators.
        // Each of them pushes the old lines down by one, which is added to the line below.
        page.insert(page.begin(), more.rbegin(), more.rend());
        page.resize(std::min<std::size_t>(page.size(), pageSize()));
        line += read;
    }
    showPage(std::move(page), line);
}

// A stored row is sought as itself. One that is not stored only lends its values for the fields of
// the order, and without an order the list begins at the top.
void RowList::seek(const Row& row) {
    const Selection all = selection();
    std::vector<Value> values;
    for (const Sort& step : all.order())
        values.push_back(step.field->get(row));
    showFrom(row.isStored() ? all.from(row) : values.empty() ? all : all.from(values));
}

void RowList::seek(const Field& field, const Value& value) {
    const Selection all = selection();
    // Only the first field of the order can serve as a starting point directly. For another field,
    // the first row in list order whose value is at least the one sought is looked up, and the
    // page starts there.
    const bool leads = !all.order().empty() && all.order().front().field == &field;
    if (leads)
        return showFrom(all.from({value}));
    const AnyRow first = all.where({field, Condition::AtLeast, value}).first();
    first ? showFrom(all.from(*first)) : showLastPage();
}

void RowList::reload() {
    thumbSteps_.clear();
    if (isEmpty())
        return move(Move::First);
    const AnyRow highlighted = page_[line_];
    // A shorter page starts later, so that the highlighted row stays on it.
    showFrom(selection().from(*page_[std::max(line_ + 1 - pageSize(), 0)]), highlighted.get());
}

/// Fills the page from `start` on, and with the rows before when it does not reach the bottom.
void RowList::showFrom(const Selection& start, const Row* highlight) {
    std::vector<AnyRow> rows = start.take(pageSize());
    if (rows.empty())
        return showLastPage();
    const auto before =
        selection().reversed().after(*rows.front()).take(pageSize() - static_cast<int>(rows.size()));
    rows.insert(rows.begin(), before.rbegin(), before.rend());

    int line = static_cast<int>(before.size());
    if (highlight) {
        const auto same =
            std::ranges::find(rows, highlight->origin.id, [](const AnyRow& row) { return row->origin.id; });
        // A highlighted row that has been deleted leaves the highlight on the line where it stood,
        // counted from the start row; highlight() brings it back onto the page if that is too far
        // down.
        line = same == rows.end() ? line + line_ : static_cast<int>(same - rows.begin());
    }
    showPage(std::move(rows), line);
}

void RowList::showLastPage() {
    std::vector<AnyRow> rows = selection().reversed().take(pageSize());
    std::ranges::reverse(rows);
    // The line is deliberately one past a full page: highlight() limits it to the last row,
    // however many there are.
    showPage(std::move(rows), pageSize());
}

void RowList::showPage(std::vector<AnyRow> rows, int line) {
    std::vector<std::vector<Model::Cell>> lines;
    for (const AnyRow& row : rows)
        lines.push_back(Model::cellsOf(*row, columns_));
    // page_ is set before the model and the highlight, because the handlers run by highlight()
    // read the current row from it. loadedSize_ records the height this page was read for, which
    // resizeEvent compares.
    page_ = std::move(rows);
    loadedSize_ = pageSize();
    model_->setLines(std::move(lines));
    highlight(line);
}

// Changes only the texts on the screen; page_ keeps its own row for that line.
void RowList::showOnLine(int line, const Row& row) {
    model_->setLine(line, Model::cellsOf(row, columns_));
}

void RowList::appendLine(AnyRow row) {
    // Leaves the bottom line free, so the new row stands below the last rows of the table and the
    // page has no more rows than fit.
    std::vector<AnyRow> rows = selection().reversed().take(pageSize() - 1);
    std::ranges::reverse(rows);
    rows.push_back(std::move(row));
    showPage(std::move(rows), pageSize());
}

void RowList::reveal(const Row& row) {
    reload();
    const auto shown = std::ranges::find(page_, row.origin.id, [](const AnyRow& r) { return r->origin.id; });
    if (shown != page_.end())
        highlight(static_cast<int>(shown - page_.begin()));
    else if (selection().contains(row))
        seek(row);
}

void RowList::highlight(int line) {
    // Accepts any number, which scroll, showFrom and showLastPage count on. An empty page gives 0,
    // so line_ alone never proves that there is a row. The handlers run all the same, so that
    // whatever depends on the list learns that it is empty.
    line_ = std::max(std::min(line, static_cast<int>(page_.size()) - 1), 0);
    if (!isEmpty())
        view_->selectionModel()->select(model_->index(line_, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    placeThumb();
    for (const auto& handler : selected_)
        handler();
}

// Depending on the order's finder, the text goes into its entry, lengthens an incremental search,
// or steps through the rows that begin with it. Space and backspace count only for the incremental
// search.
void RowList::typed(const QString& text) {
    const Order& order = orders_[currentOrder()];
    const Field* field = order.finder.field;
    if (isEmpty())
        return;
    const bool isCharacter = text != " " && text != "\b";

    if (order.entry && isCharacter) {
        order.entry->focus();
        order.entry->edit().insert(text);
    } else if (order.finder.kind == Finder::Incremental) {
        // Typing "M" and then "A" seeks "M" and then "MA"; a backspace returns to "M". Any move()
        // or a change of order starts the text afresh.
        typedSoFar_ = text == "\b" ? typedSoFar_.left(typedSoFar_.size() - 1)
                                   : (typedSoFar_ + text).left(longestFinderText);
        queue([this, field, sought = typedSoFar_] { seek(*field, soughtValue(*field, sought)); });
    } else if (order.finder.kind == Finder::Step && isCharacter) {
        // With Ana, Bia, Bruno and Caio, a "b" on Bia goes on to Bruno. The next one reaches Caio,
        // which does not fit, and so seeks the first "b" again. An unchanged id after the move
        // means that the table ended there, which also leads back to the first.
        queue([this, field, text] {
            const auto begins = [&] {
                return !isEmpty() && folded(toText(field->get(*currentRow()))).startsWith(folded(text));
            };
            const AnyRow from = begins() ? page_[line_] : nullptr;
            if (from)
                move(Move::Next);
            if (!begins() || (from && from->origin.id == currentRow()->origin.id))
                seek(*field, soughtValue(*field, text));
        });
    }
}

void RowList::showMenu(QPoint position) {
    // popup() returns at once, so the menu has to outlive this method; it deletes itself when
    // closed.
    auto* menu = new QMenu{view_};
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& [button, text] : menu_) {
        if (button)
            menu->addAction(button->button().icon(), text, &window().context(), [button] { button->press(); })
                ->setEnabled(button->isEnabled());
        else
            menu->addSeparator();
    }
    addWhatIsThis(*menu, window(), *view_);
    menu->popup(position);
}

/// The thumb stands for values, not for counted rows: those of the first field that differs between the ends.
void RowList::measureThumb() {
    const Selection all = selection();
    const AnyRow first = all.first();
    const AnyRow last = all.reversed().first();
    thumbField_ = nullptr;
    // Not empty even if no field is found. An empty vector means "not yet measured", and
    // placeThumb would otherwise read both ends again at each highlight.
    thumbSteps_ = {0};
    for (const Sort& step : all.order()) {
        // When all rows share the first field's value, the next field of the order is tried.
        // Descending fields are passed over.
        if (first && last && !step.descending && isBefore(step.field->get(*first), step.field->get(*last))) {
            thumbField_ = step.field;
            thumbSteps_ = thumbSteps(step.field->get(*first), step.field->get(*last),
                                     {.length = step.field->type.length()});
            return;
        }
    }
}

void RowList::placeThumb() {
    const bool isFull = std::ssize(page_) >= pageSize();
    thumb_->setEnabled(isFull);
    if (!isFull)
        return thumb_->setValue(0);
    // While the user holds the thumb it is not moved under the pointer.
    if (thumb_->isSliderDown())
        return;
    if (thumbSteps_.empty())
        measureThumb();

    // Looks in the table for a row before the page, so that 0 is shown only on the real first row.
    // The end is tested likewise for the last.
    if (line_ == 0 && !selection().reversed().after(*page_.front()).first()) {
        thumb_->setValue(0);
    } else if (line_ + 1 == std::ssize(page_) && !selection().after(*page_.back()).first()) {
        thumb_->setValue(thumbEnd);
    } else if (thumbField_) {
        const auto step = std::lower_bound(thumbSteps_.begin(), thumbSteps_.end(),
                                           thumbField_->get(*currentRow()), isBefore);
        // A value equal to thumbSteps_[40] puts the thumb at 41, and dropping it at 41 seeks
        // thumbSteps_[40] again, so the two methods must keep the same offset of one. The limits 1
        // and 99 leave 0 and 100 to the real ends.
        thumb_->setValue(std::clamp(static_cast<int>(step - thumbSteps_.begin()) + 1, 1, thumbEnd - 1));
    } else {
        thumb_->setValue(thumbEnd / 2);
    }
}

void RowList::thumbDropped(int position) {
    if (position <= 1)
        move(Move::First);
    else if (position >= thumbEnd)
        move(Move::Last);
    else if (thumbField_ && std::ssize(thumbSteps_) >= position)
        seek(*thumbField_, Value{thumbSteps_[position - 1]});
}

/// "column:width" in the order shown; the width is 0 while the list sizes its columns itself.
QString RowList::layoutText() const {
    // With the second column dragged to the front and sized by hand, this gives for instance
    // "1:140 0:60".
    QStringList parts;
    const QHeaderView* header = view_->horizontalHeader();
    for (int place = 0; place < header->count(); ++place) {
        const int column = header->logicalIndex(place);
        parts << QString{"%1:%2"}.arg(column).arg(view_->sizedByUser ? header->sectionSize(column) : 0);
    }
    return parts.join(u' ');
}

void RowList::restoreLayout() {
    // Titles and pictures together identify the design of the columns. The text is appended to, so
    // this may run only once in the life of a list.
    for (const ColumnSpec& column : columns_)
        designLayout_ += column.title.simplified() + column.picture.text() + u'|';
    view_->fitColumns();

    // A layout saved for other columns is dropped.
    const QString key = window().preferenceKey("ktBrowseFormat", name().mid(1));
    const QStringList parts = window().preference(key).split(u' ');
    QHeaderView* header = view_->horizontalHeader();
    if (window().preference(key + "_Default") != designLayout_ || parts.size() != header->count())
        return;
    for (int place = 0; place < parts.size(); ++place) {
        const int column = std::clamp(parts[place].section(u':', 0, 0).toInt(), 0, header->count() - 1);
        // Places are filled from the left. With each column listed once, the one wanted always
        // comes from this place or further right, so the places already filled stay as they are.
        header->moveSection(header->visualIndex(column), place);
        if (const int width = parts[place].section(u':', 1).toInt(); width > 0) {
            // Set before the section is resized, so that later calls of fitColumns leave the
            // restored widths alone. A saved 0 keeps the automatic width.
            view_->sizedByUser = true;
            header->resizeSection(column, width);
        }
    }
}

void RowList::close(IniChanges& changes) {
    const QString key = window().preferenceKey("ktBrowseFormat", name().mid(1));
    // Until open() has run, designLayout_ is empty and the header does not show the stored layout;
    // saving then would overwrite what the user has arranged. Both keys are written together,
    // since restoreLayout accepts one only with the other.
    if (opened_)
        changes.set("Preferences", key, layoutText()).set("Preferences", key + "_Default", designLayout_);
}

} // namespace varenso
