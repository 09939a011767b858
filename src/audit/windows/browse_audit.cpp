/*
 * Shows the audit trail in three windows: the whole current trail, the whole backup trail and the
 * history of one record. All three are built on one viewer class, which holds the list of rows,
 * the buttons that view or recover, and the boxes for a field's old and new value. The highlighted
 * row drives the rest: the value boxes, the list of recoveries and the enabled buttons read it
 * afresh. Pictures are decoded in the background and matched against the row shown when they
 * arrive.
 */
#include "audit/windows/browse_audit.h"

#include "audit/rules/field_rows.h"
#include "audit/windows/record_recovery.h"
#include "audit/windows/record_view.h"
#include "base/text.h"
#include "print/image_file.h"
#include "ui/kit/browse.h"
#include "ui/kit/message_window.h"

#include <QTableView>

namespace varenso {
namespace {

constexpr QRgb rowColour = 0x80FFFF;

// The viewer's constructor passes its specification through here, so a window built on it cannot
// leave out the guard or name another area.
WindowSpec guardedByTheAuditArea(WindowSpec spec) {
    spec.guarded = true;
    spec.area = auditArea;
    return spec;
}

/// A field's value, as text or as a picture, has a square of 120 dialog units: a quarter of the average
/// character's width across, an eighth of a line's height down.
QSize valueRoom(const QFontMetrics& metrics) {
    constexpr int side = 120;
    return {side * metrics.averageCharWidth() / 4, side * metrics.height() / 8};
}

/// A picture that is held in memory, scaled down when it is larger than its room. It is drawn apart, as a
/// picture from outside is, and shown when it has come: the window goes on meanwhile.
class BlobPicture : public Control {
public:
    // Takes a function and not the bytes themselves, since the highlighted row changes while the
    // control lives on. The size is fixed at once, so a picture that comes later does not shift
    // the layout.
    BlobPicture(Window& window, std::function<QByteArray()> bytes)
        : Control{window, new QLabel},
          room_{valueRoom(window.widget().fontMetrics())},
          bytes_{std::move(bytes)} {
        widget().setFixedSize(room_);
    }

private:
    void update() override {
        QByteArray bytes = bytes_();
        // A refresh with the same bytes ends here, so that it neither blanks the picture nor
        // decodes it again.
        if (bytes == *shown_)
            return;
        *shown_ = bytes;
        // The old picture goes at once, before the new one is ready; otherwise it would stand
        // beside another row's data in the meantime.
        auto& label = static_cast<QLabel&>(widget());
        label.clear();
        if (bytes.isEmpty())
            return;
        // The callback takes copies of the room and the shared pointer and does not touch `this`.
        // `asked` is the content at the time of the request and `*shown` the content when the
        // picture comes; if they differ, the late picture is dropped.
        decodeImageLater(std::move(bytes), &label,
                         [&label, room = room_, shown = shown_, asked = *shown_](QImage image) {
                             // Another row is shown by now.
                             if (asked != *shown)
                                 return;
                             // Pictures are shrunk but never enlarged, and keep their proportions:
                             // 480 by 240 in a room of 240 by 240 becomes 240 by 120.
                             if (image.width() > room.width() || image.height() > room.height())
                                 image = image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                             label.setPixmap(QPixmap::fromImage(image));
                         });
    }

    QSize room_;
    std::function<QByteArray()> bytes_;
    /// The bytes shown, or on their way; shared with the picture that comes.
    std::shared_ptr<QByteArray> shown_ = std::make_shared<QByteArray>();
};

/// What the three windows share: a list of audit rows, what is known of the highlighted one, and the buttons
/// that act on it.
class AuditViewer : public Browse<AuditRow> {
public:
    AuditViewer(Activity& activity, WindowSpec spec, const TableOf<AuditRow>& trail)
        : Browse{activity, guardedByTheAuditArea(std::move(spec))}, trail_{trail} {
        registerRight = 0;
        neverSelects();
        // The last argument says which rows a button serves: false for rows about a whole record,
        // true for rows about one field. The buttons for the record and for the field are
        // therefore never enabled on the same row.
        action({"Consulta Registro", "system-search", "Mostra os campos do registro"}, viewAuditedRecord,
               false)
            .named("?VerCamposRecord");
        action({"Recupera Registro", "edit-undo", "Grava o registro de volta"}, offerRecordRecovery, false)
            .named("?RecuperarRecord");
        action({"Recupera Campo", "edit-undo", "Grava o valor antigo de volta"}, recoverField, true)
            .named("?RecuperarField");
    }

    QString nameOf(const Field& field) const { return u'?' + trail_.labelOf(field); }

    /// The numbers, the date and the time stand at the right under centred headings.
    void listWholeTrail(Panel& panel, const QString& compressionTitle, Qt::Alignment compressionHeading,
                        const QString& tip, int lines) {
        constexpr Qt::Alignment right = Qt::AlignRight;
        constexpr Qt::Alignment centred = Qt::AlignHCenter;
        auto& list = mainList(&panel);
        list.column("ID", AUD::internalnumber, "@n8").aligned(right, centred);
        list.column("Nome Arquivo", AUD::filename, "@s20");
        list.column("Data", AUD::date, "@d06b").aligned(right, centred);
        list.column("Hora", AUD::time, "@t4").aligned(right, centred);
        list.column("Usuário", AUD::user, "@n6").aligned(right, centred).column("Operação", AUD::operation);
        list.column(compressionTitle, AUD::compressionflag, "@n1").aligned(centred, compressionHeading);
        list.column("Estação", AUD::station, "@s20");
        list.column("Procedure", AUD::procedurename).column("Chave de Pesquisa", AUD::searchkey, "@s20");
        list.tip(tip);
        list.setRowColour(rowColour);
        list.setWidth(76);
        list.setLines(lines);

        order("Número Interno", AUD::byintnumber, "Nº Interno:", "@n8b").tip("Número interno");
        order("Nome do Arquivo", AUD::byfilenamedatetime, "Nome do Arquivo:")
            .upperCase()
            .tip("Nome do arquivo");
        order("Data", AUD::bydatetime, "Data:", "@d06b");
        order("Usuário", AUD::byuser, "Nº do Usuário:", "@n6b");
        order("Operação", AUD::byoperation, "Operação:").upperCase().tip("Operação (A/B/L/M) = A/D/R/C");
        orderBySearchKey();
    }

    /// The user, the date and the time stand at the right, and the two marks where `marks` says.
    void listRecoveries(Panel& panel, const QString& name, const QString& tip, Qt::Alignment marks) {
        constexpr Qt::Alignment right = Qt::AlignRight;
        // The height to spare goes to the audit rows.
        auto& list = panel.list<AuditRecovery>(name, 0);
        // `aligned` acts on the column added just before it, so the order within these chains
        // matters.
        list.column("Usuário", AUDREC::user, "@n6")
            .aligned(right)
            .column("Data", AUDREC::date, "@d06b")
            .aligned(right);
        list.column("Hora", AUDREC::time, "@t4")
            .aligned(right)
            .column("Forçado", AUDREC::forced, "@n1")
            .aligned(marks);
        list.column("Renumerado", AUDREC::renumbered, "@n1").aligned(marks).tip(tip);
        // The rows are selected by the internal number of the highlighted audit row, and `follows`
        // below ties this list to the main one so that it changes with the highlight.
        list.order(
            {}, [this] { return store().select(AUDREC::byintnumber, current().internalnumber); },
            Finder::step(AUDREC::internalnumber));
        list.setLines(6);
        // Taken after the number of lines is set; the minimum keeps the layout from squeezing the
        // list when the audit rows claim the height.
        list.view().setMinimumSize(list.view().sizeHint());
        list.follows(mainList());
    }

    void showFieldValues(Panel& panel) {
        panel.display(
                 "Nome do Campo:", [this] { return current().fieldname; }, "@s30")
            .named(nameOf(AUD::fieldname));
        auto [before, after] = panel.columns(1, 1);
        showFieldValue(before.group("Valor Antigo:"), AUD::oldvalue, "Old");
        showFieldValue(after.group("Novo Valor:"), AUD::newvalue, "New");
        auto [below] = panel.columns(1);
        // One mark serves both value boxes, which read `seeAsImage_` each time they are updated.
        below.check("Mostra campos BLOB como imagens", seeAsImage_).named("?LOC:SeeAsImage");
    }

private:
    const AuditRow& current() { return mainList().current(); }

    // The action gets its own copy of the stored row, so moving the highlight while it waits does
    // not change what it works on. An empty list hands over a blank row. The list is reloaded
    // afterwards because a recovery may have written to the store.
    PushButton& action(const ButtonFace& face, Task<> (*act)(Activity&, AuditRow), bool onOneField) {
        PushButton& button = command(face, [this, act]() -> Task<> {
            co_await act(activity(),
                         mainList().isEmpty() ? AuditRow{} : static_cast<AuditRow&>(*currentStored()));
            mainList().reload();
        });
        button.enabledWhen([this, onOneField] { return isAboutOneField(current()) == onOneField; });
        return button;
    }

    // The key's first field serves as the one to search by, and gives the entry its name. Rows are
    // selected from the viewer's own trail, which lets the same keys serve both trails. The key is
    // captured by reference and must outlive the window, as the table's own keys do.
    Entry& order(const QString& title, const Key& key, const QString& prompt, const Picture& picture = {}) {
        const Field& field = *key.fields().front();
        mainList().addOrder(
            title, [this, &key] { return Selection{store(), trail_, key}; },
            Finder::entry(prompt, field, picture, /*remembered=*/field.type.isText()));
        mainList().finderEntry().named(nameOf(field));
        return mainList().finderEntry();
    }

    /// A key begins with a blank and has six digits, which nobody types: "42" finds " 000042".
    void orderBySearchKey() {
        Entry& entry = order("Chave de Pesquisa", AUD::bysearchkey, "Chave de Pesquisa:");
        entry.tip("Nome do procedimento originário").onEdit([this, &entry] {
            // Text that is not all digits is left to the entry's ordinary search. Padding does not
            // shorten, so a number of seven digits is sought with all seven after the blank.
            if (const QString typed = entry.edit().text().trimmed(); isDigits(typed))
                mainList().seek(AUD::searchkey, u' ' + typed.rightJustified(6, u'0'));
        });
    }

    // Sets a memo and a picture in the same box, of which at most one is visible: the picture for
    // a BLOB row when images are asked for, the memo for other single-field rows, and neither for
    // a row about a whole record.
    void showFieldValue(Panel& box, const Column<AuditRow, QByteArray>& column, const QString& age) {
        const auto asPicture = [this] {
            return isAboutOneField(current()) && seeAsImage_ && current().fieldtype == "BLOB";
        };
        // The setter is empty because the memo shows a value worked out from the row and has
        // nothing to write back.
        const Binding text{[this, &column] { return fieldValueText(current(), column.of(current())); },
                           [](const Value&) {}};
        Control& memo = box.memo({}, text, 3).readOnly().named("?LOC:" + age + "Value");
        memo.visibleWhen([this, asPicture] { return isAboutOneField(current()) && !asPicture(); });
        // The memo takes the same room as the picture. With a room 240 high and lines of 16, the
        // box below is fixed at 240 + 32 + 16 = 288 pixels.
        const QSize room = valueRoom(widget().fontMetrics());
        memo.widget().setFixedSize(room);
        // Gives no bytes while the picture is hidden, so that `BlobPicture` clears itself and
        // decodes nothing.
        const auto bytes = [this, &column, asPicture] {
            return asPicture() ? column.of(current()) : QByteArray{};
        };
        box.add(std::make_unique<BlobPicture>(*this, bytes)).named("?Image" + age).visibleWhen(asPicture);
        // The box keeps its size while it is empty, so that nothing jumps from row to row.
        box.host().setFixedHeight(room.height() + 2 * widget().fontMetrics().height() + 16);
    }

    // Held by reference: the trail's table must outlive the window.
    const TableOf<AuditRow>& trail_;
    bool seeAsImage_ = false;
};

void showLegend(Panel& panel) {
    QLabel& legend =
        panel.add(new QLabel{"IN = Inclusão\nAL = Alteração\nEX = Exclusão\nLE = Leitura\nME = Mensagem"});
    legend.setFont(QFont{"Courier New", legend.font().pointSize()});
    legend.setFrameShape(QFrame::StyledPanel);
    legend.setMargin(10);
}

void showAdvice(Panel& panel) {
    panel.note(
        "Todas as operações de inclusão, alteração e exclusão feitas na base de dados do sistema serão "
        "mostradas nesta tela. Por isso aconselhamos a que se esvazie os itens aqui contidos "
        "utilizando-se a rotina \"Esvazia Arquivo de Auditoria\". Deixe só o último ano, ou os últimos "
        "6 meses, no máximo.");
}

} // namespace

// Tests the access bit among the operator's rights for the audit area. Without it the notice is
// shown and waited for before the answer is false, so callers can simply stop and need no message
// of their own.
Task<bool> admittedToTheAudit(Activity& activity) {
    if (rightsOf(activity.store(), activity.session().user.number, auditArea) & accessRight)
        co_return true;
    co_await AccessRestricted(activity);
    co_return false;
}

Task<> BrowseAUDIT(Activity& activity) {
    AuditViewer viewer{activity,
                       {.procedure = "BrowseAUDIT",
                        .title = "Pesquisa arquivo AUDIT",
                        .number = 10,
                        .followsEnterAsTab = false},
                       AUD::table};
    // The rows with their recoveries and the legend below them; the field's values to their right.
    auto [rows, values] = viewer.columns(1, 0);
    viewer.listWholeTrail(rows, "Compressão", Qt::AlignLeft, "Pesquisando Registros", 10);
    auto [recoveries, legend, space] = rows.columns(0, 0, 1);
    viewer.listRecoveries(recoveries, "List", "Pesquisando Registros", Qt::AlignRight);
    showLegend(legend);
    viewer.showFieldValues(values);
    // An empty widget that takes the spare height, so that the value boxes stay at the top.
    values.add(new QWidget, 1);
    showAdvice(viewer);
    co_await viewer.run();
}

// The backup trail is read through the same row type, so the columns and keys of `AUD` serve here
// too and just the table given to the viewer differs.
Task<> BrowseAUDITBck(Activity& activity) {
    AuditViewer viewer{activity,
                       {.procedure = "BrowseAUDITBck",
                        .title = "Pesquisa Arquivo AUDITBACK",
                        .number = 9,
                        .followsEnterAsTab = false},
                       AUDB::table};
    // Without the recoveries the rows take the whole height, and the legend stands at the lower right.
    auto [rows, values] = viewer.columns(1, 0);
    viewer.listWholeTrail(rows, "Status de\ncompressão", Qt::AlignHCenter, "Pesquisando registros", 16);
    viewer.showFieldValues(values);
    values.add(new QWidget, 1);
    auto [space, legend] = values.columns(1, 0);
    showLegend(legend);
    showAdvice(viewer);
    co_await viewer.run();
}

// The key is taken by value, since the coroutine outlives the call that starts it. The callbacks
// refer to the key and to other locals, which stay alive in its frame until `run` has ended.
Task<> BrowseAuditRecord(Activity& activity, AuditKey key) {
    // Declared before the viewer, whose entry and callbacks refer to it, so that it is destroyed
    // after the viewer.
    int number = 0;
    AuditViewer viewer{activity, {"BrowseAuditRecord", "Tela de Inspeção de Registros", 8}, AUD::table};
    // The rows with their recoveries below them; the field's values to their right.
    auto [rows, values] = viewer.columns(1, 0);
    rows.display("Nome do Arquivo:", [&] { return key.table->label(); }, "@s20").named("?LOC:FileName");
    rows.sameLine().display("ID do Registro:", [&] { return key.text; }, "@s20").named("?LOC:SearchKey");

    auto& list = viewer.mainList(&rows);
    list.column("Nº Interno", AUD::internalnumber, "@n8").aligned(Qt::AlignRight);
    list.column("Data", AUD::date, "@d06b")
        .aligned(Qt::AlignRight)
        .column("Hora", AUD::time, "@t4")
        .aligned(Qt::AlignRight);
    list.column("Usuário", AUD::user, "@n6")
        .aligned(Qt::AlignRight)
        .column("Op.", AUD::operation)
        .aligned(Qt::AlignLeft);
    list.column("Estação", AUD::station)
        .column("Procedure:", AUD::procedurename)
        .tip("Pesquisando registros");
    // The history is selected anew from the key whenever the list asks. The key's text may be
    // shared, so a tenant's list can also hold rows of the landlord's other tenants.
    list.order(
        "Nº Interno", [&] { return historyOf(viewer.store(), key); }, Finder::step(AUD::internalnumber));
    list.setRowColour(rowColour);
    list.setLines(8);
    Entry& entry = list.entryBesideOrder("Nº Interno:", number, "@n8");
    entry.tip("Número interno").named(viewer.nameOf(AUD::internalnumber));
    // Copies the highlighted row's number into the variable behind the entry, which would
    // otherwise keep showing the old one.
    viewer.onRefresh([&] { number = list.current().internalnumber; });
    viewer.onOpen([&] { entry.focus(); });

    auto [recoveries, space] = rows.columns(0, 1);
    viewer.listRecoveries(recoveries, "List:2", "Pesquisando registros", Qt::AlignLeft);
    viewer.showFieldValues(values);
    values.add(new QWidget, 1);
    co_await viewer.run();
}

} // namespace varenso
