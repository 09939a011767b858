/*
 * Lets a browse fill a contract model with the values of its highlighted row. The button made by
 * `botaoContrato` gathers the values, asks for the model through `SelecionaContrato`, asks where
 * the result goes through `escolheSaida`, and only then merges. An empty model name or a cancelled
 * question ends the command with nothing merged. A side window lists the fields that a model can
 * contain.
 */
#include "registers/windows/seleciona_contrato.h"

#include "registers/rules/campos_do_contrato.h"
#include "ui/kit/file_dialogs.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"

namespace varenso {
namespace {

constexpr auto pastaDosModelos = "Contratos";

Task<> MostraCamposDoContrato(Activity& activity) {
    QStringList grupos;
    for (const auto& [titulo, campos] : camposDosContratos()) {
        // A reference into the list, valid until the next group is appended; the inner loop adds
        // the group's fields to this same text.
        QString& texto = grupos.emplace_back(titulo);
        for (const Placeholder& campo : campos)
            texto += "\n    " + campo.name;
    }
    QString lista = grupos.join("\n\n");

    Window window{
        activity,
        {.procedure = "MostraCamposDoContrato", .title = "Campos dos Contratos", .resizable = true}};
    window.note(
        "Escreva estes campos no modelo, e o contrato sai com os dados no lugar deles. No contrato de "
        "administração valem os três primeiros grupos.");
    window.memo({}, lista, 20).readOnly();
    window.closeCommand(faces::close);
    co_await window.run();
}

Task<std::optional<ContractOutput>> escolheSaida(Activity& activity) {
    const Message question{
        .text = "Deseja uma PREVISÃO deste contrato ?|Com \"Não\", ele vai direto para a impressora.||"
                "A previsão é uma cópia: o modelo não muda. Para guardar o contrato preenchido, use "
                "\"Salvar como\" no processador de textos.",
        .title = "Contrato",
        .icon = Icon::Question,
        .buttons = {Button::Yes, Button::No, Button::Cancel},
        .defaultButton = Button::Yes};
    // Cancel, like any other answer, gives no output, which the caller takes as giving up.
    switch (co_await MessageWindow(activity, question)) {
    case Button::Yes: co_return ContractOutput::Preview;
    case Button::No: co_return ContractOutput::Print;
    default: co_return std::nullopt;
    }
}

} // namespace

Task<QString> SelecionaContrato(Activity& activity) {
    QString modelo;
    ParameterWindow window{activity, {"SelecionaContrato", "Seleciona Contrato"}};
    const auto escolhe = [&]() -> Task<> {
        const FileRequest request{"Selecione um Contrato", "Arquivos do MSWord|*.DOC",
                                  modelo.isEmpty() ? pastaDosModelos : modelo};
        // When the file dialog returns no file, the name already there stays.
        modelo = (co_await chooseFileToOpen(activity, request)).value_or(modelo);
    };
    window.entry("Contrato:", modelo, "@s255").remembered().sideButton(escolhe).named("?GLO:NomeDoContrato");
    window
        .command({"&Campos", "help-about", "Os campos que um modelo pode conter"},
                 [&] { return MostraCamposDoContrato(activity); })
        .unchecked();
    // The result is not looked at and the entries are stored explicitly, so the name typed is kept
    // even when the window is not accepted.
    co_await window.accepted();
    window.storeEntries();
    co_return modelo;
}

void botaoContrato(RecordBrowse& browse, const QString& tip,
                   std::function<std::vector<Placeholder>(const Row&)> campos) {
    browse.extraCommand(
        {"Con&trato", "document-print", tip}, [&browse, campos = std::move(campos)]() -> Task<> {
            Activity& activity = browse.activity();
            // Taken before the first question, so the contract is filled from the row that was
            // highlighted when the button was pressed.
            const std::vector<Placeholder> valores = campos(*browse.currentStored());
            const QString modelo = co_await SelecionaContrato(activity);
            if (modelo.isEmpty())
                co_return;
            if (const auto saida = co_await escolheSaida(activity))
                co_await runProcess(activity, {"Preenchendo o Contrato. Aguarde."},
                                    [&](Store&, Progress&) { mergeContract(modelo, valores, *saida); });
        });
}

} // namespace varenso
