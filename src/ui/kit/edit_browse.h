#pragma once

#include "ui/kit/browse.h"

namespace varenso {

/// A browse whose rows are inserted and changed in the list itself. Procedures use `EditBrowse`.
///
/// While a row is edited its cells are controls, laid over its line. Enter saves it, and so does going
/// anywhere else in the window; Up and Down save it and go on in the next row; Tab past the last cell asks;
/// Esc abandons it. A row that was not touched is never written, except a new one by Enter.
class InPlaceBrowse : public RecordBrowse {
public:
    /// A column that can be edited.
    class Cell {
    public:
        /// A "..." button runs `choose`, and so does leaving the cell while `exists` fails. `choose` sets the
        /// row's fields, or throws `Cancelled` to keep the cursor here.
        Cell& lookup(Predicate exists, Action choose);
        Cell& lookup(const CodeLookup& codes);
        /// The keys do not leave the cell while this fails. Saving the row then only beeps.
        Cell& holdUnless(Predicate isRight);

    private:
        friend class InPlaceBrowse;
        Cell(RowList& list, Control& control, int column) : list_{list}, control_{control}, column_{column} {}

        RowList& list_;
        Control& control_;
        int column_;
        Action lookup_;
        Predicate isRight_ = [] { return true; };
    };

    InPlaceBrowse(Activity& activity, WindowSpec spec, const Table& table);

    /// These add the list's next column.
    Cell& cell(const QString& title, const Field& field, Picture picture = {});
    Cell& dropCell(const QString& title, const Field& field, Options options);

    /// A row is not saved while one of these is blank or zero: the cursor goes back to its cell.
    void require(std::span<const Field* const> fields) { required_.assign(fields.begin(), fields.end()); }
    /// Leaves inserting to the Insert key and the frame's tool bar.
    void hideInsertButton() { showsInsert_ = false; }

    Task<> edit(Request request, AnyRow values = {}) override;
    bool isEditingRow() const override { return editing_; }

protected:
    /// What the cells edit, and what it held when the editing began.
    AnyRow row_, before_;
    std::function<AnyRow()> makeRow_;
    std::function<bool(Row&)> save_;
    std::function<void(const Row&)> remove_;

private:
    enum class Key { Tab, Enter, Up, Down };

    bool isEditable() const override { return true; }
    void completeLayout() override;
    Task<bool> leaveEditedRow() override;

    Binding bindingOf(const Field& field) const;
    Cell& addCell(const QString& title, const Field& field, Picture picture,
                  std::unique_ptr<Control> control);
    void placeCells();
    void bindKeys();
    void followFocus();
    Cell* focusedCell();

    void beginInsert(Cell& cell);
    void beginChange(Cell& cell);
    void begin(const Row& row, Cell& cell);
    void end();
    void abandon();
    bool isTouched() const;
    [[noreturn]] void stayIn(Cell& cell);

    void tab(int step);
    Task<> checkOnLeaving(Cell& cell);
    Task<> leaveBy(Key key);
    Task<> askToSave();
    Task<> goOn(RowList::Move move);
    Task<> save();
    Task<bool> shouldRetry(Error error);
    Task<> remove();

    const Table& table_;
    std::vector<std::unique_ptr<Cell>> cells_;
    std::vector<const Field*> required_;
    /// The cell that has the cursor, or had it last.
    Cell* at_ = nullptr;
    bool editing_ = false;
    bool showsInsert_ = true;
};

template <class R>
class EditBrowse : public InPlaceBrowse {
public:
    EditBrowse(Activity& activity, WindowSpec spec) : InPlaceBrowse{activity, std::move(spec), R::table()} {}

    /// The first call puts the list in the window.
    List<R>& mainList() {
        if (!hasList())
            setList(list<R>());
        return static_cast<List<R>&>(RecordBrowse::mainList());
    }

    /// The row that the cells edit, and that row before the user's changes.
    R& row() const { return static_cast<R&>(*row_); }
    const R& before() const { return static_cast<const R&>(*before_); }

    /// Gives a new row its first values, or refuses the insert by throwing.
    void startWith(std::function<R()> make) {
        makeRow_ = [make = std::move(make)]() -> AnyRow { return std::make_shared<R>(make()); };
    }
    /// The rule that writes a new or changed row and leaves it as stored. When it gives false nothing was
    /// written, and the editing goes on.
    void saveWith(std::function<bool(Store&, R&)> write) {
        save_ = [this, write = std::move(write)](Row& row) { return write(store(), static_cast<R&>(row)); };
    }
    /// For rows that need more than the integrity rules.
    void deleteWith(std::function<void(Store&, const R&)> write) {
        remove_ = [this, write = std::move(write)](const Row& row) {
            write(store(), static_cast<const R&>(row));
        };
    }
};

} // namespace varenso
