#pragma once

#include "ui/kit/form.h"
#include "ui/kit/list.h"

namespace varenso {

/// Calls a form on a list's highlighted row, or on the values that `newRow` gives, for as long as the frame's
/// tool bar leads on to another row. A browse does this for its main list.
Task<> editRows(RowList& list, FormProcedure form, Request request, std::function<Task<AnyRow>()> newRow);

/// Makes Insert, Ctrl+Enter and Delete press these buttons while the list has the focus.
void bindEditKeys(RowList& list, PushButton& insert, PushButton& change, PushButton& remove);

/// The right in a window's area that a form's request needs.
Right rightFor(Request request);

/// Makes a button that writes rows off for an operator who lacks `right` in its window. Otherwise it is on
/// while `when` holds.
PushButton& writes(PushButton& button, Right right, Predicate when = {});

/// What a press refused `right` in `window` does: where the register's right refuses it, it says so; where
/// the window's own area does, it is ignored.
Task<> refuse(Window& window, Right right);

/// The window that lists a table, opens its form, and serves as its lookup. Procedures use `Browse`.
class RecordBrowse : public Window {
public:
    /// With `selectFrom` it is a lookup, which opens on that row or on its key values.
    RecordBrowse(Activity& activity, WindowSpec spec, AnyRow selectFrom);

    /// Gives the browse "F2 Inclui", "F4 Altera" and "F6 Exclui".
    void form(FormProcedure procedure) { form_ = std::move(procedure); }
    /// A button of the procedure's own, after the standard three. Unless told otherwise it needs a row.
    PushButton& extraCommand(const ButtonFace& face, Action action, bool needsRow = true);
    /// Calls the form as those buttons do, for as long as the frame's tool bar leads on to another row.
    /// An insert may start from `values`.
    virtual Task<> edit(Request request, AnyRow values = {});
    /// Runs before an insert, and may refuse it by throwing.
    void beforeInsert(Action check) { beforeInsert_ = std::move(check); }
    /// The values that new rows start from.
    void newRows(std::function<AnyRow()> make) { newRow_ = std::move(make); }

    /// The right in the frame's area that writing here needs besides the browse's own: the one that opens the
    /// register's own menu. Whatever road opened the browse, an operator without it only looks and chooses.
    /// None where the browse's own area alone governs what it writes.
    unsigned registerRight = Dados;
    /// Whether the register's right, rather than the browse's own area, keeps the operator from `right`.
    bool isRefusedByRegister(Right right) const { return (ownRights_ & right) && !may(right); }

    /// For a browse that is nobody's lookup: its pop-up menu has no "F5 Este".
    void neverSelects() { everSelects_ = false; }
    bool isSelecting() const { return selectFrom_ != nullptr; }
    /// The highlighted row as it is stored now. When it is gone, the list is read again and this throws.
    AnyRow currentStored();

    /// How the standard buttons look.
    ButtonFace selectFace = faces::select;
    ButtonFace insertFace = faces::insert, changeFace = faces::change, removeFace = faces::remove;
    ButtonFace closeFace = faces::close;
    /// Enter opens the form even in a lookup, where it would otherwise select.
    bool enterChanges = false;
    /// Off, the Tab key passes "Ajuda" by as it does the other standard buttons.
    bool helpIsTabStop = true;

protected:
    void setList(RowList& list) { list_ = &list; }
    bool hasList() const { return list_ != nullptr; }
    RowList& mainList() const { return *list_; }
    Task<AnyRow> runForRow();
    virtual bool isEditable() const { return form_ != nullptr; }
    void completeLayout() override;

private:
    QStringList rightNames() const override;
    unsigned readRights() override;
    PushButton& editCommand(const ButtonFace& face, Request request, Right right, Qt::Key key, Tool tool);

    RowList* list_ = nullptr;
    AnyRow selectFrom_, chosen_;
    FormProcedure form_;
    Action beforeInsert_;
    bool everSelects_ = true;
    std::function<AnyRow()> newRow_;
    unsigned ownRights_ = allRights;
};

template <class R>
class Browse : public RecordBrowse {
public:
    Browse(Activity& activity, WindowSpec spec, const std::optional<R>& selectFrom = {})
        : RecordBrowse{activity, std::move(spec), selectFrom ? std::make_shared<R>(*selectFrom) : nullptr} {}

    /// The list that the buttons act on. The first call puts it in the window, or in one of its panels.
    List<R>& mainList(Panel* panel = nullptr, const QString& name = "Browse:1") {
        if (!hasList())
            setList((panel ? *panel : *this).template list<R>(name));
        return static_cast<List<R>&>(RecordBrowse::mainList());
    }

    /// Serves the window. Gives the row that was selected, as it is stored; nothing when none was.
    Task<std::optional<R>> run() {
        const AnyRow row = co_await runForRow();
        co_return row ? std::optional{static_cast<const R&>(*row)} : std::nullopt;
    }
};

} // namespace varenso
