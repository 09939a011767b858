/*
 * Writes the rows that the agency has once, whatever its number of properties: its own description
 * and collection agreement, the chart of accounts, the fee bands, the monthly indices and a label
 * layout. The helpers either fill a row handed to them, return a finished one or insert a series
 * themselves, and writeOffice puts them in order. One Faker with a fixed seed passes through them,
 * so the order of the draws is part of the result.
 */
#include "base/tax_number.h"
#include "core/tables/agency.h"
#include "core/tables/financial.h"
#include "core/tables/support.h"
#include "sample/chapters.h"
#include "sample/faker.h"

namespace varenso::sample {
namespace {

// Fills only part of the row. The two tax numbers are drawn here, before any index, so another
// draw added here would change every index that writeIndices stores.
void describeCompany(Usuario& agency, Faker& faker) {
    agency.usuarioempresa = "Imobiliária Ipê Amarelo Ltda";
    agency.usuarioemprresu = "Ipê Amarelo";
    agency.usuarioendereco = "Rua da Assembléia, 120, sala 804";
    agency.usuariobairro = "Centro";
    agency.usuariocidade = "Rio de Janeiro";
    agency.usuarioestado = "RJ";
    agency.usuariocep = "20011000";
    agency.codigo_municipio = 6001;
    agency.usuariocgc = faker.cnpj();
    agency.cpf_responsavel = bareTaxNumber(faker.cpf());
    agency.usuarioinscrest = "Isento";
    agency.usuarioinscrmun = "0.412.877-3";
    agency.usuariotels = "(21) 2555-0140";
    agency.usuariofax = "(21) 2555-0141";
    agency.email = "contato@example.com";
    agency.seu_email = "cobranca@example.com";
    agency.modem_paridade = "0";
    agency.entertab = 1;
    agency.emite_zebras = 1;
}

// Codes and check digits are strings, since several have leading zeros that a number would lose,
// as in "0056789" and "09".
void describeCollection(Usuario& agency) {
    agency.bancocedente = "BRADESCO";
    agency.codigobancocedente = "237";
    agency.codigobancocedente_dv = "2";
    agency.codigoagenciacedente = "1234";
    agency.codigoagenciacedente_dv = "3";
    agency.codigocedente = "0056789";
    agency.codigocedente_dv = "2";
    agency.codigocarteira = "09";
    agency.codigoconvenio = "4467123";
    agency.fator_vencimento = 1;
    agency.numeroremessa = 0;
    agency.chave_pix = "pix@example.com";
    agency.mensagem_1 = "Pagável em qualquer banco até o vencimento";
    agency.mensagem_2 = "Após o vencimento, cobrar multa de 10% e juros de 1% ao mês.";
    agency.mensagem_3 = "Não receber após 30 dias do vencimento.";
    agency.mensarecibosacado = "O pagamento deste recibo não quita débitos anteriores.";
}

void writeChart(Store& store) {
    // The member defaults keep the plain accounts short: an entry with only an account and a
    // description gets an empty classification, a zero rate and "NÃO" for both flags. Entries that
    // skip a member in the middle, such as the rent, need designated initializers.
    constexpr struct {
        CodigoConta account;
        const char* description;
        const char* classification = "";
        Decimal rate;
        bool carriedOver = false;
        bool paysCpmf = false;
    } chart[] = {
        {{1, 0}, "RECEITAS"},
        {.account = accounts::rent,
         .description = "Aluguel",
         .classification = "Aluguel",
         .carriedOver = true,
         .paysCpmf = true},
        {accounts::iptu, "IPTU"},
        {{1, 3}, "Diferença de aluguel", "Dif. de Aluguel"},
        {{1, 4}, "Seguro incêndio"},
        {{2, 0}, "DESPESAS"},
        {accounts::administrationFee, "Taxa de Adm", "Taxa de Adm"},
        {{2, 2}, "Taxa de Renova", "Taxa de Renova"},
        {accounts::iss, "ISS", "ISS", 5},
        {accounts::cpmf, "CPMF", "CPMF", 0.38_dec},
        {accounts::discount, "Desconto"},
        {accounts::repair, "Reparos"},
        {{2, 7}, "Taxa de Comer", "Taxa de Comer"},
        {.account = accounts::condominium, .description = "Condomínio", .carriedOver = true},
        {{2, 9}, "IRRF", "IRRF"},
        {{2, 10}, "Despesas postais", "Despesa da Adm"},
        {{2, 11}, "Comissão", "Comissão"},
        {accounts::payout, "Repasse ao locador"},
        {contaSaldo, "Saldo"},
    };
    for (const auto& entry : chart) {
        Conta conta;
        conta.codigoconta_1 = entry.account.grupo;
        conta.codigoconta_2 = entry.account.numero;
        conta.descricao = entry.description;
        conta.classificacao = entry.classification;
        conta.percentualtaxa = entry.rate;
        // The table stores its flags as the words "SIM" and "NÃO", not as booleans.
        conta.transporte = entry.carriedOver ? "SIM" : "NÃO";
        conta.ipmf = entry.paysCpmf ? "SIM" : "NÃO";
        store.insert(conta);
    }
}

// Each band starts one cent above the end of the one before, so that no amount in cents falls
// between two bands: 1000.00 belongs to the first, at 10, and 1000.01 to the second, at 7.
TabelaTaxas feeBands() {
    // clang-format off
    return {.faixa1de =    0.01_dec, .faixa1ate =         1000, .percentual = 10,
            .faixa2de = 1000.01_dec, .faixa2ate =         2000, .percentuaa = 7,
            .faixa3de = 2000.01_dec, .faixa3ate =         5000, .percentuab = 6,
            .faixa4de = 5000.01_dec, .faixa4ate = 99999.99_dec, .percentuac = 5};
    // clang-format on
}

void writeIndices(Store& store, Range<Month> months, Faker& faker) {
    // Runs on across both indices and all months, so no number repeats: the first month takes 1
    // and 2, the second 3 and 4, and twelve months end at 24.
    int sequence = 0;
    for (Month month = months.first; month <= months.last; ++month)
        for (const char* name : {"IGPM", "IPCA"})
            store.insert(Indice{.datadoindice = month.firstDay(),
                                .tipoindice = name,
                                .indice = Decimal::fromScaled(faker.between(10300, 10650), 4),
                                .sequencia = ++sequence});
}

// The measures fit the sheet: two columns of 4 and the left margin of 0.25 take 8.25 of 8.5, and
// ten rows of 1 with the top margin of 0.5 take 10.5 of 11.
LabelLayout labelSheet() {
    return {.labelname = "Carta, 2 colunas de 10",
            .labeltype = 2,
            .papername = "1  8.5x11",
            .paperwidth = 8.5_dec,
            .paperheight = 11,
            .labelwidth = 4,
            .labelheight = 1,
            .topmargin = 0.5_dec,
            .leftmargin = 0.25_dec};
}

} // namespace

void writeOffice(Store& store, Range<Month> months) {
    // The seed is a constant, and differs from the one in writeRegisters, so the draws made here
    // do not depend on how many properties are written.
    Faker faker{1};
    Usuario agency;
    describeCompany(agency, faker);
    describeCollection(agency);
    store.insert(agency);
    writeChart(store);
    store.insert(feeBands());
    writeIndices(store, months, faker);
    store.insert(labelSheet());
}

} // namespace varenso::sample
