#pragma once

#include "billing/rules/criterios.h"
#include "billing/rules/razao.h"
#include "core/tables/people.h"

namespace varenso {

/// The tenant and the date for which a window lists and enters lines.
struct LocacaoNaData {
    Locatario locatario;
    Date data;

    int imovel() const { return locatario.codigoimov; }
    int locador() const { return locatario.cliente; }

    /// A new line, primed with the property, its landlord and the date.
    Lancamento newLine() const;
};

/// What a line takes from its account and its date when it is saved by hand.
void completeLine(Store& store, Lancamento& line);

/// The rules of the two windows that edit a tenant's charges in place. A charge is deleted with
/// `ExcluiRecibo`.
struct EdicaoDeRecibos {
    enum Modo {
        /// Every due date from the chosen one on.
        Cobranca,
        /// Receipts of months before the books began: the chosen date only.
        Atrasados,
    };

    Modo modo = Cobranca;
    LocacaoNaData selecao;

    /// By due date and account.
    Query<Lancamento> lines(Store& store) const;
    /// Of every line listed.
    Totais totais(Store& store) const { return totaisOf(lines(store)); }
    /// Of the lines due on the chosen date.
    Decimal liquido(Store& store) const;

    /// The fields that must be filled.
    Fields obrigatorios() const;
    /// Completes a new or changed line and writes it with its slip total. False, with nothing written, when a
    /// stored line turns out to be unchanged.
    bool grava(Store& store, Lancamento& line) const;
};

} // namespace varenso
