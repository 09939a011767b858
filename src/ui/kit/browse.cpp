/*
 * Drives a window that lists rows, calls a form on them and can hand one back as a lookup.
 * completeLayout wires the buttons, the tool bar, the pop-up menu and the keys to the same
 * presses, so it needs the main list to be set and the procedure's own buttons to be added
 * already. A press for editing goes through edit to editRows, which loops between form and list
 * until the form names no further tool. Rights are checked both on the buttons and again in
 * editRows.
 */
#include "ui/kit/browse.h"

#include "ui/kit/message_window.h"

#include <QKeyEvent>
#include <QTableView>

#include <algorithm>

namespace varenso {
namespace {

WindowSpec asBrowse(WindowSpec spec) {
    spec.kind = WindowKind::Browse;
    return spec;
}

// Any tool without a case of its own moves to the next row. Tool::Insert does not get this far,
// since editRows turns it into a request first.
RowList::Move moveOf(Tool tool) {
    switch (tool) {
    case Tool::First: return RowList::Move::First;
    case Tool::PreviousPage: return RowList::Move::PreviousPage;
    case Tool::Previous: return RowList::Move::Previous;
    case Tool::NextPage: return RowList::Move::NextPage;
    case Tool::Last: return RowList::Move::Last;
    default: return RowList::Move::Next;
    }
}

/// The keys of the list and of its standard buttons.
bool worksTheList(const QKeyEvent& key) {
    static constexpr Qt::Key keys[] = {Qt::Key_F2,   Qt::Key_F4,   Qt::Key_F5,     Qt::Key_F6,
                                       Qt::Key_Up,   Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                       Qt::Key_Home, Qt::Key_End};
    // The keypad flag is masked out so that the keypad's arrows count as well, while Ctrl+Home
    // does not.
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
           std::ranges::find(keys, key.key()) != std::end(keys);
}

AnyRow storedRowOf(RowList& list) {
    if (list.isEmpty())
        throw Cancelled{};
    const Row& row = *list.currentRow();
    // Copied before the reload below, which may replace the row that this refers to.
    const QString table = row.origin.table->label();
    if (AnyRow stored = list.window().store().rereadAny(row))
        return stored;
    list.reload();
    throw Error{Fault::RowNotFound, "Registro excluído por outra estação"}.as(35, table);
}

} // namespace

RecordBrowse::RecordBrowse(Activity& activity, WindowSpec spec, AnyRow selectFrom)
    : Window{activity, asBrowse(std::move(spec))}, selectFrom_{std::move(selectFrom)} {}

PushButton& RecordBrowse::extraCommand(const ButtonFace& face, Action action, bool needsRow) {
    PushButton& button = command(face, std::move(action)).skipped();
    // The list is looked up only when the condition is evaluated, so a button may be added before
    // the list is set.
    if (needsRow)
        button.enabledWhen([this] { return !list_->isEmpty(); });
    return button;
}

PushButton& RecordBrowse::editCommand(const ButtonFace& face, Request request, Right right, Qt::Key key,
                                      Tool tool) {
    PushButton& button = command(face, [this, request] { return edit(request); }).skipped().key(key);
    writes(button, right, [this, request] { return request == Request::Insert || !list_->isEmpty(); });
    onTool(
        tool, [&button] { button.press(); }, request == Request::Insert ? "Incluir novo registro" : "",
        [&button] { return button.isEnabled(); });
    list_->addToMenu(&button);
    return button;
}

void RecordBrowse::completeLayout() {
    // What stands in the row now is the procedure's own. Further down, that many items are taken
    // from the front and put at the end: with two extras, A B S I C D becomes S I C D A B.
    const int extras = commandRow().count();

    PushButton& select = command(selectFace, [this] {
        // When the row is gone this throws before finish(), so the window stays open on the list
        // as just read.
        chosen_ = currentStored();
        finish();
    });
    select.skipped().key(Qt::Key_F5).named("?Select");
    select.visibleWhen([this] { return isSelecting(); }).enabledWhen([this] { return !list_->isEmpty(); });
    onTool(Tool::Select, [&select] { select.press(); }, {}, [&select] { return select.isEnabled(); });
    PushButton* usual = isSelecting() ? &select : nullptr;
    if (usual)
        setDefault(*usual);

    if (isEditable()) {
        PushButton& insert = editCommand(insertFace, Request::Insert, MayInsert, Qt::Key_F2, Tool::Insert);
        PushButton& change = editCommand(changeFace, Request::Change, MayChange, Qt::Key_F4, Tool::Change);
        PushButton& remove = editCommand(removeFace, Request::Delete, MayDelete, Qt::Key_F6, Tool::Delete);
        bindEditKeys(*list_, insert, change, remove);
        list_->addToMenu(nullptr);
        usual = usual ? usual : &change;
        // enterChanges moves only the default button; activating a row in a lookup still presses
        // Select.
        setDefault(enterChanges ? change : *usual);
    }
    if (everSelects_)
        list_->addToMenu(&select, selectFace.text == faces::select.text ? "F5 Este" : "");
    if (usual)
        list_->onActivate([usual] { usual->press(); });

    // The procedure's own buttons were added first, but stand after the standard ones.
    for (int i = 0; i < extras; ++i)
        commandRow().addItem(commandRow().takeAt(0));
    alignCommandsRight();
    closeCommand(closeFace).named("?Close");
    PushButton& help = helpCommand();
    if (helpIsTabStop)
        help.button().setFocusPolicy(Qt::TabFocus);
    else
        help.skipped();
    // Once the keyboard has worked the list, Tab passes every standard button by.
    onKeyPressed([&help](const QKeyEvent& key) {
        if (worksTheList(key))
            help.skipped();
    });

    list_->takeNavigation();
    if (selectFrom_)
        list_->startAt(selectFrom_);
    startAt(*list_);
}

QStringList RecordBrowse::rightNames() const {
    return isEditable() ? QStringList{"Access", "Inclui", "Altera", "Exclui"} : QStringList{"Access"};
}

unsigned RecordBrowse::readRights() {
    // ownRights_ keeps the rights as they were before the cut below, so isRefusedByRegister can
    // tell which of the two refuses. Both needed bits must be there: if they were 1 and 8, an
    // operator with only 8 would lose insert, change and delete. A registerRight of zero skips the
    // cut.
    unsigned rights = ownRights_ = Window::readRights();
    const unsigned needed = accessRight | registerRight;
    if (registerRight && (rightsOf(store(), activity().session().user.number, mainArea) & needed) != needed)
        rights &= ~unsigned{MayInsert | MayChange | MayDelete};
    return rights;
}

Task<AnyRow> RecordBrowse::runForRow() {
    co_await Window::run();
    close();
    // Null unless Select stored a row before the window finished.
    co_return chosen_;
}

AnyRow RecordBrowse::currentStored() {
    return storedRowOf(*list_);
}

Task<> RecordBrowse::edit(Request request, AnyRow values) {
    // The given values serve the first insert only, as the exchange empties them. A later insert
    // in the same run takes newRow_(), or a null row when that is not set. The check runs before
    // each insert.
    co_await editRows(*list_, form_, request, [&]() -> Task<AnyRow> {
        co_await beforeInsert_.run();
        co_return values || !newRow_ ? std::exchange(values, {}) : newRow_();
    });
}

void bindEditKeys(RowList& list, PushButton& insert, PushButton& change, PushButton& remove) {
    Window& window = list.window();
    const Predicate onList = [&list] { return list.view().hasFocus(); };
    // Where Enter works as Tab, Insert and Delete do not press the buttons; Ctrl+Enter needs only
    // the focus on the list.
    const Predicate editKeysWork = [&window, onList] {
        return onList() && !(window.activity().session().enterAsTab && window.followsEnterAsTab());
    };
    window.onKey(Qt::Key_Insert, [&insert] { insert.press(); }, editKeysWork);
    window.onKey(Qt::Key_Delete, [&remove] { remove.press(); }, editKeysWork);
    window.onKey(Qt::CTRL | Qt::Key_Return, [&change] { change.press(); }, onList);
}

Right rightFor(Request request) {
    switch (request) {
    case Request::Insert: return MayInsert;
    case Request::Change: return MayChange;
    case Request::Delete: return MayDelete;
    case Request::View: return MayOpen;
    }
    return MayOpen;
}

PushButton& writes(PushButton& button, Right right, Predicate when) {
    Window& window = button.window();
    return button.allowedWhile([&window, right] { return window.may(right); },
                               [&window, right] { return refuse(window, right); }, std::move(when));
}

// A window that is not a RecordBrowse shows the message every time; a browse stays silent when its
// own area withholds the right.
Task<> refuse(Window& window, Right right) {
    const auto* browse = dynamic_cast<const RecordBrowse*>(&window);
    if (!browse || browse->isRefusedByRegister(right))
        co_await AccessRestricted(window.activity());
}

Task<> editRows(RowList& list, FormProcedure form, Request request, std::function<Task<AnyRow>()> newRow) {
    Window& window = list.window();
    // Whichever button or key asked for it.
    if (!window.may(rightFor(request)))
        co_return co_await refuse(window, rightFor(request));
    for (;;) {
        // Except for an insert, each pass reads the row afresh, so an empty list or a deleted row
        // throws here and ends the loop.
        const AnyRow row = request == Request::Insert ? co_await newRow() : storedRowOf(list);
        const FormResult result =
            co_await form(window.activity(), {request, row, list.selection(), window.may(MayInsert),
                                              [&window](Right right) { return window.mayNow(right); }});

        const AnyRow goTo = result.shown ? result.shown : result.row;
        // Nothing was saved, and the form ended on the row it began with or named none. Starting
        // on id 7 and paging to 9 without saving seeks 9; cancelling on 7 reloads. A null goTo
        // always counts as untouched, so seek has a row to dereference.
        const bool untouched = !result.row && (!goTo || (row && goTo->origin.id == row->origin.id));
        request == Request::Delete || untouched ? list.reload() : list.seek(*goTo);
        list.focus();
        if (!result.tool)
            co_return;

        // From here on the request stays an insert. The right is checked again because the check
        // at the top may have been for another request.
        if (result.tool == Tool::Insert)
            request = Request::Insert;
        if (request == Request::Insert && !window.may(MayInsert))
            co_return;
        if (request != Request::Insert)
            list.move(moveOf(*result.tool));
    }
}

} // namespace varenso
