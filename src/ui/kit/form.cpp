/*
 * Shows one row of a table in a window to insert, change or view it; a delete request only asks
 * and deletes, without opening the window. Two copies hold the state: `row_` is what the user
 * edits, `shown_` is the row as last shown, and a difference between them is what counts as a
 * change. `save` checks the entries and goes to `insert` or `update`, which write a copy and hand
 * it to `showRow`; that makes both copies equal again and turns an insert into a change. The
 * navigation bar's moves and searches pass through `mayLeaveRow` first, then end in `showRow` too.
 */
#include "ui/kit/form.h"

#include "core/integrity.h"
#include "core/warnings.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"
#include "ui/memory/entry_history.h"

namespace varenso {
namespace {

constexpr int rowsInAPage = 10;
// Not a distance: `move` compares against it and goes straight to the end row, without reading the
// rows between. Its negative still fits an `int`, so `std::abs` gives it back.
constexpr int toTheEnd = std::numeric_limits<int>::max();

WindowSpec asForm(WindowSpec spec) {
    spec.kind = WindowKind::Form;
    return spec;
}

/// The last row that each form tried to save, by procedure.
struct LastSaved {
    // An entry is null until `lastSaved` first asks for it and fills it with a new row.
    std::map<QString, AnyRow> rows;
};

Task<bool> NAVSearchOptions(Activity& activity, bool& ignoreCase) {
    // Each showing starts with case ignored, whatever the previous search used.
    ignoreCase = true;
    ParameterWindow window{activity,
                           {.procedure = "NAVSearchOptions",
                            .title = "Opções de Pesquisa de Texto",
                            .followsEnterAsTab = false}};
    window.entry("Texto a Pesquisar:", activity.lastSearch, "@s60")
        .width(36)
        .remembered()
        .named("?glo:NAVSearchString");
    window.check("Ignorar Maiúsculas/Minúsculas", ignoreCase).named("?glo:NAVIgnoreCase");
    window.note(
        "Todos os campos alfanuméricos serão pesquisados com o texto informado acima. Localizações parciais também serão mostradas. Se desejar continuar pesquisando sem voltar para esta tela pressione CtrlS");
    const bool accepted = co_await window.accepted();
    window.storeEntries();
    co_return accepted;
}

// `row` is null when nothing was found; `where` is the description of the field that held the
// text.
struct Match {
    AnyRow row;
    QString where;
};

// Reads the rows chunk by chunk and tries the fields in the order given, so a row that matches in
// two fields is reported under the first.
Match firstMatch(Selection rows, const std::vector<RecordForm::Searchable>& fields, const QString& text,
                 Qt::CaseSensitivity sensitivity, Progress& progress) {
    for (;;) {
        const std::vector<AnyRow> chunk = rows.take(rows.chunkSize());
        for (const AnyRow& row : chunk)
            for (const auto& [field, description] : fields)
                if (toText(field.get(*row)).contains(text, sensitivity))
                    return {row, description};
        // A short chunk is the last one. With chunks of 100, 250 rows come as 100, 100 and 50, and
        // 200 rows as 100, 100 and 0; the empty chunk ends here too, before `chunk.back()` would
        // be read.
        if (std::ssize(chunk) != rows.chunkSize())
            return {};
        progress.step(std::ssize(chunk));
        rows = rows.after(*chunk.back());
    }
}

/// The widgets of `order` come first in the window's Tab order, the others after them as they were.
void comeFirstInTabOrder(QWidget& window, QWidgetList order) {
    // The whole chain is collected before any of it is changed, because `setTabOrder` rearranges
    // the very chain that this loop walks.
    for (QWidget* next = window.nextInFocusChain(); next != &window; next = next->nextInFocusChain())
        if (window.isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) != 0 && !order.contains(next))
            order << next;
    // Links neighbours in turn: A, B, C gives A to B, then B to C. A list of one or none changes
    // nothing.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace

// Gives true only once `remove` has gone through. After a failed attempt the user is asked again,
// and any answer but Yes gives up. An empty `allowed` means no check.
Task<bool> confirmAndDelete(Activity& activity, QString note, Action remove, Predicate allowed) {
    Message question = ShowFileError(32);
    if (!note.isEmpty())
        question.text += "||" + note;
    if (co_await MessageWindow(activity, question) != Button::Ok)
        co_return false;
    // Another operator may have logged in while the question waited.
    if (allowed && !allowed()) {
        co_await AccessRestricted(activity);
        co_return false;
    }
    while (!co_await attempt(activity, remove))
        if (co_await warn(activity, 18) != Button::Yes)
            co_return false;
    co_return true;
}

// Members are initialised in the order the class declares them, so `call_` must be declared before
// `request_` and `row_`, and `row_` before `shown_`. The three default rules read `table_` and the
// store only when they run, so they may be replaced until then.
RecordForm::RecordForm(Activity& activity, WindowSpec spec, const Table& table, FormCall call)
    : Window{activity, asForm(std::move(spec))},
      insert_{[this](Row& row) { store().insert(table_, row); }},
      update_{[this](Row& row) { UpdateWithIntegrity(store(), row); }},
      remove_{[this](Row& row) { DeleteWithIntegrity(store(), row); }},
      table_{table},
      call_{std::move(call)},
      request_{call_.request},
      row_{call_.row ? table.copyOf(*call_.row) : table.newRow()},
      shown_{table.copyOf(*row_)} {
    onCloseRequest([this] { return confirmAbandon(); });
}

// Only notes what the bar needs. `completeLayout` builds it, so a call after the layout is
// complete adds no buttons.
void RecordForm::navigationBar(std::vector<Searchable> fields, NavigationBarStyle style) {
    bar_.emplace(Bar{.fields = std::move(fields), .style = style});
}

// Filed under the key's label, which is what `messageOf` looks up when a write fails on that key.
void RecordForm::describeKey(const Key& key, QString description) {
    keyDescriptions_[table_.labelOf(key)] = std::move(description);
}

// Finds the field whose member in `*row_` lies at `address`; an address in any other row,
// `*shown_` included, gives a null field and an empty name. It relies on `row_` staying the same
// object, which is why new contents are copied in with `assign`.
std::pair<const Field*, QString> RecordForm::fieldAt(const void* address) const {
    for (const Field* field : table_.fields)
        if (std::visit([&](auto member) -> const void* { return &(*row_.*member); }, field->member) ==
            address)
            return {field, u'?' + table_.labelOf(*field)};
    return {};
}

// A change or a view needs `call_.row`, which is dereferenced here; an insert may come without one
// and then starts from a new row.
Task<FormResult> RecordForm::run() {
    if (request_ == Request::Delete) {
        co_await remove();
        co_return result_;
    }
    if (isInserting())
        co_await startNewRow(call_.row.get());
    else
        showRow(*call_.row);
    co_await Window::run();
    close();
    // After an insert that was abandoned, the row shown was never stored, and the caller gets
    // null.
    result_.shown = shown_->isStored() ? shown_ : nullptr;
    co_return result_;
}

void RecordForm::completeLayout() {
    if (request_ == Request::View)
        for (const auto& control : controls())
            if (control->field())
                control->readOnly();
    if (bar_)
        addBar();
    if (commandRow().count() > 0)
        alignCommandsRight();
    PushButton& ok = command(faces::ok, [this] { return saveAndLeave({}); });
    // While viewing, OK works only if the form was given a caption of its own for that.
    ok.enabledWhen([this] { return request_ != Request::View || viewCaption_; }).named("?OK");
    setDefault(ok);
    const auto cancel = [this]() -> Task<> {
        // If the close is refused and the user later presses OK, `saveAndLeave` would otherwise
        // still pass on the tool kept from an earlier save.
        pendingTool_.reset();
        co_await checkLines_.run();
        requestClose();
    };
    command(faces::cancel, cancel).unchecked().named("?Cancel");
    helpCommand();
    if (request_ != Request::View)
        addTools();
}

void RecordForm::addTools() {
    const auto leaveBy = [this](Tool tool, const char* tip) {
        onTool(tool, [this, tool] { perform([this, tool] { return saveAndLeave(tool); }); }, tip);
    };
    // Decided once, when the tools are added. A new row that is saved while the window stays open
    // keeps these two.
    if (isInserting()) {
        leaveBy(Tool::Insert, "Grava registro e inclui outro");
        leaveBy(Tool::Next, "Grava registro e inclui outro");
    } else {
        leaveBy(Tool::Insert, "Grava este registro e inclui um novo");
        leaveBy(Tool::First, "Grava alterações e vai para o primeiro registro");
        leaveBy(Tool::PreviousPage, "Grava alerações e recua uma página");
        leaveBy(Tool::Previous, "Grava alterações e vai para o registro anterior");
        leaveBy(Tool::Next, "Grava alterações e vai para o próximo registro");
        leaveBy(Tool::NextPage, "Grava alterações e avança uma página");
        leaveBy(Tool::Last, "Grava alterações e vai para o último registro");
    }
    const auto repeat = [this] { post([this] { ditto(); }); };
    onTool(Tool::Ditto, repeat);
    onKey(Qt::CTRL | Qt::Key_Apostrophe, repeat);
}

void RecordForm::addBar() {
    const int before = commandRow().count();
    // Also taken once: a form called to insert keeps its bar off even after its row is stored. A
    // row begun with the bar's own insert button is different, and can be left by the move
    // buttons.
    const bool active = !isInserting();
    const auto moveButton = [&](const char* iconName, const char* tip, const QKeySequence& key, int rows) {
        command({{}, iconName, tip}, [this, rows] { return move(rows); })
            .skipped()
            .key(key)
            .enabledWhen(
                [this, active, rows] { return active && !(rows > 0 ? bar_->atLast : bar_->atFirst); });
    };
    // Searching, unlike moving, is off while a new row is being entered.
    const Predicate onStoredRow = [this, active] { return active && !isInserting(); };

    moveButton("go-first", "Primeiro Registro [CtrlHome]", Qt::CTRL | Qt::Key_Home, -toTheEnd);
    moveButton("media-seek-backward", "Anterior 10 Registros [PgDnKey]", Qt::Key_PageDown, -rowsInAPage);
    moveButton("go-previous", "Anterior [CtrlLeft]", Qt::CTRL | Qt::Key_Left, -1);
    command({{}, "edit-find", "Pesquisa"}, [this] { return search(false); })
        .skipped()
        .enabledWhen(onStoredRow);
    moveButton("go-next", "Próximo [CtrlRight]", Qt::CTRL | Qt::Key_Right, 1);
    moveButton("media-seek-forward", "Próximo 10 Registros [PgUpKey]", Qt::Key_PageUp, rowsInAPage);
    moveButton("go-last", "Último Registro [CtrlEnd]", Qt::CTRL | Qt::Key_End, toTheEnd);
    command({"&Inclui", "list-add"},
            [this]() -> Task<> {
                if (co_await save()) {
                    co_await checkLines_.run();
                    // `showRow` makes a new object for `shown_` each time, so this keeps the
                    // earlier row intact for `move` to start from if the new one is dropped.
                    bar_->beforeNew = shown_;
                    // A new row is at neither end: every move leads on from it.
                    bar_->atFirst = bar_->atLast = false;
                    co_await startNewRow(nullptr);
                    controls().front()->focus();
                    focusFirst();
                }
            })
        .skipped()
        .enabledWhen([this, active] { return active && request_ == Request::Change && call_.mayInsert; });
    // A shortcut has no button to disable, so the condition is tested when the key is pressed.
    shortcut(Qt::CTRL | Qt::Key_S, [this, onStoredRow]() -> Task<> {
        if (onStoredRow())
            co_await search(true);
    });

    if (!bar_->style.onTop)
        return;
    // A row of its own above the controls, which it comes before, in the Tab order too.
    auto* top = new QHBoxLayout;
    top->setSpacing(commandRow().spacing());
    QWidgetList order;
    // Each removal shifts the next item down to index `before`, so the index stays put. What was
    // in the row earlier remains, and OK and Cancel are added only after this.
    while (commandRow().count() > before) {
        QLayoutItem* item = commandRow().takeAt(before);
        if (auto* button = item->widget() ? item->widget()->findChild<QPushButton*>() : nullptr) {
            button->setFocusPolicy(Qt::TabFocus);
            order << button;
        }
        top->addItem(item);
    }
    top->addStretch(1);
    static_cast<QBoxLayout*>(widget().layout())->insertLayout(0, top);
    // Once on screen, where the window's widgets have found their places.
    onOpen([this, order] { comeFirstInTabOrder(widget(), order); });
}

// `result_.row` is set only when the row was deleted, so a null row tells the caller that nothing
// happened.
Task<> RecordForm::remove() {
    const Predicate allowed = [this] { return !call_.stillMay || call_.stillMay(MayDelete); };
    if (co_await confirmAndDelete(
            activity(), deleteNote_ ? deleteNote_() : QString{}, [this] { remove_(*row_); }, allowed))
        result_.row = row_;
}

// The request is already Insert when `prime_` runs, and `showRow` comes after it, so the first
// values it sets are part of `shown_` and do not count as the user's changes.
Task<> RecordForm::startNewRow(const Row* values) {
    table_.assign(*row_, values ? *values : *table_.newRow());
    // The values may be copied from a stored row, and the new one must not pass for it: `showRow`
    // would turn the request back to Change.
    row_->origin = {};
    request_ = Request::Insert;
    co_await prime_.run();
    showRow(*row_);
}

void RecordForm::showRow(const Row& row) {
    // The copy comes first because `row` may be `*row_` itself, as it is when `startNewRow` calls.
    shown_ = table_.copyOf(row);
    table_.assign(*row_, *shown_);
    if (shown_->isStored() && isInserting())
        request_ = Request::Change;
    discardEntries();
    showCaption();
    if (rowShown_)
        rowShown_();
}

void RecordForm::showCaption() {
    setTitle(isInserting()               ? "Registro será Incluído"
             : request_ == Request::View ? viewCaption_.value_or("Visualiza Registro")
                                         : "Registro será Alterado");
}

bool RecordForm::isChanged() const {
    return !table_.isEqual(*row_, *shown_);
}

Task<bool> RecordForm::save() {
    if (!co_await acceptAll())
        co_return false;
    for (const Action& check : beforeSave_)
        co_await check.run();
    // Done before the write, so the values can be repeated with `ditto` even when the save is then
    // refused.
    table_.assign(lastSaved(), *row_);
    const bool saved = isInserting() ? co_await insert() : co_await update();
    if (saved)
        history().save();
    else
        focusFirst();
    co_return saved;
}

// An error on a described key becomes warning 24 with that description; any other keeps its own
// message.
Message RecordForm::messageOf(const Error& error) const {
    const auto described = keyDescriptions_.find(error.warning().second);
    return messageFor(described == keyDescriptions_.end() ? error : error.as(24, described->second));
}

unsigned RecordForm::readRights() {
    // A header's lines are written only while the browse lets the header itself be written.
    static constexpr Right asked[] = {MayInsert, MayChange, MayDelete, MayOpen};
    const unsigned rights = Window::readRights();
    const bool writes = call_.request != Request::View;
    // `asked` is indexed by the request, so its order must follow that enum. It uses
    // `call_.request`, what the form was called for, since `request_` changes as rows are saved.
    // If the caller has lost that one right, all three writing rights go and the others stay.
    if (writes && call_.stillMay && !call_.stillMay(asked[static_cast<int>(call_.request)]))
        return rights & ~unsigned{MayInsert | MayChange | MayDelete};
    return rights;
}

Task<bool> RecordForm::stillAllowed(Right right) {
    if (!call_.stillMay || call_.stillMay(right))
        co_return true;
    co_await AccessRestricted(activity());
    co_return false;
}

Task<bool> RecordForm::insert() {
    if (!co_await stillAllowed(MayInsert))
        co_return false;
    // A copy is written, so whatever the rule does to it before failing, `row_` keeps what the
    // user entered.
    const AnyRow row = table_.copyOf(*row_);
    if (const auto error = co_await failureOf([&] { insert_(*row); })) {
        co_await MessageWindow(activity(), messageOf(*error));
        co_return false;
    }
    result_.row = row;
    showRow(*row);
    co_return true;
}

Task<bool> RecordForm::update() {
    if (isChanged() && !co_await stillAllowed(MayChange))
        co_return false;
    // A row without changes skips the loop and counts as saved, with nothing written and
    // `result_.row` left alone.
    while (isChanged()) {
        const AnyRow row = table_.copyOf(*row_);
        const auto error = co_await failureOf([&] { update_(*row); });
        if (!error) {
            result_.row = row;
            showRow(*row);
            break;
        }
        // The user's changes are given up for the row as stored now. If it can no longer be read,
        // the entries stay as they are.
        if (error->fault() == Fault::ChangedElsewhere) {
            co_await warn(activity(), 38);
            if (const AnyRow stored = store().rereadAny(*row))
                showRow(*stored);
            co_return false;
        }
        // A refused key change puts the old key back.
        row->origin = row_->origin;
        table_.assign(*row_, *row);
        co_await MessageWindow(activity(), messageOf(*error));
        // A refusal without a warning number is not offered for another try; the user goes back to
        // the entries.
        if (error->fault() == Fault::Refused && error->warning().number == 0)
            co_return false;
        const Button answer = co_await warn(activity(), 16);
        // Yes tries again, No leaves the form without saving, and any other answer stays in it.
        if (answer == Button::No)
            finish();
        if (answer != Button::Yes)
            co_return false;
    }
    co_return true;
}

Task<> RecordForm::saveAndLeave(std::optional<Tool> tool) {
    if (request_ == Request::View)
        co_return finish();
    // Both flags must be read before `save`, which turns a stored insert into a change.
    const bool goesOn = isInserting() && nextInsert_ && !tool;
    const bool awaitsLines = isInserting() && checkLines_;
    if (!co_await save())
        co_return;
    // A new row that has lines stays open after its first save so that they can be entered. The
    // next OK finds a change, runs `checkLines_` and leaves with the tool kept here.
    if (awaitsLines) {
        pendingTool_ = tool;
        co_return;
    }
    co_await checkLines_.run();
    if (goesOn) {
        co_await nextInsert_.run();
        // `startNewRow` assigns to `row_`, so the values come from a copy, which lives until the
        // awaited call is done.
        co_await startNewRow(table_.copyOf(*row_).get());
        focusFirst();
        co_return;
    }
    // OK on an unchanged row still reports it as the result; leaving by a tool does not.
    if (!tool && !result_.row)
        result_.row = shown_;
    result_.tool = tool ? tool : pendingTool_;
    finish();
}

// Returning lets the window close; throwing `Cancelled` keeps it open. An entry that cannot be
// stored counts as a change.
Task<> RecordForm::confirmAbandon() {
    const bool untouched = storeEntries() && !isChanged();
    if (request_ != Request::View && !untouched && co_await warn(activity(), 23) != Button::Yes) {
        focusFirst();
        throw Cancelled{};
    }
}

Row& RecordForm::lastSaved() const {
    AnyRow& row = activity().session().remembered<LastSaved>().rows[procedure()];
    if (!row)
        row = table_.newRow();
    return *row;
}

// Before the form's first save in the session this gives the value of a new row.
void RecordForm::ditto() {
    Control* control = focusedControl();
    if (control && control->field() && control->field()->type.isInImage() &&
        !control->widget().property("readOnly").toBool())
        control->setValue(control->field()->get(lastSaved()));
}

Selection RecordForm::order() const {
    if (call_.order)
        return *call_.order;
    return table_.primaryKey() ? Selection{store(), table_, *table_.primaryKey()}
                               : Selection{store(), table_};
}

/// Saves a new row, and a changed one if the user wants that. False when the save is stopped. With
/// `asksAboutNewRow` a new row is saved only if the user wants that too, and otherwise dropped.
Task<bool> RecordForm::mayLeaveRow(bool asksAboutNewRow) {
    // A new row is normally saved without a question, even if untouched. Otherwise the question
    // comes only when something changed.
    const bool asks = !isInserting() || asksAboutNewRow;
    const bool saves =
        !asks || (isChanged() && co_await confirm(activity(), "Deseja salvar as mudanças do registro ?",
                                                  "O registro foi modificado"));
    // Declined changes are not undone here; the `showRow` that follows overwrites them.
    if (!saves)
        co_return true;
    if (!co_await save())
        co_return false;
    co_await checkLines_.run();
    co_return true;
}

Task<> RecordForm::move(int rows) {
    // Takes back the title that a search may have left.
    showCaption();
    for (const auto& control : controls()) {
        const bool checked =
            request_ != Request::View && std::ranges::count(notCheckedBeforeMove_, control.get()) == 0;
        if (checked && control->isMissing()) {
            if (const QString text = control->missingText(); !text.isEmpty())
                co_await tell(activity(), text);
            control->focus();
            co_return;
        }
    }
    // A new row is saved, and the move starts from it; where ten back asks about it, "Não" drops it.
    if (!co_await mayLeaveRow(rows == -rowsInAPage && bar_->style.tenBackAsksAboutNewRow))
        co_return;
    // A new row that was dropped is left from the row that was shown before it.
    const Row& from = isInserting() && bar_->beforeNew ? *bar_->beforeNew : *shown_;

    const Selection onwards = rows > 0 ? order() : order().reversed();
    const int count = std::abs(rows);
    const std::vector<AnyRow> passed =
        count == toTheEnd ? std::vector<AnyRow>{} : onwards.after(from).take(count);
    // Fewer rows than asked for means the end was passed, so the move stops on the end row. Ten
    // back from the 4th row passes 3, and 3 < 10 shows the first; from the 11th it passes exactly
    // 10, and the last of those is the first row.
    const bool atEnd = std::ssize(passed) < count;
    if (const AnyRow row = atEnd ? onwards.reversed().first() : passed.back())
        showRow(*row);
    markEnds();
}

/// The bar's buttons that lead nowhere from the row shown are off at once.
void RecordForm::markEnds() {
    bar_->atLast = !order().after(*shown_).first();
    bar_->atFirst = !order().reversed().after(*shown_).first();
}

Task<> RecordForm::search(bool again) {
    if (!again && !co_await NAVSearchOptions(activity(), bar_->ignoreCase))
        co_return;
    QString& text = activity().lastSearch;
    if (text.isEmpty() || !co_await mayLeaveRow())
        co_return;
    // `text` refers to `activity().lastSearch`, so the capitals are also what the next search
    // proposes.
    if (bar_->ignoreCase)
        text = text.toUpper();
    // A new search clears this, a repeated one keeps it; it chooses between "Nenhuma" and "Mais
    // nenhuma" below.
    bar_->foundBefore &= again;
    // The ends are not looked up after a search, so both directions are left on until the next
    // move.
    bar_->atFirst = bar_->atLast = false;
    if (!again)
        bar_->lastFound = nullptr;

    Match match;
    const Selection rows = again ? order().after(*shown_) : order();
    const Outcome outcome = co_await runProcess(
        activity(), {.text = "Pesquisando. Aguarde.", .quiet = true}, [&](Store& store, Progress& progress) {
            match = firstMatch(rows.through(store), bar_->fields, text,
                               bar_->ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive, progress);
        });
    if (const AnyRow shown = match.row ? match.row : unfoundReturn(again))
        showRow(*shown);
    if (match.row) {
        bar_->lastFound = match.row;
        bar_->foundBefore = true;
        // Must follow `showRow`, which sets the ordinary caption.
        setTitle(text + " foi localizado em " + match.where + " campo");
    } else if (outcome == Outcome::Completed) {
        const QString none = bar_->foundBefore ? "Mais nenhuma" : "Nenhuma";
        co_await tell(activity(), none + " localização foi encontrada para o texto:\r\n\r\n" + text + "\r\n",
                      "Nenhuma localização encontrada !");
    }
    focusFirst();
}

/// A new search goes back to the row that it began from, a repeated one to the row last found, as it is
/// stored now.
AnyRow RecordForm::unfoundReturn(bool again) const {
    // If the row last found can no longer be read, the row now shown is kept.
    if (again && bar_->lastFound)
        if (AnyRow found = store().rereadAny(*bar_->lastFound))
            return found;
    if (!again && bar_->style.unfoundEndsOnFirst)
        if (AnyRow first = order().first())
            return first;
    return shown_;
}

} // namespace varenso
