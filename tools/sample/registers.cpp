/*
 * Writes the landlords, additional owners, properties and tenants. writeRegisters walks the
 * property codes in order and writes a landlord just before the first of his properties;
 * writeProperty then builds the property in memory, inserts its tenants and inserts the property
 * itself last. Who is a shop, a company, vacant or without guarantors follows from remainders of
 * the codes, while names, addresses and amounts are drawn from one seeded Faker. A draw added or
 * moved therefore changes the rows that come after it.
 */
#include "base/clock.h"
#include "base/text.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "sample/chapters.h"
#include "sample/faker.h"

namespace varenso::sample {
namespace {

constexpr int propertiesPerLandlord = 3;
constexpr int leaseMonths = 30;

// Properties 1 to 3 give landlord 1, and 4 to 6 give landlord 2. Both codes start at 1, hence the
// subtraction before the division and the addition after it.
int landlordOf(int property) {
    return (property - 1) / propertiesPerLandlord + 1;
}

// Properties 4, 12, 20 and so on. The building, the rent range, the tenant and the number of
// guarantors all ask this, so they agree with each other.
bool isShop(int property) {
    return property % 8 == 4;
}

/// What landlords, additional owners and tenants have in common.
void describe(auto& row, const Person& person, const BankAccount& account) {
    row.identidade = person.identity;
    row.cgccpf = person.taxNumber;
    row.endereco = row.enderecoc = person.address.street;
    row.bairro = row.bairroc = person.address.district;
    row.cidade = row.cidadec = person.address.city;
    row.estado = row.estadoc = person.address.state;
    row.cep = row.cepc = person.address.cep;
    row.telefonere = person.phone;
    // Keeps the last four digits of the first number: one ending in 0140 gives "(21) 3555-0140".
    row.telefoneco = "(21) 3555-" + person.phone.right(4);
    row.codigobanc = account.bank;
    row.codigoagen = account.branch;
    row.contacorre = account.number;
    row.emiteetiqueta = "S";
}

// A template because Locador and Adicional are separate row types with the same field names. The
// row is returned without being inserted, so that the caller can still set the shares.
template <class Owner>
Owner newOwner(Store& store, Faker& faker, int landlord, const Person& person) {
    Owner owner;
    describe(owner, person, faker.openAccount(store));
    owner.codigoloca = landlord;
    owner.nomelocado = owner.nomecorren = person.name;
    owner.cgccpfcont = person.taxNumber;
    owner.e_mail = person.email;
    return owner;
}

void writeLandlord(Store& store, Faker& faker, int code) {
    const bool isCompany = code % 9 == 0;
    auto locador = newOwner<Locador>(store, faker, code, isCompany ? faker.company() : faker.person());
    locador.chave_pix = locador.e_mail;
    locador.percentual_rateio = 100;
    // Up to 14000 days, a little over 38 years, after the start of 1950. Companies keep the
    // field's default.
    if (!isCompany)
        locador.nascimento = Date{1, 1, 1950} + faker.between(0, 14000);

    if (code % 4 == 2) {
        auto adicional = newOwner<Adicional>(store, faker, code, faker.person());
        // Numbers the additional owners without gaps: landlords 2, 6 and 10 give 1, 2 and 3.
        adicional.codigoloca_adi = code / 4 + 1;
        adicional.percentual_rateio = faker.oneOf({25, 40, 50});
        store.insert(adicional);
        // The two shares must add up to 100: an additional owner with 40 leaves the landlord 60.
        // The landlord is inserted after this, with the reduced share.
        locador.percentual_rateio -= adicional.percentual_rateio;
        locador.mensagem = "Imóveis em condomínio com " + adicional.nomelocado + ".";
    }
    store.insert(locador);
}

void describeBuilding(Imovel& imovel, Faker& faker) {
    const Address address = faker.address();
    // Needs codigoimov, which writeProperty sets before calling.
    const bool shop = isShop(imovel.codigoimov);
    imovel.enderecoim =
        address.street + (shop ? ", loja A" : faker.oneOf({", ap. 101", ", ap. 302", ", ap. 704"}));
    imovel.logradouro = address.kind;
    imovel.bairro = address.district;
    imovel.cidade = address.city;
    imovel.estado = address.state;
    imovel.cep = address.cep;
    imovel.codigo_municipio = address.municipality;
    imovel.tipo_imovel = "U";
    imovel.tipolocaca = shop ? "LOJA" : "APTO";
    imovel.tipolocacb = shop ? "Comercial" : "Redidencial";
    imovel.especificacao =
        shop ? "Loja térrea com jirau"
             : faker.oneOf({"Sala e quarto", "Sala e dois quartos", "Três quartos, uma suíte"});
    // Eight digits with a dash before the last, such as 1234567-8 from 12345678.
    imovel.inscpredia = QString::number(faker.between(10'000'000, 39'999'999)).insert(7, '-');
    imovel.vagasgarag = faker.between(0, 2);
    imovel.financiame = "NÃO";
    imovel.condedific = faker.oneOf({"Edifício Aurora", "Edifício Guanabara", "Solar das Bromélias"});
    imovel.administra = "Administradora Corcovado";
    imovel.enderecoad = "Avenida Maracanã, 455";
    imovel.bairroadm = "Tijuca";
    imovel.cepadm = 20511000;
    imovel.telefones = "(21) 2555-0188";
    imovel.vencordina = 10;
}

void setTerms(Imovel& imovel, Faker& faker) {
    // Multiples of 50: from 800 to 3500 for a flat, and up to 7000 for a shop.
    imovel.aluguelatu = 50 * faker.between(16, isShop(imovel.codigoimov) ? 140 : 70);
    imovel.dia_cobranca = faker.oneOf({5, 10, 15, 20, 28});
    imovel.prioridade = imovel.codigoimov % 6 == 0 ? 2 : 1;
    imovel.incidencia = faker.oneOf({"01", "01", "02", "03"});
    imovel.taxaadmini = faker.oneOf({8, 10});
    imovel.taxacomerc = 50;
    imovel.taxarenova = 1;
    imovel.calculataxaadm = "SIM";
    imovel.calculataxacomercia = imovel.calculataxarenova = imovel.descontoir = "NÃO";
    imovel.indicereaj = faker.oneOf({"IGPM", "IPCA"});
    // Holds for the vacant properties; let overwrites it for the others.
    imovel.ocupacao = "VAZIO";
}

/// A lease that began in `start` and has been renewed and adjusted ever since.
void let(Imovel& imovel, Month start) {
    const Month present{today()};
    Month end = start + leaseMonths;
    // Must be decided before the loop below, which moves the end past the present month and would
    // make every lease look like one in its first term.
    imovel.situacaoat = end > present ? "Em Vigor" : "Renovado";
    while (end <= present)
        end = end + leaseMonths;
    // Ends at the first anniversary after the present month. A lease from March 2025, seen in
    // December 2026, steps to March 2026 and then March 2027, which is the next adjustment; the
    // last one is twelve months earlier, in March 2026.
    Month adjustment = start;
    while (adjustment <= present)
        adjustment = adjustment + 12;

    imovel.ocupacao = "LOCADO";
    imovel.iniciocont = start.firstDay();
    imovel.prazo = leaseMonths;
    imovel.fimcontrat = end.lastDay();
    imovel.datareajus = imovel.renovacaos = adjustment.firstDay();
    imovel.dtreajuste = (adjustment - 12).firstDay();
    // Works back from the present rent as if the last adjustment had been 4.5%: 1000 now comes
    // from about 956.94.
    imovel.aluguelant = (imovel.aluguelatu / 1.045_dec).rounded();
}

void addGuarantors(Locatario& tenant, Faker& faker) {
    const Person first = faker.person();
    tenant.fiador = first.name;
    tenant.cgccpffiador = first.taxNumber;
    tenant.identidadefiador = first.identity;
    tenant.enderecofi = first.address.street;
    tenant.bairrofiador = first.address.district;
    tenant.cidadefiador = first.address.city;
    tenant.estadofiador = first.address.state;
    tenant.telefonesf = first.phone;
    // Only shops have a second guarantor; for a flat the fields ending in _1 keep their defaults.
    if (!isShop(tenant.codigoimov))
        return;
    const Person second = faker.person();
    tenant.fiador1 = second.name;
    tenant.cgccpffiador_1 = second.taxNumber;
    tenant.identidadefiador_1 = second.identity;
    tenant.enderecofi_1 = second.address.street;
    tenant.bairrofiador_1 = second.address.district;
    tenant.cidadefiador_1 = second.address.city;
    tenant.estadofiador_1 = second.address.state;
    tenant.telefonesf_1 = second.phone;
}

void writeTenant(Store& store, Faker& faker, const Imovel& imovel, int sequence, Month since,
                 const char* status) {
    const bool shop = isShop(imovel.codigoimov);
    const Person person = shop ? faker.company() : faker.person();
    Locatario tenant;
    describe(tenant, person, faker.openAccount(store));
    tenant.codigoimov = imovel.codigoimov;
    tenant.cliente = landlordOf(imovel.codigoimov);
    tenant.sequenciai = sequence;
    tenant.situacao = status;
    tenant.nomelocata = person.name;
    tenant.nomeresponsavel = shop ? faker.person().name : person.name;
    tenant.email = person.email;
    tenant.finalidade = shop ? "Comércio varejista" : "Residência";
    // The property's code followed by the tenant's sequence digit: the second tenant of property
    // 15 has contract 000152.
    tenant.numero_contrato = zeroPadded(imovel.codigoimov * 10 + sequence, 6);
    tenant.datacadast = tenant.data_contrato = since.firstDay();
    // Properties 3, 9, 15 and so on have a deposit of three rents in place of guarantors. The rent
    // must already be set, so setTerms comes before any tenant.
    if (imovel.codigoimov % 6 == 3) {
        tenant.caucao = imovel.aluguelatu * 3;
        tenant.datacaucao = tenant.data_contrato;
    } else {
        addGuarantors(tenant, faker);
    }
    store.insert(tenant);
}

void writeProperty(Store& store, Faker& faker, int code, Month firstMonth) {
    Imovel imovel;
    imovel.codigoimov = code;
    describeBuilding(imovel, faker);
    setTerms(imovel, faker);

    // At most 23 months before the first month of the ledger and never after it, so a let property
    // is let for the whole history.
    const Month start = firstMonth - faker.between(0, 23);
    int sequence = 0;
    // The former tenant's contract starts 32 months before the present one: a full term of 30 and
    // two months between. He takes sequence 1, so the present tenant of property 5 has 2, while
    // that of property 1 has 1.
    if (code % 5 == 0)
        writeTenant(store, faker, imovel, ++sequence, start - leaseMonths - 2, "D");
    if (code % 10 == 0) {
        imovel.observacao = "Disponível para locação. As chaves estão na portaria.";
    } else {
        let(imovel, start);
        writeTenant(store, faker, imovel, ++sequence, start, "A");
    }
    store.insert(imovel);
}

} // namespace

void writeRegisters(Store& store, int properties, Month firstMonth) {
    Faker faker{2};
    for (int code = 1; code <= properties; ++code) {
        // True for codes 1, 4, 7 and so on. The last landlord may have fewer than three
        // properties: with four in all, landlord 2 has one.
        if ((code - 1) % propertiesPerLandlord == 0)
            writeLandlord(store, faker, landlordOf(code));
        writeProperty(store, faker, code, firstMonth);
    }
}

} // namespace varenso::sample
