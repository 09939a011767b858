/*
 * Lets the user choose fields of a table, order them, adjust their formats and export them to a
 * file. Offered fields stand on the left and chosen ones on the right; the buttons change
 * `pedido_.campos` and the right-hand list together, so that one row number serves both.
 * Confirming gives a copy of the request to writeFile, which asks for the path and runs the export
 * as a job, repeating it when the user answers an error with Retry. The three public commands
 * differ only in procedure name and table.
 */
#include "listings/windows/exporta_cadastros.h"

#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "listings/rules/exportacao.h"
#include "listings/windows/marking_list.h"
#include "ui/kit/file_dialogs.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"
#include "ui/kit/window.h"

namespace varenso {
namespace {

const ButtonFace okFace{"&OK", "dialog-ok-apply"};

constexpr auto ajuda =
    "Após incluir um campo na coluna da direita e clicar no botão \"Formato\" uma tela será mostrada com o "
    "formato do campo a ser exportado. Normalmente não é uma tela será mostrada com o formato do campo a ser "
    "exportado. Normalmente não é preciso fazer nada, mas nos campos com data, se o formato mostrado NÃO for "
    "\"@D06\", então digite esse formato você mesmo. Com isso fica garantido que esse campo com uma data será "
    "exportado no formato correto de DD/MM/AAAA (ex: 10/11/2011). Caso contrário um número com 5 dígitos será "
    "exportado, visto que é assim que o sistema armazena esses tipos de campos.";

/// Gives the same picture back when the user cancels.
Task<Picture> AskPictureFormat(Activity& activity, Picture picture) {
    // The entry edits this copy, so `picture` is still untouched if the window is cancelled.
    QString text = picture.text();
    ParameterWindow window{activity,
                           {.procedure = "AskPictureFormat",
                            .title = "Digite o Formato...",
                            .isProcedure = false,
                            .offersHelp = false},
                           okFace,
                           faces::cancel};
    // Refuses a text that does not begin with "@", an empty one included. The message has to come
    // before the throw, because Cancelled says nothing to the user by itself.
    window.entry("Formato:", text, "@s30").onEdit([&]() -> Task<> {
        if (text.startsWith(u'@'))
            co_return;
        co_await tell(activity, "Formato deve começar com \"@\"", "Formato Inválido!", Icon::Information);
        throw Cancelled{};
    });
    co_return co_await window.accepted() ? Picture{text} : picture;
}

// Goes by the letter after the "@", in either case: "@s30" gives "Alfa-num" and "@N10.2" gives
// "Numérico". Another kind, such as "@D06", is shown as it stands, and so is a picture too short
// to have that letter.
QString describe(const Picture& picture) {
    const QString kind = picture.text().mid(1, 1).toLower();
    return kind == "s" ? "Alfa-num" : kind == "n" ? "Numérico" : picture.text();
}

Task<> writeFile(Activity& activity, PedidoDeExportacao pedido) {
    const FileRequest request{"Arquivo de Exportação", "Arquivos de Exportação|*.CSV|Todos os Arquivos|*.*"};
    const std::optional<QString> path = co_await chooseFileToSave(activity, request);
    if (!path)
        co_return;

    // Made once, outside the loop, so that a retry runs the same object again with whatever state
    // the failed run left in it.
    Exportacao exportacao{std::move(pedido), *path};
    // Carries the error out of the job. The question needs an await, which the job, a plain
    // function, cannot do.
    std::optional<Error> unwritten;
    const Job job = [&](Store& store, Progress& progress) {
        unwritten = exportacao.run(store, progress);
        // It stops without a word, since the question about the line is asked here.
        if (unwritten)
            throw Cancelled{};
    };
    for (;;) {
        // Cleared before each run, so that an error from the last turn is not taken for a new one
        // if the job ends before it assigns a result.
        unwritten.reset();
        co_await runProcess(activity, {.title = "Exportando Registros"}, job);
        if (!unwritten)
            co_return;
        const Message question{unwritten->text(),
                               unwritten->title(),
                               unwritten->icon(),
                               {Button::Abort, Button::Retry},
                               Button::Abort};
        // Any answer but Retry gives up, and the function returns normally, so the caller cannot
        // tell this from a finished export.
        if (co_await MessageWindow(activity, question) != Button::Retry)
            co_return;
    }
}

/// The rows of the list on the right are those of `pedido_.campos`, in step.
class ExportWindow : public Window {
public:
    // `pedido_` is given the address of `table`, which must therefore outlive the window.
    ExportWindow(Activity& activity, QString procedure, const Table& table)
        : Window{activity,
                 {.procedure = std::move(procedure),
                  .title = "Selecione Campos a Exportar",
                  .number = 4,
                  .resizable = true}},
          oferecidos_{camposExportaveis(table)},
          pedido_{&table} {
        auto [left, middle, right] = columns(1, 0, 1);
        // With 0 as the anchor, the first Shift on the left marks from the top row. The list on
        // the right has no anchor until a row is marked by hand.
        todos_ = &left.add(new MarkingList{"AllFieldsList", "Todos os Campos", 0}, 1);
        for (const CampoExportado& campo : oferecidos_)
            todos_->append(campo.label);
        left.check("Inclui Cabeçalho com os &Nomes dos Campos", pedido_.cabecalho);
        addButtons(middle);
        escolhidos_ = &right.add(new MarkingList{"ExportFieldsList", "Campos a Exportar"}, 1);
        right.display("Formato:", [this] { return formatoAtual(); }, "@s20");
        // The text of "Formato:" depends on the current row on the right, so each change of that
        // row posts an empty step to the window for the display's sake.
        QObject::connect(escolhidos_, &QTableWidget::currentCellChanged, &context(), [this] { post([] {}); });

        setDefault(command(okFace, [this] { return exporta(); }));
        closeCommand(faces::cancel);
        command({"Ajuda", "help-contents"}, [&activity] { return tell(activity, ajuda); });
        onOpen([this] { todos_->setFocus(); });
    }

private:
    void addButtons(Panel& panel) {
        const std::array buttons{&panel.button({"&Incluir ->", "list-add"}, [this] { inclui(); }),
                                 &panel.button({"&Remover", "list-remove"}, [this] { remove(); }),
                                 &panel.button({"Para &Cima", "go-up"}, [this] { move(-1); }),
                                 &panel.button({"Para &Baixo", "go-down"}, [this] { move(+1); }),
                                 &panel.button({"&Formato", "document-edit"}, [this] { return formata(); })};
        for (const PushButton* button : buttons)
            button->widget().setFixedWidth(widthFor("@s11", widget().fontMetrics()));
    }

    QString formatoAtual() const {
        // Without a current row this is -1, and the display stays empty. Otherwise the row also
        // counts into `campos`, which holds only while the two are kept in step.
        const int row = escolhidos_->currentRow();
        return row < 0 ? QString{} : describe(pedido_.campos.at(row).picture);
    }

    // The button handlers end here, so the keyboard is back in a list after a button was pressed.
    // With nothing chosen, the list on the right has no row to work on, so the left one gets the
    // focus.
    void focusList() { (pedido_.campos.empty() ? todos_ : escolhidos_)->setFocus(); }

    // Adds the fields marked on the left, in the order of that list, after those already chosen. A
    // field chosen earlier is not added twice: its row on the right is only marked, and its place
    // and picture stay. With two fields chosen, a new one gets place 2, equal to the size, so it
    // is appended and becomes row 2.
    void inclui() {
        std::vector<CampoExportado>& campos = pedido_.campos;
        for (int row = 0; row < todos_->rowCount(); ++row) {
            if (!todos_->isMarked(row))
                continue;
            const CampoExportado& campo = oferecidos_[row];
            const auto place =
                std::ranges::find(campos, campo.field, &CampoExportado::field) - campos.begin();
            if (place == std::ssize(campos)) {
                campos.push_back(campo);
                escolhidos_->append(campo.label);
            }
            escolhidos_->mark(static_cast<int>(place));
        }
        focusList();
    }

    void remove() {
        // Goes from the bottom up, because taking out a row renumbers those below it. With rows 1
        // and 2 marked, row 2 goes first and row 1 keeps its number.
        for (int row = escolhidos_->rowCount() - 1; row >= 0; --row) {
            if (escolhidos_->isMarked(row)) {
                escolhidos_->remove(row);
                pedido_.campos.erase(pedido_.campos.begin() + row);
            }
        }
        focusList();
    }

    // Moves the highlighted row, whatever is marked. Moving up from row 0 gives -1 and does
    // nothing. `from` needs its own test, because without a current row a step of +1 would give a
    // valid 0.
    void move(int step) {
        const int from = escolhidos_->currentRow(), to = from + step;
        if (from >= 0 && to >= 0 && to < escolhidos_->rowCount()) {
            std::swap(pedido_.campos[from], pedido_.campos[to]);
            escolhidos_->swap(from, to);
            // The highlight follows the field, so pressing the button again carries the same field
            // further.
            escolhidos_->highlight(to);
        }
        focusList();
    }

    Task<> formata() {
        if (const int row = escolhidos_->currentRow(); row >= 0) {
            // The reference points into `campos` during the wait, so the vector must not grow or
            // shrink while the format window is open.
            Picture& picture = pedido_.campos[row].picture;
            picture = co_await AskPictureFormat(activity(), picture);
        }
        focusList();
    }

    Task<> exporta() {
        if (pedido_.campos.empty()) {
            co_await tell(activity(), "Você deve selecionar um ou mais campos para exportar.",
                          "Sem Campos Selecionados para Exportar !", Icon::Information);
            co_return focusList();
        }
        // Cancelling the file dialog or giving up after an error also makes writeFile return
        // normally, so this window closes then too.
        co_await attempt(activity(), [this] { return writeFile(activity(), pedido_); });
        finish();
    }

    std::vector<CampoExportado> oferecidos_;
    PedidoDeExportacao pedido_;
    MarkingList* todos_;
    MarkingList* escolhidos_;
};

Task<> exportaCadastro(Activity& activity, QString procedure, const Table& table) {
    // The window lives in this coroutine's frame and is awaited here. The commands below can
    // return the task as it is, since they hold nothing it needs.
    ExportWindow window{activity, std::move(procedure), table};
    co_await window.run();
}

} // namespace

Task<> ExportaImoveis(Activity& activity) {
    return exportaCadastro(activity, "ExportaImoveis", IMO::table);
}

Task<> ExportaLocatarios(Activity& activity) {
    return exportaCadastro(activity, "ExportaLocatarios", LOCT::table);
}

Task<> ExportaLocadores(Activity& activity) {
    return exportaCadastro(activity, "ExportaLocadores", LOCD::table);
}

} // namespace varenso
