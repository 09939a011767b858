#pragma once

#include "store/store.h"
#include "ui/kit/window.h"

class QScrollBar;
class QTableView;

namespace varenso {

/// What typing on a list does.
struct Finder {
    enum Kind { None, Step, Incremental, Entry };

    /// A letter walks through the rows that begin with it.
    static Finder step(const Field& field) { return {Step, &field}; }
    /// The letters add up to the text that is sought.
    static Finder incremental(const Field& field) { return {Incremental, &field}; }
    /// The letters go to an entry above the list, whose value is sought when it is accepted.
    static Finder entry(QString prompt, const Field& field, Picture picture = {}, bool remembered = false) {
        return {Entry, &field, std::move(prompt), std::move(picture), remembered};
    }

    Kind kind = None;
    const Field* field = nullptr;
    QString prompt;
    Picture picture;
    bool remembered = false;
};

/// A list of a table's rows, for code that learns its table at run time. Others use `List`.
///
/// It holds only the page that is on screen and reads the next by key, so the table's size does not matter.
class RowList : public Control {
public:
    enum class Move { First, PreviousPage, Previous, Next, NextPage, Last };

    struct CellStyle {
        QColor text;
        QColor background;
        bool bold = false;
    };

    struct ColumnSpec {
        QString title;
        std::function<Value(const Row&)> value;
        Picture picture;
        std::function<CellStyle(const Row&)> style;
    };

    RowList(Window& window, QString name);
    ~RowList() override;

    void addColumn(ColumnSpec column);
    /// An order of the rows. With several, or with a title, each gets a tab. `rows` is asked at every read.
    void addOrder(const QString& title, std::function<Selection()> rows, Finder finder = {});
    /// The entry of the order last added, which has an entry finder.
    varenso::Entry& finderEntry() const { return *orders_.back().entry; }
    /// Any other entry in that place, shown with the order last added.
    varenso::Entry& entryBesideOrder(const QString& prompt, Binding binding, Picture picture);
    /// A strip of letters below the list, for the order last added.
    /// For a number it starts with the digits.
    void letters(const Field& field, const QString& name = "LocatorSheet");
    /// What is typed on the list, in the order last added, goes to an entry of the procedure's own.
    void typeInto(varenso::Entry& entry) { orders_.back().entry = &entry; }
    /// The name under which the chosen order is remembered, when it is not "CurrentTab".
    void nameOrders(QString name) { ordersName_ = std::move(name); }
    /// The background of every other line, 0xBBGGRR.
    void setRowColour(QRgb bgr);
    /// How many lines it has room for at first.
    void setLines(int lines);
    /// How many characters it has room for at first, at most.
    void setWidth(int characters);
    /// Makes the column last added narrower or wider than its picture.
    void setColumnWidth(int characters);
    /// Aligns the column last added otherwise than its picture would, and its heading too unless told apart.
    void setColumnAlignment(Qt::Alignment cells, Qt::Alignment heading = {});
    /// Leaves the column last added out of the stripes of the row colour.
    void setColumnUncoloured();
    /// Gives the column last added a background of its own on every line, 0xBBGGRR, in place of the stripes.
    void setColumnColour(QRgb bgr);

    /// This list is read again whenever `master` highlights another row or is itself read again.
    void follows(RowList& master);
    /// Runs after the highlight has moved or the page has been read again.
    void onSelect(std::function<void()> handler) { selected_.push_back(std::move(handler)); }
    /// What a double click and Ctrl+Enter do.
    void onActivate(std::function<void()> handler) { activated_ = std::move(handler); }
    /// Offers a button in the pop-up menu, under its own text or this one. Null is a separator.
    void addToMenu(PushButton* button, const QString& text = {});
    /// Opens on this row if it is stored, and otherwise on its values.
    void startAt(AnyRow row) { start_ = std::move(row); }

    /// The highlighted row, as it was read; null while the list is empty.
    const Row* currentRow() const { return page_.empty() ? nullptr : page_[line_].get(); }
    bool isEmpty() const { return page_.empty(); }
    int currentOrder() const;
    /// All the rows, in the current order.
    Selection selection() const { return orders_.at(currentOrder()).rows(); }

    // These read the table, so they are called from actions.
    void move(Move move);
    /// Puts a row, or the first one after its place, on the first line.
    void seek(const Row& row);
    void seek(const Field& field, const Value& value);
    /// Reads the page again, keeping the highlight on its row or else on its line.
    void reload();

    /// Makes the arrow, page, Home and End keys move this list wherever else the focus is, and the frame's
    /// tool bar too.
    void takeNavigation();
    /// The keys alone.
    void takeNavigationKeys();

    QTableView& view() const;

private:
    friend class InPlaceBrowse;
    class View;
    class Model;
    struct Order {
        std::function<Selection()> rows;
        Finder finder;
        const Field* letterField = nullptr;
        Value sought;
        varenso::Entry* entry = nullptr;
    };

    void open() override;
    void revisit() override;
    void close(IniChanges& changes) override;
    void update() override;
    void takeFocus() override;

    /// Queues a read; the window closes when it fails.
    void queue(std::function<void()> read);
    int pageSize() const;
    void showFrom(const Selection& start, const Row* highlight = nullptr);
    void showLastPage();
    void showPage(std::vector<AnyRow> rows, int line);
    /// Shows a row on a line in place of the one that was read.
    void showOnLine(int line, const Row& row);
    /// Shows a row that is not stored after the last one, until the page is read again.
    void appendLine(AnyRow row);
    /// Reads the page again, and goes to a row that was written if the list has it.
    void reveal(const Row& row);
    void highlight(int line);
    void scroll(int rows);
    void typed(const QString& text);
    void showMenu(QPoint position);
    void measureThumb();
    void placeThumb();
    void thumbDropped(int position);
    QString layoutText() const;
    void restoreLayout();

    QString ordersName_ = "CurrentTab";
    QTabBar* orderTabs_;
    QTabBar* letterTabs_ = nullptr;
    std::unique_ptr<Panel> finderPanel_;
    View* view_;
    Model* model_;
    QScrollBar* thumb_;

    std::vector<ColumnSpec> columns_;
    std::deque<Order> orders_;
    std::vector<std::function<void()>> selected_;
    std::function<void()> activated_;
    std::vector<std::pair<PushButton*, QString>> menu_;
    AnyRow start_;
    std::vector<AnyRow> page_;
    int line_ = 0;
    int doubleClickedColumn_ = 0;
    int loadedSize_ = 0;
    QString typedSoFar_;
    const Field* thumbField_ = nullptr;
    std::vector<Value> thumbSteps_;
    bool isFollower_ = false;
    bool opened_ = false;
    QString designLayout_;
};

template <class R>
class List : public RowList {
public:
    using RowList::RowList;

    /// A "\n" in a title starts its second line. Columns side by side whose titles have the same first line
    /// show it once, across them: "Código\nda" and "Código\nConta"; "Conta:\n" twice heads both.
    List& column(QString title, const Field& field, Picture picture = {}) {
        addColumn({std::move(title), [&field](const Row& row) { return field.get(row); },
                   picture.isValid() ? std::move(picture) : usualPicture(&field, field.blank())});
        return *this;
    }

    /// A column that is worked out, once for each row read.
    List& column(QString title, std::function<Value(const R&)> compute, Picture picture,
                 std::function<CellStyle(const R&)> style = {}) {
        ColumnSpec column{std::move(title), [compute](const Row& row) { return compute(typed(row)); },
                          std::move(picture)};
        if (style)
            column.style = [style](const Row& row) { return style(typed(row)); };
        addColumn(std::move(column));
        return *this;
    }

    /// The column last added, aligned otherwise than its picture would be.
    List& aligned(Qt::Alignment cells, Qt::Alignment heading = {}) {
        setColumnAlignment(cells, heading);
        return *this;
    }
    /// The column last added, without the stripes of the row colour.
    List& uncoloured() {
        setColumnUncoloured();
        return *this;
    }
    /// The column last added, on a background of its own, 0xBBGGRR.
    List& coloured(QRgb bgr) {
        setColumnColour(bgr);
        return *this;
    }

    List& order(const QString& title, std::function<Query<R>()> rows, Finder finder = {}) {
        addOrder(title, [rows] { return Selection{rows()}; }, std::move(finder));
        return *this;
    }

    /// The whole table by a key.
    template <class... Ts>
    List& order(const QString& title, const KeyOf<R, Ts...>& key, Finder finder = {}) {
        addOrder(
            title, [this, &key] { return Selection{window().store(), R::table(), key}; }, std::move(finder));
        return *this;
    }

    /// The highlighted row; a blank one while the list is empty.
    const R& current() const { return isEmpty() ? blank_ : typed(*currentRow()); }
    Query<R> rows() const { return Query<R>{selection()}; }

private:
    static const R& typed(const Row& row) { return static_cast<const R&>(row); }

    const R blank_{};
};

template <class R>
List<R>& Panel::list(const QString& name, int stretch) {
    return add(std::make_unique<List<R>>(window_, name), {}, stretch);
}

} // namespace varenso
