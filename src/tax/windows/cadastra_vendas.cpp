/*
 * Runs the window in which the sales are entered, searched and changed. `Cadastra_vendas` creates
 * the form, builds two tabs whose controls are bound to the fields of the form's own row, and then
 * waits until the form ends. Checks on single entries run when the entry is accepted, and answer
 * through `avisa`. Controls and callbacks keep references into that row, so the form has to exist
 * before the tabs are built and to outlive them.
 */
#include "tax/windows/cadastra_vendas.h"

#include "core/tables/sales.h"
#include "payables/windows/partes_contas.h"
#include "tax/rules/registros_dimob.h"

namespace varenso {
namespace {

// Not a coroutine itself: the beep sounds at the call, and the task of `recusa` is handed on for
// the caller to await.
Task<> avisa(Activity& activity, QString motivo) {
    QApplication::beep();
    return recusa(activity, std::move(motivo));
}

/// What the tips and the search's caption call the text fields, in the order in which they are searched.
std::vector<RecordForm::Searchable> textFields() {
    return {{VEN::cgccpf, "Número do CNPJ ou CPF do comprador"},
            {VEN::nome_comprador, "Nome do comprador"},
            {VEN::cnpj_cpf, "CNPJ/CPF do Vendedor"},
            {VEN::nome_vendedor, "Nome do Vendedor"},
            {VEN::numero_contrato, "Número do Contrato"},
            {VEN::tipo_imovel, "Tipo do imóvel"},
            {VEN::endereco, "Endereço do imóvel"},
            {VEN::estado, "Estado residencial"}};
}

Control& described(Control& control) {
    for (const auto& [field, description] : textFields())
        if (&field == control.field())
            control.tip(description);
    return control;
}

Control& textEntry(Panel& panel, const QString& prompt, QString& text) {
    return described(panel.entry(prompt, text).remembered()).required();
}

void taxNumberEntry(Panel& panel, const QString& prompt, QString& number) {
    Control& entry = textEntry(panel, prompt, number);
    // The callback runs long after this function has returned. It therefore captures the activity
    // and the row's string, which live on, and not the local `entry`.
    entry.onAccept([&activity = entry.window().activity(), &number]() -> Task<> {
        if (!isUnformattedTaxNumber(number))
            co_await avisa(activity,
                           "Informe somente números. A DIMOB não aceita nenhum tipo de formatação.");
    });
}

// The callback for the date captures by reference. That holds because `activity` and `venda`
// belong to the caller; a local variable of this function must not be used in it.
void dadosTab(Activity& activity, Panel& tab, Venda& venda) {
    tab.entry("Ano da Venda:", venda.ano_venda, "@n04").required().tip("Ano da realização da venda");
    tab.entry("Sequência:", venda.sequenciai, "@n02").required().statusText("Qtde de locações");
    taxNumberEntry(tab, "CNPJ/CPF do comprador:", venda.cgccpf);
    textEntry(tab, "Nome do Comprador:", venda.nome_comprador);
    taxNumberEntry(tab, "CNPJ/CPF do Vendedor:", venda.cnpj_cpf);
    textEntry(tab, "Nome do Vendedor:", venda.nome_vendedor);
    textEntry(tab, "Nº do Contrato:", venda.numero_contrato);
    tab.entry("Data do Contrato:", venda.data_contrato)
        .required()
        .tip("Data do Contrato")
        .onAccept([&]() -> Task<> {
            // With 2023 as the year of the sale, a contract of 5 January 2024 is refused.
            if (venda.data_contrato.year() != venda.ano_venda)
                co_await avisa(activity,
                               "A data do contrato não pode ter um ano diferente do Ano do lançamento.");
        });
    tab.entry("Valor da Venda:", venda.valor_venda, pictures::money).required().tip("Valor da Venda");
    tab.entry("Valor da Comissão:", venda.valor_comissao, pictures::money)
        .required()
        .tip("Valor da comissão");
}

void imovelTab(RecordForm& form, Panel& tab, Venda& venda) {
    // The row stores the letter, not the caption. `r04` writes that letter as it is, and the
    // printed list tests it for "U".
    described(tab.options("Tipo do Imóvel:", venda.tipo_imovel, {{"Rural", "R"}, {"Urbano", "U"}}));
    textEntry(tab, "Endereço:", venda.endereco);
    tab.entry("CEP:", venda.cep, pictures::cep).required().statusText("CEP residencial");
    form.mayLeaveBlank(tab.entry("Código do Município:", venda.codigo_municipio, "@n04")
                           .required()
                           .tip("Código do Município do Imóvel"));
    tab.entry("Estado:", venda.estado).remembered().required().statusText("Estado residencial");
}

} // namespace

Task<FormResult> Cadastra_vendas(Activity& activity, FormCall call) {
    Form<Venda> form{activity, {"Cadastra_vendas", "Cadastra VENDAS", 10}, std::move(call)};
    // A reference, not a copy: what the user types must land in the row that the form handles.
    Venda& venda = form.row();
    dadosTab(activity, form.tab("&1-Dados"), venda);
    imovelTab(form, form.tab("&2-Imóvel"), venda);
    // A new row starts with sequence 1, which the user can change.
    form.onNewRow([&] { venda.sequenciai = 1; });
    form.navigationBar(textFields(),
                       {.onTop = true, .tenBackAsksAboutNewRow = true, .unfoundEndsOnFirst = true});
    // Awaited here instead of returning the task of `run`, because `form` lives in this coroutine
    // and would be destroyed while the window is still open.
    co_return co_await form.run();
}

} // namespace varenso
