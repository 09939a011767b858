/*
 * Lets the rows of a list be edited in place, with controls laid over the current line. The cells
 * are bound to row_, and before_ keeps the row as the editing began, so comparing the two tells
 * whether anything was changed. begin() fills both and shows the cells; the keys, a move of the
 * focus and the closing of the window lead from there to save() or abandon(). Checks that fail go
 * through stayIn(), which puts the cursor back and throws Cancelled. Much of this is posted and
 * runs later, so editing_ is tested again then.
 */
#include "ui/kit/edit_browse.h"

#include "core/integrity.h"
#include "core/warnings.h"
#include "ui/kit/message_window.h"

#include <QHeaderView>
#include <QTableView>
#include <QToolButton>

namespace varenso {
namespace {

// Sets both the width of the button and the room that its column gains, so that the two agree.
constexpr int sideButtonCharacters = 3;

// Lifts the fixed width that a control gives itself and ignores its size hint, because a cell's
// size comes from the list's column and line.
void fillItsPlace(QWidget& widget) {
    widget.setMinimumSize(0, 0);
    widget.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

} // namespace

// Works on cells made by cell(), whose control is an Entry; the cast does not check this. Unlike
// the entry's own lookup, the one kept for leaving the cell has no test for blank, so an empty
// cell is looked up too.
InPlaceBrowse::Cell& InPlaceBrowse::Cell::lookup(Predicate exists, Action choose) {
    auto& entry = static_cast<Entry&>(control_);
    entry.lookup(exists, choose);
    lookup_ = [exists = std::move(exists), choose = std::move(choose)]() -> Task<> {
        if (!exists())
            co_await choose.run();
    };

    auto* button = entry.widget().parentWidget()->findChild<QToolButton*>();
    fillItsPlace(*button);
    button->setFixedWidth(sideButtonCharacters * button->fontMetrics().horizontalAdvance(u'0'));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    // A picture of 6 characters makes a column of 9.
    list_.setColumnWidth(entry.picture().width() + sideButtonCharacters);
    return *this;
}

// The field must hold an int, or std::get throws. The code is read at each call, so both functions
// see what was typed last.
InPlaceBrowse::Cell& InPlaceBrowse::Cell::lookup(const CodeLookup& codes) {
    const auto code = [this] { return std::get<int>(control_.value()); };
    return lookup([this, codes, code] { return codes.nameOf(control_.window().store(), code()).has_value(); },
                  [this, codes, code]() -> Task<> {
                      const std::optional<int> chosen =
                          co_await codes.choose(control_.window().activity(), code());
                      // Leaving the lookup without a choice must not pass for success: the
                      // exception leaves the value alone and keeps the cursor in the cell.
                      if (!chosen)
                          throw Cancelled{};
                      control_.setValue(*chosen);
                  });
}

// One condition per cell; a second call replaces the first. If it fails, the cursor is held when
// the cell is left, while save() just beeps.
InPlaceBrowse::Cell& InPlaceBrowse::Cell::holdUnless(Predicate isRight) {
    isRight_ = std::move(isRight);
    return *this;
}

InPlaceBrowse::InPlaceBrowse(Activity& activity, WindowSpec spec, const Table& table)
    : RecordBrowse{activity, std::move(spec), nullptr},
      row_{table.newRow()},
      before_{table.newRow()},
      makeRow_{table.newRow},
      remove_{[this](const Row& row) { DeleteWithIntegrity(store(), row); }},
      table_{table} {
    // An open row is settled before the window closes. The entry being typed in is accepted first,
    // so that row_ is complete, and if either step fails the window stays.
    onCloseRequest([this]() -> Task<> {
        if (editing_ && !(co_await acceptEdited(nullptr) && co_await leaveEditedRow()))
            throw Cancelled{};
    });
}

// The field's member is a variant of member pointers, and visiting it gives a binding of the right
// type. The binding refers into the object behind row_, so begin() must assign to that object and
// not put another in its place.
Binding InPlaceBrowse::bindingOf(const Field& field) const {
    return std::visit([this](auto member) { return Binding{*row_.*member}; }, field.member);
}

// The picture is settled here so that the column and the entry share it; the field's blank value
// stands in for its type.
InPlaceBrowse::Cell& InPlaceBrowse::cell(const QString& title, const Field& field, Picture picture) {
    if (!picture.isValid())
        picture = usualPicture(&field, field.blank());
    return addCell(title, field, picture, std::make_unique<Entry>(*this, bindingOf(field), picture));
}

InPlaceBrowse::Cell& InPlaceBrowse::dropCell(const QString& title, const Field& field, Options options) {
    // Measured before the options are moved into the control. A longest text of 12 characters
    // gives a column of 18.
    qsizetype longest = 0;
    for (const Option& option : options)
        longest = std::max(longest, option.text.size());
    Cell& cell = addCell(title, field, usualPicture(&field, field.blank()),
                         std::make_unique<DropList>(*this, bindingOf(field), std::move(options)));
    mainList().setColumnWidth(static_cast<int>(longest) + 2 * sideButtonCharacters);
    return cell;
}

InPlaceBrowse::Cell& InPlaceBrowse::addCell(const QString& title, const Field& field, Picture picture,
                                            std::unique_ptr<Control> owned) {
    RowList& list = mainList();
    // The number of columns before this one is added is the index that it will have. The column
    // keeps a reference to the field, which must outlive the list.
    const int column = static_cast<int>(list.columns_.size());
    list.addColumn({title, [&field](const Row& row) { return field.get(row); }, std::move(picture)});

    Control& control = keep(std::move(owned));
    control.field_ = &field;
    control.prompt_ = title;
    control.named(u'?' + table_.labelOf(field)).visibleWhen([this] { return editing_; });
    // As a child of the viewport the holder shares its coordinates, which placeCells() relies on,
    // and is clipped with it. The filled background covers the list's own text, and clicks do not
    // pass through to the list.
    control.holder_->setParent(list.view().viewport());
    control.holder_->setAutoFillBackground(true);
    control.holder_->setAttribute(Qt::WA_NoMousePropagation);
    // A click on the cell, its lookup button too, gives the focus to the cell and not to the list behind it,
    // where the focus would end the row before the lookup could fill it.
    control.holder_->setFocusPolicy(Qt::ClickFocus);
    control.holder_->setFocusProxy(&control.widget());
    control.line_->setSpacing(0);
    fillItsPlace(control.widget());
    return *cells_.emplace_back(new Cell{list, control, column});
}

// The base class goes first, as the insert button looked for below must exist by then; the search
// result is used without a test.
void InPlaceBrowse::completeLayout() {
    RecordBrowse::completeLayout();
    RowList& list = mainList();
    list.menu_.clear();
    // A double-click, or Ctrl+Enter, edits the cell as the change key does, and only where it may.
    list.onActivate([this, &list] {
        // The cell is picked before the action is queued, while the clicked column is still known.
        // A column without a cell falls back on the first, so there must be at least one.
        const auto clicked = std::ranges::find(cells_, list.doubleClickedColumn_, &Cell::column_);
        perform([this, cell = (clicked == cells_.end() ? cells_.front() : *clicked).get()]() -> Task<> {
            if (!may(MayChange))
                co_return co_await refuse(*this, MayChange);
            if (!mainList().isEmpty())
                beginChange(*cell);
        });
    });
    if (!showsInsert_) {
        (*std::ranges::find(controls(), faces::insert.text, &Control::prompt))->holder_->hide();
        // An empty handler takes the key, so that F2 does nothing where inserting is not offered.
        onKey(Qt::Key_F2, [] {});
    }
    bindKeys();

    // While a row is edited its line shows row_, and with it the values accepted so far.
    onRefresh([this, &list] {
        if (editing_)
            list.showOnLine(list.line_, *row_);
        placeCells();
    });
    const auto place = [this] { placeCells(); };
    QObject::connect(list.view().horizontalHeader(), &QHeaderView::sectionResized, &context(), place);
    QObject::connect(list.view().horizontalHeader(), &QHeaderView::sectionMoved, &context(), place);
    // Once the window is open, it learns of each move of the focus before this does.
    onOpen([this] {
        QObject::connect(qApp, &QApplication::focusChanged, &context(), [this] { followFocus(); });
    });
}

// Uses the model's column numbers, so a cell follows its column when the user drags it elsewhere.
// Without a current line the rectangle is empty.
void InPlaceBrowse::placeCells() {
    const QTableView& view = mainList().view();
    for (const auto& cell : cells_)
        cell->control_.holder_->setGeometry(
            view.visualRect(view.model()->index(mainList().line_, cell->column_)));
}

void InPlaceBrowse::bindKeys() {
    // Insert and Delete act on rows while the list itself has the focus; inside a cell they keep
    // their meaning for the text.
    const Predicate onList = [this] { return mainList().view().hasFocus(); };
    // As the frame's tool bar does, but saying why where the right is wanting.
    const auto pressOrRefuse = [this](Tool tool, Right right) {
        return [this, tool, right] {
            if (may(right))
                press(tool);
            else
                perform([this, right] { return refuse(*this, right); });
        };
    };
    onKey(Qt::Key_Insert, pressOrRefuse(Tool::Insert, MayInsert), onList);
    onKey(Qt::Key_Delete, pressOrRefuse(Tool::Delete, MayDelete), onList);

    const Predicate editing = [this] { return editing_; };
    // The action waits its turn, and one before it may have ended the editing, so editing_ is
    // tested again when it runs.
    const auto whileEditing = [this](Action action) {
        return [this, action = std::move(action)] {
            post([this, action]() -> Task<> {
                if (editing_)
                    co_await action.run();
            });
        };
    };
    for (const auto& [pressed, key] :
         {std::pair{Qt::Key_Return, Key::Enter}, {Qt::Key_Up, Key::Up}, {Qt::Key_Down, Key::Down}})
        onKey(pressed, whileEditing([this, key] { return leaveBy(key); }), editing);
    onKey(Qt::Key_Escape, whileEditing([this] { abandon(); }), editing);
    onKey(Qt::Key_Tab, whileEditing([this] { return leaveBy(Key::Tab); }), editing);
    // The condition leaves out the last cell, where Tab leaves the row through leaveBy() instead.
    onKey(Qt::Key_Tab, [this] { tab(1); }, [this] { return editing_ && at_ != cells_.back().get(); });
    for (const QKeyCombination back :
         {Qt::SHIFT | Qt::Key_Backtab, Qt::SHIFT | Qt::Key_Tab, QKeyCombination{Qt::Key_Backtab}})
        onKey(back, [this] { tab(-1); }, editing);
    // In an empty cell these would move the list.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End})
        onKey(
            key, [] {},
            [this] { return editing_ && at_->control_.widget().property("text").toString().isEmpty(); });
}

InPlaceBrowse::Cell* InPlaceBrowse::focusedCell() {
    const auto found =
        std::ranges::find(cells_, focusedControl(), [](const auto& cell) { return &cell->control_; });
    return found == cells_.end() ? nullptr : found->get();
}

// Keeps at_ on the cell in use, also when it was reached by a click, and scrolls it into view. A
// focus outside the cells ends the row.
void InPlaceBrowse::followFocus() {
    if (!editing_)
        return;
    if (Cell* cell = focusedCell()) {
        at_ = cell;
        QTableView& view = mainList().view();
        view.scrollTo(view.model()->index(mainList().line_, cell->column_));
        return;
    }
    // Asked again when its turn comes: the focus also passes by on its way back from another window.
    post([this]() -> Task<> {
        if (!focusedCell())
            co_await leaveEditedRow();
    });
}

Task<> InPlaceBrowse::edit(Request request, AnyRow) {
    if (!may(rightFor(request)))
        co_return co_await refuse(*this, rightFor(request));
    if (request == Request::Delete)
        co_await remove();
    else if (request == Request::Insert)
        beginInsert(*cells_.front());
    else
        beginChange(*cells_.front());
}

// The new line must be in the list before begin(), whose refresh lays the cells over the current
// line.
void InPlaceBrowse::beginInsert(Cell& cell) {
    const AnyRow row = makeRow_();
    mainList().appendLine(row);
    begin(*row, cell);
}

// Starts from the stored row, not from the values in the list. There must be a current row, as the
// result is used without a test.
void InPlaceBrowse::beginChange(Cell& cell) {
    begin(*currentStored(), cell);
}

// editing_ is set before the refresh, because the cells' visibility and the refresh handler depend
// on it. The focus comes last, since a hidden widget could not take it.
void InPlaceBrowse::begin(const Row& row, Cell& cell) {
    table_.assign(*row_, row);
    table_.assign(*before_, row);
    editing_ = true;
    at_ = &cell;
    refresh();
    cell.control_.focus();
}

// editing_ falls first, so that followFocus() ignores the move of the focus back to the list. The
// marks are cleared so that half-typed text is not checked later.
void InPlaceBrowse::end() {
    editing_ = false;
    for (const auto& cell : cells_)
        cell->control_.edited_ = cell->control_.unchecked_ = false;
    if (focusedCell())
        mainList().focus();
}

// Editing ends before the reload; otherwise a refresh would write row_ over the line again.
void InPlaceBrowse::abandon() {
    end();
    mainList().reload();
}

// Compares values, so a text that was changed and then typed back counts as untouched.
bool InPlaceBrowse::isTouched() const {
    return !table_.isEqual(*row_, *before_);
}

// Does not return: the exception ends the caller too. Commands still waiting are dropped, as they
// were meant for a cell that was not left after all.
void InPlaceBrowse::stayIn(Cell& cell) {
    dropCommands();
    cell.control_.focus();
    throw Cancelled{};
}

/// The cursor moves at once, so that what a quick typist goes on to type lands in the next cell.
void InPlaceBrowse::tab(int step) {
    const auto from = std::ranges::find(cells_, at_, &std::unique_ptr<Cell>::get);
    // Going back from the first cell does nothing. There is no such test for the last, because the
    // Tab handler in bindKeys() does not call this there.
    if (step < 0 && from == cells_.begin())
        return;
    from[step]->control_.focus();
    // The cell left behind is checked after the focus has moved, and stayIn() brings the focus
    // back if it fails. An entry still marked unchecked skips these further checks.
    post([this, left = from->get()]() -> Task<> {
        const bool wasRefused = left->control_.unchecked_;
        if (editing_ && !wasRefused)
            co_await checkOnLeaving(*left);
    });
}

// The lookup runs first, because it may fill in the value that the condition then judges.
Task<> InPlaceBrowse::checkOnLeaving(Cell& cell) {
    if (!co_await attempt(activity(), cell.lookup_))
        stayIn(cell);
    if (!cell.isRight_()) {
        QApplication::beep();
        stayIn(cell);
    }
}

Task<> InPlaceBrowse::leaveBy(Key key) {
    if (!co_await acceptEdited(nullptr))
        co_return;
    const bool isNew = !row_->isStored();
    // A new row left untouched by an arrow or Tab skips the cell's check, which its blank values
    // might fail. Enter means to save, so the check is made.
    const bool givesUp = isNew && !isTouched() && key != Key::Enter;
    if (!givesUp)
        co_await checkOnLeaving(*at_);

    if (key == Key::Tab)
        co_await askToSave();
    else if (key != Key::Enter)
        co_await goOn(key == Key::Up ? RowList::Move::Previous : RowList::Move::Next);
    else if (isNew || isTouched())
        co_await save();
    else
        abandon();
}

Task<> InPlaceBrowse::askToSave() {
    const Message question{"Deseja gravar as alterações deste registro?",
                           "Gravação",
                           Icon::Question,
                           {Button::Yes, Button::No, Button::Cancel},
                           Button::No};
    // An untouched row counts as "No" without asking, and is abandoned. "Cancel" does neither, so
    // the editing goes on.
    const Button answer = isTouched() ? co_await MessageWindow(activity(), question) : Button::No;
    if (answer == Button::Yes)
        co_await save();
    else if (answer == Button::No)
        abandon();
}

/// A new row is followed by another, until one is left untouched.
Task<> InPlaceBrowse::goOn(RowList::Move move) {
    // Both are noted before the row is left, because save() copies the written row back into row_,
    // which may then count as stored.
    const bool wasNew = !row_->isStored();
    const bool wasTouched = isTouched();
    if (!co_await leaveEditedRow())
        co_return;
    if (wasNew && wasTouched) {
        if (may(MayInsert))
            beginInsert(*at_);
    } else if (!wasNew && !mainList().isEmpty() && may(MayChange)) {
        // A row that was changed may have left the list, and then the next has taken its line.
        if (mainList().currentRow()->origin.id == row_->origin.id || move == RowList::Move::Previous)
            mainList().move(move);
        beginChange(*at_);
    }
}

// The answer comes from editing_ and not from attempt(): save() and abandon() both clear it, while
// a refused save leaves it set.
Task<bool> InPlaceBrowse::leaveEditedRow() {
    if (editing_)
        co_await attempt(activity(), [this]() -> Task<> {
            if (isTouched())
                co_await save();
            else
                abandon();
        });
    co_return !editing_;
}

Task<> InPlaceBrowse::save() {
    // The whole row is gone through, since cells that were not visited have not been checked. The
    // first missing required value gets the cursor.
    for (const auto& cell : cells_) {
        const Control& control = cell->control_;
        const bool isMissing = std::ranges::count(required_, control.field()) > 0 && isBlank(control.value());
        if (isMissing || !cell->isRight_())
            QApplication::beep();
        if (isMissing)
            stayIn(*cell);
    }

    // Another operator may have logged in since the editing began.
    if (!mayNow(row_->isStored() ? MayChange : MayInsert)) {
        abandon();
        co_return co_await AccessRestricted(activity());
    }
    // A copy is written, so a failed try leaves row_ as it was typed; after a success the copy
    // brings back what save_ changed in it. The loop ends by a write or by the exception from
    // stayIn(), and goes round again when another try is wanted.
    for (;;) {
        const AnyRow row = table_.copyOf(*row_);
        bool written = false;
        const auto error = co_await failureOf([&] { written = save_(*row); });
        if (!error)
            table_.assign(*row_, *row);
        if (written)
            break;
        if (!error || !co_await shouldRetry(*error))
            stayIn(*at_);
    }
    end();
    mainList().reveal(*row_);
}

/// Shows the failure. Only a rule's transaction and a failed update offer another try.
Task<bool> InPlaceBrowse::shouldRetry(Error error) {
    // A warning number of 0 marks an error that is not one of the standard warnings; those get a
    // beep as well.
    const bool isStandard = error.warning().number != 0;
    if (!isStandard)
        QApplication::beep();
    co_await MessageWindow(activity(), messageFor(error));
    // The row as now stored replaces what was typed, and editing starts afresh from it. Returning
    // false makes save() stay in the cell instead of writing again.
    if (isStandard && error.fault() == Fault::ChangedElsewhere) {
        if (const AnyRow stored = store().rereadAny(*row_))
            begin(*stored, *at_);
        co_return false;
    }
    // A standard error while inserting offers no retry, but one while changing a stored row does.
    // Other errors offer it unless the fault is Refused.
    const bool offers = isStandard ? row_->isStored() : error.fault() != Fault::Refused;
    if (!offers)
        co_return false;
    co_return co_await warn(activity(), 16) == Button::Yes;
}

// The row is fetched once, before the question, so the one deleted is the one that was current
// then, whatever happens to the list meanwhile. The right is asked for again through mayNow().
Task<> InPlaceBrowse::remove() {
    co_await confirmAndDelete(
        activity(), {},
        [this, row = currentStored()] {
            try {
                remove_(*row);
            } catch (const Error& error) {
                if (error.warning().number == 0)
                    QApplication::beep();
                // Passed on after the beep, so that confirmAndDelete() still learns of the
                // failure.
                throw;
            }
        },
        [this] { return mayNow(MayDelete); });
    mainList().reload();
}

} // namespace varenso
