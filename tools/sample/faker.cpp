/*
 * Builds invented people, companies, addresses and bank accounts from constant tables and random
 * digits. `person` and `company` choose a name and a tax number and leave the rest to `named`,
 * which adds phone, mailbox and address; `openAccount` also writes to the store. All draws run
 * through one engine, so their number and order decide the later values, and so do the length and
 * order of the tables.
 */
#include "sample/faker.h"

#include "base/tax_number.h"
#include "base/text.h"
#include "core/tables/financial.h"
#include "store/store.h"

namespace varenso::sample {
namespace {

constexpr const char* firstNames[] = {
    "Ângela", "Antônio", "Beatriz", "Caetano", "Cecília",   "Cláudio", "Débora",  "Édson",
    "Fábio",  "Flávia",  "Glória",  "Hélio",   "Inês",      "João",    "José",    "Lúcia",
    "Márcia", "Mônica",  "Nélson",  "Otávio",  "Patrícia",  "Renata",  "Rogério", "Sebastião",
    "Sílvia", "Tânia",   "Úrsula",  "Válter",  "Conceição", "Álvaro",  "Marina",  "Paulo"};
constexpr const char* surnames[] = {"Araújo",    "Assunção", "Azevedo", "Barbosa",   "Brandão",  "Camões",
                                    "Carvalho",  "D'Ávila",  "Falcão",  "Ferreira",  "França",   "Gonçalves",
                                    "Guimarães", "Lourenço", "Macedo",  "Magalhães", "Mendonça", "Nóbrega",
                                    "Peçanha",   "Queirós",  "Ribeiro", "Sá",        "Simões",   "Teixeira"};
constexpr const char* trades[] = {"Padaria", "Ótica", "Farmácia", "Papelaria", "Confecções", "Clínica"};
constexpr const char* streets[] = {"Rua das Acácias",     "Rua São Clemente",     "Avenida Atlântica",
                                   "Rua Barão de Itaúna", "Travessa do Comércio", "Rua dos Ipês",
                                   "Avenida Maracanã",    "Rua Conde de Irajá",   "Praça da República",
                                   "Rua Santa Cecília",   "Alameda dos Sabiás",   "Rua Dona Eugênia"};

struct District {
    const char* name;
    const char* city;
    int firstCep;
    int municipality;
};
constexpr District districts[] = {
    {"Botafogo", "Rio de Janeiro", 22250000, 6001},      {"Centro", "Rio de Janeiro", 20040000, 6001},
    {"Copacabana", "Rio de Janeiro", 22020000, 6001},    {"Gávea", "Rio de Janeiro", 22451000, 6001},
    {"Grajaú", "Rio de Janeiro", 20560000, 6001},        {"Méier", "Rio de Janeiro", 20720000, 6001},
    {"São Cristóvão", "Rio de Janeiro", 20921000, 6001}, {"Icaraí", "Niterói", 24220000, 5865}};

struct Bank {
    int number;
    const char* name;
};
constexpr Bank banks[] = {
    {1, "BANCO DO BRASIL"}, {33, "SANTANDER"}, {104, "CAIXA ECONÔMICA"}, {237, "BRADESCO"}, {341, "ITAÚ"}};

/// Appends the two check digits. Weights rise from 2, right to left, and start again after `topWeight`.
QString checkedTaxNumber(QString digits, int topWeight) {
    // The second pass also covers the check digit that the first one added. For 111444777 the sum
    // is 162, and 1620 % 11 = 3; with that 3 appended the sum is 204, and 2040 % 11 = 5. A
    // remainder of 10 becomes 0 through the last % 10.
    for (int added = 0; added < 2; ++added) {
        int sum = 0;
        for (int place = 0; place < digits.size(); ++place)
            sum += digits[digits.size() - 1 - place].digitValue() * (2 + place % (topWeight - 1));
        digits += QString::number(sum * 10 % 11 % 10);
    }
    return formattedTaxNumber(digits);
}

} // namespace

QString Faker::digits(int count) {
    QString text = QString::number(between(1, 9));
    while (text.size() < count)
        text += QString::number(between(0, 9));
    return text;
}

QString Faker::cpf() {
    return checkedTaxNumber(digits(9), 11);
}

QString Faker::cnpj() {
    // Twelve digits go beyond the top weight, so for the first check digit the weights run from 2
    // to 9 and then from 2 to 5.
    return checkedTaxNumber(digits(8) + "0001", 9);
}

QString Faker::phone() {
    return "(21) 9" + digits(8).insert(4, '-');
}

Address Faker::address() {
    const QString street = oneOf(streets);
    // City, postcode and municipality come from one row, so they agree. A `firstCep` of 22250000
    // gives 22250010 to 22250400 in steps of 10.
    const District& district = oneOf(districts);
    return {.kind = street.section(' ', 0, 0),
            .street = street + ", " + QString::number(between(10, 990)),
            .district = district.name,
            .city = district.city,
            .state = "RJ",
            .cep = district.firstCep + 10 * between(1, 40),
            .municipality = district.municipality};
}

Person Faker::named(const QString& name, const QString& taxNumber) {
    // Takes the first two words: "Padaria Barbosa Ltda" gives "padaria.barbosa", to which two
    // digits are added below.
    const QString mailbox = toAscii(name.section(' ', 0, 1)).toLower().remove('\'').replace(' ', '.');
    // Initialisers in braces are evaluated in order, so the draws follow the order of the fields.
    // A company has no identity and uses no draws for one.
    return {.name = name,
            .taxNumber = taxNumber,
            .identity = isCpf(taxNumber) ? digits(9).insert(8, '-') : QString{},
            .phone = phone(),
            .email = mailbox + digits(2) + "@example.com",
            .address = address()};
}

Person Faker::person() {
    // The words are drawn in a braced list, left to right, before the call below. Drawn among its
    // arguments, they could come before or after those of `cpf()`, as the compiler chose. A
    // surname drawn twice is used once.
    const QStringList words{oneOf(firstNames), oneOf(surnames), oneOf(surnames)};
    return named((words[1] == words[2] ? words.first(2) : words).join(' '), cpf());
}

Person Faker::company() {
    const QStringList words{oneOf(trades), oneOf(surnames), "Ltda"};
    return named(words.join(' '), cnpj());
}

BankAccount Faker::openAccount(Store& store) {
    const Bank& bank = oneOf(banks);
    const BankAccount account{bank.number, between(100, 4999), digits(7).insert(6, '-')};
    Banco banco;
    banco.codigobanco = account.bank;
    banco.codigoagencia = account.branch;
    banco.numeroconta = account.number;
    banco.nomebanco = bank.name;
    banco.nomeagencia = oneOf(districts).name;
    store.insert(banco);
    return account;
}

} // namespace varenso::sample
