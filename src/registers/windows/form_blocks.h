#pragma once

#include "ui/kit/form.h"

namespace varenso {

// The groups of entries that several registers' forms have.

struct AddressFields {
    QString& endereco;
    QString& bairro;
    QString& cidade;
    QString& estado;
    QString& telefones;
    int* cep = nullptr;
    QString* complemento = nullptr;
    QString telefonesPrompt = "Telefones:";
};
void addressBlock(Panel& panel, const AddressFields& fields);

/// The home and business addresses of a landlord, additional owner or tenant.
/// A tenant has one telephone at each address, where owners have "Telefones:".
template <class Person>
void addressesBlock(Panel& panel, Person& person, QString* complemento = nullptr,
                    QString* complementoc = nullptr, const QString& telefones = "Telefones:") {
    addressBlock(panel.group("Endereço residencial"),
                 {person.endereco, person.bairro, person.cidade, person.estado, person.telefonere,
                  &person.cep, complemento, telefones});
    addressBlock(panel.group("Endereço comercial"),
                 {person.enderecoc, person.bairroc, person.cidadec, person.estadoc, person.telefoneco,
                  &person.cepc, complementoc, telefones});
}

/// The account need not be in the banks' register, but the "..." button takes one from there.
void bankBlock(Panel& panel, int& banco, int& agencia, QString& conta,
               const QString& contaPrompt = "Conta corrente:");

/// The tax number, with the identity document beside it.
void documentsLine(Panel& panel, QString& cgccpf, QString& identidade,
                   const QString& cgccpfPrompt = "CNPJ/CPF:",
                   const QString& identidadePrompt = "Identidade:");
Entry& percentageEntry(Panel& panel, const QString& prompt, Decimal& percentage);

/// Makes the question before a delete say what else goes with the row: its tenants, ledger lines, slips and
/// payables, each with its count.
void warnOfWhatGoes(RecordForm& form);

} // namespace varenso
