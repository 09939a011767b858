#include "registers/windows/form_blocks.h"

#include "core/integrity.h"
#include "registers/windows/pesquisa_bancos.h"

namespace varenso {

void addressBlock(Panel& panel, const AddressFields& fields) {
    panel.entry("Endereço:", fields.endereco).remembered();
    if (fields.complemento)
        panel.sameLine().entry("Complemento:", *fields.complemento);
    panel.entry("Bairro:", fields.bairro).remembered();
    panel.sameLine().entry("Cidade:", fields.cidade).remembered();
    panel.sameLine().entry("Estado:", fields.estado).upperCase();
    if (fields.cep)
        panel.sameLine().entry("CEP:", *fields.cep, pictures::cep);
    panel.entry(fields.telefonesPrompt, fields.telefones);
}

void bankBlock(Panel& panel, int& banco, int& agencia, QString& conta, const QString& contaPrompt) {
    Entry& bankEntry = panel.entry("Banco:", banco, "@n04");
    Window& window = bankEntry.window();
    const auto registered = [&] {
        const Banco typed{.codigobanco = banco, .codigoagencia = agencia, .numeroconta = conta};
        return window.store().find(BAN::chave_01, banco, agencia, conta).value_or(typed);
    };
    panel.sameLine().entry("Agência:", agencia, "@n04");
    Entry& accountEntry = panel.sameLine().entry(contaPrompt, conta);
    panel.display("Banco e agência:", [registered] {
        const Banco row = registered();
        return row.nomeagencia.isEmpty() ? row.nomebanco : row.nomebanco + " - " + row.nomeagencia;
    });

    bankEntry.sideButton(
        [&, registered]() -> Task<> {
            const std::optional<Banco> chosen = co_await PesquisaBancos(window.activity(), registered());
            if (!chosen)
                co_return;
            // A number cut short would be somebody else's account.
            if (const int room = accountEntry.picture().width(); chosen->numeroconta.size() > room)
                throw Error::refusal(QString{"Neste cadastro a conta pode ter até %1 caracteres."}.arg(room));
            banco = chosen->codigobanco;
            agencia = chosen->codigoagencia;
            conta = chosen->numeroconta;
        },
        "Pesquisa as contas bancárias cadastradas");
}

void documentsLine(Panel& panel, QString& cgccpf, QString& identidade, const QString& cgccpfPrompt,
                   const QString& identidadePrompt) {
    panel.entry(cgccpfPrompt, cgccpf);
    panel.sameLine().entry(identidadePrompt, identidade);
}

Entry& percentageEntry(Panel& panel, const QString& prompt, Decimal& percentage) {
    Entry& entry = panel.entry(prompt, percentage, "@n6`2");
    entry.suffix("%").onAccept([&percentage] {
        if (percentage > 100)
            throw Error{Fault::OutOfRange, "Percentual inválido"}.as(10, "Percentual", "0 e 100");
    });
    return entry;
}

void warnOfLedgerLines(RecordForm& form) {
    form.deleteNote([&form] {
        return deleteTakesLedgerLines(form.store(), form.anyRow())
                   ? "Os lançamentos do balancete ligados a este registro também serão excluídos."
                   : "";
    });
}

} // namespace varenso
