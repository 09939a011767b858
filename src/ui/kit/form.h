#pragma once

#include "core/message.h"
#include "store/store.h"
#include "ui/kit/window.h"

namespace varenso {

enum class Request { Insert, Change, Delete, View };

/// What a browse hands to its form.
struct FormCall {
    Request request;
    /// The row to work on. For an insert it is null, or holds the values to start from.
    AnyRow row;
    /// The order in which the navigation bar moves; without one it is the primary key's.
    std::optional<Selection> order;
    /// The operator's right in the browse, which the form's own "Inclui" must respect.
    bool mayInsert = true;
    /// The browse's rights read again, as they are stored now for whoever is logged in, when the form writes.
    std::function<bool(Right)> stillMay;
};

struct FormResult {
    /// The row last written or deleted; null when nothing was.
    AnyRow row;
    /// The button of the frame's tool bar with which the user left, for the browse to carry out.
    std::optional<Tool> tool;
    /// The row that the form showed last, when it is stored.
    AnyRow shown;
};

using FormProcedure = std::function<Task<FormResult>(Activity&, FormCall)>;

/// Asks before a delete, adding the note if there is one, and offers to try again when it fails. False when
/// nothing was deleted, and when the answer finds `allowed` failing.
Task<bool> confirmAndDelete(Activity& activity, QString note, Action remove, Predicate allowed = {});

/// Where a form's navigation bar differs from the usual one.
struct NavigationBarStyle {
    /// Above everything else, rather than among the buttons at the foot.
    bool onTop = false;
    /// Ten back asks about a row begun with "&Inclui" as about a changed one, and "Não" drops it. The other
    /// moves save such a row without asking.
    bool tenBackAsksAboutNewRow = false;
    /// A new search that finds nothing ends on the first row, rather than on the row it began from.
    bool unfoundEndsOnFirst = false;
};

/// The window that inserts, changes, shows or deletes one row. Procedures use `Form`.
class RecordForm : public Window {
public:
    /// A text field that the bar's search looks in, and what the caption calls it.
    struct Searchable {
        const Field& field;
        QString description;
    };

    RecordForm(Activity& activity, WindowSpec spec, const Table& table, FormCall call);

    /// Adds the bar that moves from row to row, starts a new one and searches these fields.
    void navigationBar(std::vector<Searchable> fields, NavigationBarStyle style = {});
    /// Required controls that need not be filled before a move.
    void mayLeaveBlank(const Control& control) { notCheckedBeforeMove_.push_back(&control); }
    /// The bar moves in this order, whatever the browse's.
    void moveAlong(Selection order) { call_.order = std::move(order); }
    /// What the duplicate warning calls a key.
    void describeKey(const Key& key, QString description);

    /// Gives a new row its first values.
    void onNewRow(Action prime) { prime_ = std::move(prime); }
    /// Runs whenever another row is shown, to read what goes with it.
    void onRowShown(std::function<void()> handler) { rowShown_ = std::move(handler); }
    /// Runs after the controls are accepted, to derive fields or, by throwing, to refuse the row.
    void beforeSave(Action check) { beforeSave_.push_back(std::move(check)); }
    /// Runs after an insert, and keeps the form open on a new row with the same values.
    void keepInserting(Action prepareNext) { nextInsert_ = std::move(prepareNext); }
    /// For a header with lines of its own: the form stays open on a row just inserted, and `check` may throw
    /// to keep the user from leaving. The program's closing does not ask it.
    void needsLines(Action check) { checkLines_ = std::move(check); }
    /// A view gets this caption, and an OK that closes it.
    void viewAs(QString caption) { viewCaption_ = std::move(caption); }
    /// Words added to the question before a delete.
    void deleteNote(std::function<QString()> note) { deleteNote_ = std::move(note); }

    /// Carries out the request. A delete asks and deletes without opening the window.
    Task<FormResult> run();
    /// What "OK" does, and a button of the frame's tool bar.
    Task<> saveAndLeave(std::optional<Tool> tool);
    /// Accepts the controls and writes the row, and stays open. False when something stopped it.
    Task<bool> save();

    Request request() const { return request_; }
    bool isInserting() const { return request_ == Request::Insert; }
    const Table& table() const { return table_; }
    Row& anyRow() const { return *row_; }
    std::pair<const Field*, QString> fieldAt(const void* address) const override;

protected:
    const Row& rowAsShown() const { return *shown_; }
    Row& lastSaved() const;

    /// How rows are written: by the store and the integrity rules, unless the procedure says otherwise.
    std::function<void(Row&)> insert_, update_, remove_;

private:
    struct Bar {
        std::vector<Searchable> fields;
        bool atFirst = false;
        bool atLast = false;
        bool foundBefore = false;
        bool ignoreCase = true;
        NavigationBarStyle style;
        /// The stored row that was shown when a new one was begun with "&Inclui".
        AnyRow beforeNew;
        /// Since the last new search.
        AnyRow lastFound;
    };

    void completeLayout() override;
    unsigned readRights() override;
    bool savesHistoryOnClose() const override { return false; }
    void addBar();
    void addTools();

    Task<> remove();
    Task<> startNewRow(const Row* values);
    void showRow(const Row& row);
    void showCaption();
    bool isChanged() const;
    Message messageOf(const Error& error) const;
    Task<bool> insert();
    Task<bool> update();
    /// False, once the operator has been told, when the browse no longer lets him write so.
    Task<bool> stillAllowed(Right right);
    Task<> confirmAbandon();
    void ditto();

    Selection order() const;
    Task<bool> mayLeaveRow(bool asksAboutNewRow = false);
    void markEnds();
    Task<> move(int rows);
    Task<> search(bool again);
    /// Where a search that found nothing leaves the form.
    AnyRow unfoundReturn(bool again) const;

    const Table& table_;
    FormCall call_;
    Request request_;
    /// What the controls edit, and what it held when it was shown.
    AnyRow row_, shown_;
    FormResult result_;
    std::optional<Bar> bar_;
    std::vector<const Control*> notCheckedBeforeMove_;
    std::map<QString, QString> keyDescriptions_;
    Action prime_, nextInsert_, checkLines_;
    /// The tool-bar button that saved a new header, which is handed back once that has its lines.
    std::optional<Tool> pendingTool_;
    std::vector<Action> beforeSave_;
    std::function<void()> rowShown_;
    std::function<QString()> deleteNote_;
    std::optional<QString> viewCaption_;
};

template <class R>
class Form : public RecordForm {
public:
    Form(Activity& activity, WindowSpec spec, FormCall call, const TableOf<R>& table = R::table())
        : RecordForm{activity, std::move(spec), table, std::move(call)} {}

    /// The row that the controls edit. It stays the same object while the form moves from row to row.
    R& row() const { return static_cast<R&>(anyRow()); }
    /// The row before the user's changes.
    const R& before() const { return static_cast<const R&>(rowAsShown()); }
    /// The row that this procedure last tried to save, since the program started; a blank one at first.
    const R& lastSaved() const { return static_cast<const R&>(RecordForm::lastSaved()); }

    // For rows that are written through a rule. Each gets a copy of the row, and must leave it as stored.
    void insertWith(std::function<void(Store&, R&)> write) { insert_ = erased(std::move(write)); }
    void updateWith(std::function<void(Store&, R&)> write) { update_ = erased(std::move(write)); }
    void deleteWith(std::function<void(Store&, R&)> write) { remove_ = erased(std::move(write)); }

private:
    std::function<void(Row&)> erased(std::function<void(Store&, R&)> write) {
        return [this, write = std::move(write)](Row& row) { write(store(), static_cast<R&>(row)); };
    }
};

} // namespace varenso
