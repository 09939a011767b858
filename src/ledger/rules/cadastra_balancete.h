#pragma once

#include "billing/rules/pesquisa_recibos.h"

namespace varenso {

// The rules of the windows that post an owner's lines by hand, for one property and date.

/// The property's current tenant on that date. Nothing when it has none, and one must be looked up.
std::optional<LocacaoNaData> selecionaBalancete(Store& store, int imovel, Date data);

/// The lines booked to the selection's landlord, in the order they were entered.
Query<Lancamento> linhasDoBalancete(Store& store, const LocacaoNaData& selecao);
/// Of all the property's lines of the date, whoever they are booked to.
Totais totaisDoBalancete(Store& store, const LocacaoNaData& selecao);

/// In the order of the form; see `firstBlank`.
inline constexpr const Field* obrigatoriosDoBalancete[] = {&BAL::datareceita,   &BAL::codigoimovel,
                                                           &BAL::codigoconta_1, &BAL::codigoconta_2,
                                                           &BAL::valor,         &BAL::periodo};

/// Completes a new or changed line and writes it; a line of a slip, with its total. False, with nothing
/// written, when a stored line turns out to be unchanged.
bool gravaBalancete(Store& store, Lancamento& line);
void excluiBalancete(Store& store, const Lancamento& line);

} // namespace varenso
