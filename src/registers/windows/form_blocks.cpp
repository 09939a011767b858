/*
 * Supplies the groups of entries that several registers share, and the warning shown before a
 * delete. The entry blocks bind straight to fields of the caller's row by reference, so that row
 * must outlive the panel. The bank block also looks up what was typed and can fill its three
 * fields from a search. For the warning, warnOfWhatGoes has the affected rows counted and
 * whatGoesWith turns the counts into a sentence.
 */
#include "registers/windows/form_blocks.h"

#include "core/integrity.h"
#include "core/tables/ledger.h"
#include "core/tables/payables.h"
#include "core/tables/people.h"
#include "registers/windows/pesquisa_bancos.h"

namespace varenso {

void addressBlock(Panel& panel, const AddressFields& fields) {
    panel.entry("Endereço:", fields.endereco).remembered();
    // A null pointer means that the register has no such field, and the entry is left out.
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
    // Looks up the account by what the three fields hold at the moment of the call. When it is not
    // registered, the typed values come back as a row without names, so the display stays blank
    // and the search still has a row to start from. The display and the button each keep a copy of
    // this lambda, as the local one ends with the function.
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
            // The three fields change together and only after the length check, so a refused
            // choice leaves the earlier account whole.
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
    // The limit itself is valid: 100 passes and 100.01 is refused.
    entry.suffix("%").onAccept([&percentage] {
        if (percentage > 100)
            throw Error{Fault::OutOfRange, "Percentual inválido"}.as(10, "Percentual", "0 e 100");
    });
    return entry;
}

// Writes the sentence from the row counts by table. Counts of 2 for LOCT, 1 for BAN and 3 for INA
// give "Serão excluídos também: 2 locatários, 1 conta bancária e 3 recibos." With nothing to name,
// the result is empty.
QString whatGoesWith(const DeletedRows& deleted) {
    struct Name {
        const Table& table;
        const char* one;
        const char* many;
    };
    // The order here is the order in the sentence. Tables are matched by address, so each entry
    // refers to the table object itself, and a table without an entry is not mentioned.
    static const Name names[] = {
        {ADI::table, "proprietário adicional", "proprietários adicionais"},
        {LOCT::table, "locatário", "locatários"},
        {BAN::table, "conta bancária", "contas bancárias"},
        {BAL::table, "lançamento do balancete", "lançamentos do balancete"},
        {INA::table, "recibo", "recibos"},
        {PAG::table, "mês de contas a pagar", "meses de contas a pagar"},
        {CON::table, "conta a pagar", "contas a pagar"},
    };
    QStringList parts;
    for (const Name& name : names)
        if (const auto found = deleted.find(&name.table); found != deleted.end())
            parts << QString{"%1 %2"}.arg(found->second).arg(found->second == 1 ? name.one : name.many);
    if (parts.isEmpty())
        return {};
    // The last part is taken off first because it is joined with "e" instead of a comma; when it
    // was the only part, it stands alone.
    const QString last = parts.takeLast();
    return "Serão excluídos também: " + (parts.isEmpty() ? last : parts.join(", ") + " e " + last) + ".";
}

void warnOfWhatGoes(RecordForm& form) {
    // The count is made when the note is asked for, not when the form is built, so it concerns the
    // row that the form then holds.
    form.deleteNote([&form]() -> QString {
        try {
            return whatGoesWith(whatDeleteTakes(form.store(), form.anyRow()));
        } catch (const Error& error) {
            // A refusal is the delete's own to tell, after the question; any other failure leaves the count
            // unknown, and the clerk must not take the plain question for "nothing else goes".
            if (error.fault() == Fault::Refused)
                return {};
            return "Não foi possível contar o que será excluído junto com este registro: " + error.text();
        }
    });
}

} // namespace varenso
