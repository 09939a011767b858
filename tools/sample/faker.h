#pragma once

#include "base/decimal.h"

#include <QString>

#include <random>

namespace varenso {
class Store;
}

namespace varenso::sample {

struct Address {
    /// "Rua", "Avenida".
    QString kind;
    /// With its kind and the house number.
    QString street;
    QString district;
    QString city;
    QString state;
    int cep;
    /// As the tax authority numbers the city.
    int municipality;
};

struct Person {
    QString name;
    QString taxNumber;
    QString identity;
    QString phone;
    QString email;
    Address address;
};

struct BankAccount {
    int bank;
    int branch;
    QString number;
};

/// Makes up plausible data. A seed gives the same data with every compiler and library.
class Faker {
public:
    explicit Faker(unsigned seed) : engine_{seed} {}

    /// Both ends included.
    int between(int least, int most) { return least + int(engine_() % unsigned(most - least + 1)); }
    /// In whole cents.
    Decimal amount(int least, int most) { return Decimal::fromCents(between(least * 100, most * 100)); }

    template <class T, std::size_t N>
    const T& oneOf(const T (&choices)[N]) {
        return choices[between(0, N - 1)];
    }

    /// Punctuated, with the right check digits.
    QString cpf();
    QString cnpj();
    QString phone();
    Address address();
    Person person();
    Person company();
    /// A new account, which it enters in the bank register.
    BankAccount openAccount(Store& store);

private:
    QString digits(int count);
    Person named(const QString& name, const QString& taxNumber);

    std::mt19937 engine_;
};

} // namespace varenso::sample
