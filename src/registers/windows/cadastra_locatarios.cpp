/*
 * Builds the tenant form, in which a tenant's row is also one numbered lease of a property. The
 * heading ties the row to a property and a landlord, and editing the property code proposes the
 * lease number through proposeLease. Below it come tabs for basic data, addresses, two guarantors
 * and the bank account, most of them made by blocks shared with other forms. Inserts and updates
 * are both written by gravaLocatario.
 */
#include "registers/windows/cadastra_locatarios.h"

#include "audit/windows/audit_keys.h"
#include "base/clock.h"
#include "core/lookups.h"
#include "registers/rules/locacao.h"
#include "registers/windows/form_blocks.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "registers/windows/pesquisa_locadores.h"

namespace varenso {
namespace {

/// A row that moves to another property becomes its latest lease, under the landlord that it already has.
void proposeLease(Form<Locatario>& form) {
    Locatario& locatario = form.row();
    // True when an existing row has its stored property code again. Say that a saved row is lease
    // 3 of property 12: typing 15 proposes the next number for property 15, and typing 12 again
    // brings back 3 instead of using up a new number.
    const bool backHome = !form.isInserting() && locatario.codigoimov == form.before().codigoimov;
    locatario.sequenciai =
        backHome ? form.before().sequenciai : proximaLocacao(form.store(), locatario.codigoimov);
    // Only an insert takes the landlord from the property's current tenant. When the property has
    // no current tenant, the landlord field keeps what it holds.
    if (const auto previous = currentTenant(form.store(), locatario.codigoimov);
        previous && form.isInserting())
        locatario.cliente = previous->cliente;
}

void leaseHeading(Form<Locatario>& form) {
    Locatario& locatario = form.row();
    // The proposal hangs on the edit of the property code, so the lease number and the landlord
    // below are filled before the clerk gets to them, and both stay open to correction.
    form.code("Código do imóvel:", locatario.codigoimov, lookupImovel).required().onEdit([&] {
        proposeLease(form);
    });
    form.sameLine()
        .entry("Qtde de locações:", locatario.sequenciai, "@n02")
        .required()
        .tip("O número desta locação no imóvel");
    form.code("Código do cliente:", locatario.cliente, lookupLocador).required().tip("O locador do imóvel");
    // Only an empty payer is filled in. A payer typed by hand survives, and so does one copied
    // earlier when the tenant's name is changed later.
    form.entry("Locatário:", locatario.nomelocata).required().onAccept([&] {
        // Banks refuse a slip without a payer.
        if (locatario.nomeresponsavel.isEmpty())
            locatario.nomeresponsavel = locatario.nomelocata;
    });
    form.sameLine()
        .options("Situação:", locatario.situacao, {{"ATIVADO", QString{"A"}}, {"DESATIVADO", QString{"D"}}})
        .required();
}

void dadosBasicos(Panel& panel, Locatario& locatario) {
    panel.entry("Responsável:", locatario.nomeresponsavel).tip("O pagador, nos arquivos de remessa");
    documentsLine(panel, locatario.cgccpf, locatario.identidade);
    panel.entry("E-mail:", locatario.email).suffix("(separe os endereços com \";\")");
    panel.entry("Data do cadastro:", locatario.datacadast);
    // The box stores the letters S and N, so the default for a new row has to be one of these two.
    panel.check("Emite Etiqueta", locatario.emiteetiqueta, QString{"S"}, QString{"N"});

    Panel& contrato = panel.group("Contrato");
    contrato.entry("Número do contrato:", locatario.numero_contrato);
    contrato.sameLine().entry("Data do contrato:", locatario.data_contrato);
    contrato.entry("Finalidade:", locatario.finalidade).remembered();
    contrato.entry("Caução:", locatario.caucao);
    contrato.sameLine().entry("Data da Caução:", locatario.datacaucao);
}

// Both guarantors go through here with their own fields. The caller passes references into the
// row, so what is typed lands there directly.
void fiador(Panel& panel, QString& nome, QString& cgccpf, QString& identidade, const AddressFields& address) {
    panel.entry("Fiador:", nome);
    documentsLine(panel, cgccpf, identidade, "CGC/CPF:");
    addressBlock(panel, address);
}

std::vector<RecordForm::Searchable> searchableFields() {
    return {{LOCT::nomelocata, "Nome do locatário"},
            {LOCT::nomeresponsavel, "Responsável"},
            {LOCT::identidade, "Identidade"},
            {LOCT::cgccpf, "CNPJ/CPF"},
            {LOCT::endereco, "Endereço residencial"},
            {LOCT::bairro, "Bairro residencial"},
            {LOCT::cidade, "Cidade residencial"},
            {LOCT::telefonere, "Telefone residencial"},
            {LOCT::enderecoc, "Endereço comercial"},
            {LOCT::bairroc, "Bairro comercial"},
            {LOCT::cidadec, "Cidade comercial"},
            {LOCT::telefoneco, "Telefone comercial"},
            {LOCT::contacorre, "Conta corrente"},
            {LOCT::fiador, "Primeiro fiador"},
            {LOCT::enderecofi, "Endereço do primeiro fiador"},
            {LOCT::cgccpffiador, "CGC/CPF do primeiro fiador"},
            {LOCT::fiador1, "Segundo fiador"},
            {LOCT::enderecofi_1, "Endereço do segundo fiador"},
            {LOCT::cgccpffiador_1, "CGC/CPF do segundo fiador"},
            {LOCT::finalidade, "Finalidade"},
            {LOCT::email, "E-mail"},
            {LOCT::numero_contrato, "Número do contrato"}};
}

} // namespace

Task<FormResult> CadastraLocatarios(Activity& activity, FormCall call) {
    Form<Locatario> form{activity, {"CadastraLocatarios", "Cadastra LOCATÁRIOS", 15}, std::move(call)};
    Locatario& row = form.row();
    leaseHeading(form);
    dadosBasicos(form.tab("&1-Dados Básicos"), row);
    // The two null pointers make addressBlock leave out the complement entries, and the singular
    // prompt replaces the default one at both addresses.
    addressesBlock(form.tab("&2-Endereços"), row, nullptr, nullptr, "Telefone:");
    // Only the five references are given. The postcode and complement pointers stay null, so the
    // guarantor's address shows neither entry.
    fiador(form.tab("&3-Primeiro Fiador"), row.fiador, row.cgccpffiador, row.identidadefiador,
           {row.enderecofi, row.bairrofiador, row.cidadefiador, row.estadofiador, row.telefonesf});
    fiador(form.tab("&4-Segundo Fiador"), row.fiador1, row.cgccpffiador_1, row.identidadefiador_1,
           {row.enderecofi_1, row.bairrofiador_1, row.cidadefiador_1, row.estadofiador_1, row.telefonesf_1});
    bankBlock(form.tab("&5-Dados Bancários"), row.codigobanc, row.codigoagen, row.contacorre, "Conta:");

    // A new lease starts as active, without labels and dated today. The landlord and the lease
    // number are not set here, since they depend on the property code that is still to be typed.
    form.onNewRow([&] {
        row.situacao = "A";
        row.emiteetiqueta = "N";
        row.datacadast = today();
    });
    form.insertWith(gravaLocatario);
    form.updateWith(gravaLocatario);
    // Describes the key by its parts, as a lease is told apart by landlord, property, situation
    // and number together.
    form.describeKey(LOCT::chave_04, "Locador + Imóvel + Situação + Locação");
    form.navigationBar(searchableFields());
    warnOfWhatGoes(form);
    offerHistory(form);
    co_return co_await form.run();
}

} // namespace varenso
