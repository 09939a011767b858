/*
 * Produces the placeholders of the contracts, each a name between `#` signs with its text taken
 * from the register. Two builders turn rows into titled groups, one for the agency and the
 * landlord and one for the tenancy. The catalogue of fields calls them with empty rows, while real
 * contracts call them with stored rows and flatten the groups into one list. The tenancy contract
 * extends the administration contract, so it carries the landlord's fields too. Small formatters
 * make blank data vanish from the text instead of leaving stray zeros or commas.
 */
#include "registers/rules/campos_do_contrato.h"

#include "base/clock.h"
#include "base/picture.h"
#include "base/tax_number.h"
#include "base/words.h"
#include "core/lookups.h"
#include "core/tables/properties.h"

namespace varenso {
namespace {

using Grupos = std::vector<GrupoDeCampos>;

QString cep(const Value& value) {
    // A blank code gives an empty text and is not passed to the picture.
    return isBlank(value) ? QString{} : pictures::cep.show(value);
}

// Zero stands for "not filled in" and gives an empty text, so this suits codes, terms and days but
// not amounts.
QString numero(int value, const Picture& picture = "@n6") {
    return value ? picture.show(value) : QString{};
}

// Unlike `numero`, zero is shown: a deposit of nothing is still an amount.
QString valor(Decimal amount) {
    return pictures::money.show(amount);
}

QString porExtenso(Date date) {
    // The day has no leading zero and the month is in lower case, as in "5 de março de 2024".
    return QString{"%1 de %2 de %3"}.arg(date.day()).arg(monthName(date.month()).toLower()).arg(date.year());
}

QString joined(QStringList parts, const QString& separator) {
    // Dropping the empty parts before joining is what avoids doubled separators: "Santos" and ""
    // joined by "/" give "Santos". `parts` is a copy, so the caller's list is untouched.
    parts.removeAll(QString{});
    return parts.join(separator);
}

/// An address on one line, without the commas of the parts that are blank.
QString porInteiro(const QString& rua, const QString& bairro, const QString& cidade, const QString& estado,
                   const Value& codigo = 0) {
    // City and state are joined first and count as one part, as in "Rua A, Centro, Santos/SP". If
    // both are blank, the pair is empty and the outer call drops it. A blank `codigo` takes its
    // "CEP" label away with it.
    return joined({rua, bairro, joined({cidade, estado}, "/"), isBlank(codigo) ? "" : "CEP " + cep(codigo)},
                  ", ");
}

QString porInteiro(const Imovel& imovel) {
    return porInteiro(imovel.enderecoim, imovel.bairro, imovel.cidade, imovel.estado, imovel.cep);
}

/// A property that has passed to another landlord still has this one in its former tenants' rows.
QString imoveisDe(Store& store, const Locador& locador) {
    QStringList imoveis;
    // Goes from the landlord to his tenants' rows and from each of them to its property. So a
    // property that no tenant's row links to this landlord is not listed.
    for (const Locatario& locatario : store.select(LOCT::chave_04, locador.codigoloca)) {
        // The tenant who holds the property now, whichever landlord his row names.
        const auto atual = currentTenant(store, locatario.codigoimov);
        const auto imovel = store.find(IMO::chave_01, locatario.codigoimov);
        // Rows are compared by id. If tenant A left the property and tenant B came in, A's row
        // fails the test and B's passes, so the property is listed once, and only under the
        // landlord of B. A row whose property or current tenant is not found is passed over.
        if (imovel && atual && atual->origin.id == locatario.origin.id)
            imoveis << porInteiro(*imovel) + " (taxa de administração de " + valor(imovel->taxaadmini) + "%)";
    }
    // Semicolons, because the addresses themselves contain commas. A landlord without current
    // tenants gives an empty text.
    return imoveis.join("; ");
}

// clang-format off
Grupos daAdministracao(const Usuario& usu, const Locador& locd, const QString& imoveis) {
    // `imoveis` comes in as finished text, so this function needs no store and can also be called
    // with empty rows. The names are what contract texts refer to: renaming one here leaves the
    // old name without a value wherever it is used.
    return {
        {"Geral", {
            {"#DATA_DE_HOJE#",                 today().toString()},
            {"#DATA_DE_HOJE_POR_EXTENSO#",     porExtenso(today())}}},
        {"Administradora", {
            {"#NOME_DA_ADMINISTRADORA#",       usu.usuarioempresa},
            {"#CNPJ_DA_ADMINISTRADORA#",       formattedTaxNumber(usu.usuariocgc)},
            {"#CRECI_DA_ADMINISTRADORA#",      usu.usuariocreci},
            {"#ENDERECO_DA_ADMINISTRADORA#",   porInteiro(usu.usuarioendereco, usu.usuariobairro, usu.usuariocidade,
                                                          usu.usuarioestado, usu.usuariocep)},
            {"#CIDADE_DA_ADMINISTRADORA#",     usu.usuariocidade},
            {"#TELEFONE_DA_ADMINISTRADORA#",   usu.usuariotels},
            {"#EMAIL_DA_ADMINISTRADORA#",      usu.email}}},
        {"Locador", {
            {"#CODIGO_DO_LOCADOR#",            numero(locd.codigoloca, pictures::code)},
            {"#NOME_DO_LOCADOR#",              locd.nomelocado},
            {"#CPF_DO_LOCADOR#",               formattedTaxNumber(locd.cgccpf)},
            {"#IDENTIDADE_DO_LOCADOR#",        locd.identidade},
            {"#NASCIMENTO_DO_LOCADOR#",        locd.nascimento.toString()},
            {"#ENDERECO_DO_LOCADOR#",          porInteiro(joined({locd.endereco, locd.complemento}, ", "),
                                                          locd.bairro, locd.cidade, locd.estado, locd.cep)},
            {"#ENDERECO_COMERCIAL_DO_LOCADOR#", porInteiro(joined({locd.enderecoc, locd.complementoc}, ", "),
                                                          locd.bairroc, locd.cidadec, locd.estadoc, locd.cepc)},
            {"#TELEFONE_DO_LOCADOR#",          locd.telefonere},
            {"#EMAIL_DO_LOCADOR#",             locd.e_mail},
            {"#BANCO_DO_LOCADOR#",             numero(locd.codigobanc, "@n04")},
            {"#AGENCIA_DO_LOCADOR#",           numero(locd.codigoagen, "@n04")},
            {"#CONTA_DO_LOCADOR#",             locd.contacorre},
            {"#FAVORECIDO_DO_LOCADOR#",        locd.nomecorren},
            {"#PIX_DO_LOCADOR#",               locd.chave_pix},
            {"#IMOVEIS_DO_LOCADOR#",           imoveis}}},
    };
}

// Takes the tenant's row and the property's, because the terms of the lease are spread over both:
// the contract's number, purpose and deposit come from the tenant, while its start, end, rent and
// due day come from the property.
Grupos daLocacao(const Locatario& loct, const Imovel& imo) {
    // The closing `#` keeps `#NOME_DO_FIADOR#` from matching within `#NOME_DO_FIADOR_2#`. The
    // guarantors' addresses are given without a postal code. The parking spaces do not go through
    // `numero`, so a zero there is printed.
    return {
        {"Locatário", {
            {"#NOME_DO_LOCATARIO#",            loct.nomelocata},
            {"#RESPONSAVEL_DO_LOCATARIO#",     loct.nomeresponsavel},
            {"#CPF_DO_LOCATARIO#",             formattedTaxNumber(loct.cgccpf)},
            {"#IDENTIDADE_DO_LOCATARIO#",      loct.identidade},
            {"#ENDERECO_DO_LOCATARIO#",        porInteiro(loct.endereco, loct.bairro, loct.cidade, loct.estado, loct.cep)},
            {"#ENDERECO_COMERCIAL_DO_LOCATARIO#", porInteiro(loct.enderecoc, loct.bairroc, loct.cidadec,
                                                          loct.estadoc, loct.cepc)},
            {"#TELEFONE_DO_LOCATARIO#",        loct.telefonere},
            {"#EMAIL_DO_LOCATARIO#",           loct.email}}},
        {"Fiadores", {
            {"#NOME_DO_FIADOR#",               loct.fiador},
            {"#CPF_DO_FIADOR#",                formattedTaxNumber(loct.cgccpffiador)},
            {"#IDENTIDADE_DO_FIADOR#",         loct.identidadefiador},
            {"#ENDERECO_DO_FIADOR#",           porInteiro(loct.enderecofi, loct.bairrofiador, loct.cidadefiador,
                                                          loct.estadofiador)},
            {"#TELEFONE_DO_FIADOR#",           loct.telefonesf},
            {"#NOME_DO_FIADOR_2#",             loct.fiador1},
            {"#CPF_DO_FIADOR_2#",              formattedTaxNumber(loct.cgccpffiador_1)},
            {"#IDENTIDADE_DO_FIADOR_2#",       loct.identidadefiador_1},
            {"#ENDERECO_DO_FIADOR_2#",         porInteiro(loct.enderecofi_1, loct.bairrofiador_1, loct.cidadefiador_1,
                                                          loct.estadofiador_1)},
            {"#TELEFONE_DO_FIADOR_2#",         loct.telefonesf_1}}},
        {"Imóvel", {
            {"#CODIGO_DO_IMOVEL#",             numero(imo.codigoimov, pictures::code)},
            {"#ENDERECO_DO_IMOVEL#",           porInteiro(imo)},
            {"#CIDADE_DO_IMOVEL#",             imo.cidade},
            {"#INSCRICAO_DO_IMOVEL#",          imo.inscpredia},
            {"#CONDOMINIO_DO_IMOVEL#",         imo.condedific},
            {"#VAGAS_DO_IMOVEL#",              QString::number(imo.vagasgarag)}}},
        {"Locação", {
            {"#NUMERO_DO_CONTRATO#",           loct.numero_contrato},
            {"#DATA_DO_CONTRATO#",             loct.data_contrato.toString()},
            {"#INICIO_DO_CONTRATO#",           imo.iniciocont.toString()},
            {"#FIM_DO_CONTRATO#",              imo.fimcontrat.toString()},
            {"#PRAZO_DO_CONTRATO#",            numero(imo.prazo)},
            {"#FINALIDADE_DA_LOCACAO#",        loct.finalidade},
            {"#VALOR_DO_ALUGUEL#",             valor(imo.aluguelatu)},
            {"#VALOR_DO_ALUGUEL_POR_EXTENSO#", extenso(imo.aluguelatu)},
            {"#DIA_DO_VENCIMENTO#",            numero(imo.dia_cobranca)},
            {"#INDICE_DO_REAJUSTE#",           imo.indicereaj},
            {"#VALOR_DA_CAUCAO#",              valor(loct.caucao)},
            {"#VALOR_DA_CAUCAO_POR_EXTENSO#",  extenso(loct.caucao)},
            {"#DATA_DA_CAUCAO#",               loct.datacaucao.toString()},
            {"#TAXA_DE_ADMINISTRACAO#",        valor(imo.taxaadmini)}}},
    };
}
// clang-format on

std::vector<Placeholder> with(std::vector<Placeholder> campos, const Grupos& grupos) {
    // The titles of the groups are dropped and the order is kept. Nothing is checked for
    // duplicates, so a name used in both builders would appear twice in a tenancy contract.
    for (const GrupoDeCampos& grupo : grupos)
        campos.insert(campos.end(), grupo.campos.begin(), grupo.campos.end());
    return campos;
}

} // namespace

// The groups come from the same builders that fill real contracts, so a field added there shows up
// here with no second list to maintain. The values are those of empty rows and tell nothing about
// any contract, except for today's date.
std::vector<GrupoDeCampos> camposDosContratos() {
    Grupos grupos = daAdministracao({}, {}, {});
    // Appended after the agency's groups, the same order in which `contratoDeLocacao` lists its
    // fields.
    std::ranges::move(daLocacao({}, {}), std::back_inserter(grupos));
    return grupos;
}

std::vector<Placeholder> contratoDeAdministracao(Store& store, const Locador& locador) {
    // Starts from an empty list. The agency's own row is read from the store at each call.
    return with({}, daAdministracao(agency(store), locador, imoveisDe(store, locador)));
}

std::vector<Placeholder> contratoDeLocacao(Store& store, const Locatario& locatario) {
    // The landlord is found through `cliente` of the tenant's row and the property through
    // `codigoimov`.
    const auto locador = store.find(LOCD::chave_01, locatario.cliente);
    const auto imovel = store.find(IMO::chave_01, locatario.codigoimov);
    // Both rows are dereferenced below, so a missing one must stop here. The refusal comes before
    // any field is built, and no contract is made with half its data blank.
    if (!locador || !imovel)
        throw Error::refusal("O imóvel ou o locador deste locatário não está cadastrado.");
    // The landlord's fields come first and include the list of all his let properties, not just
    // the one of this lease.
    return with(contratoDeAdministracao(store, *locador), daLocacao(locatario, *imovel));
}

} // namespace varenso
