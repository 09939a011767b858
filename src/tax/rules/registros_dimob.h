#pragma once

#include "core/tables/agency.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "core/tables/sales.h"

#include <array>

// The records of the DIMOB, the agency's yearly declaration of rentals and sales to the federal revenue.

namespace varenso {

struct ValoresDoMes {
    Decimal aluguel;
    Decimal comissao;
    Decimal imposto;
};
using ValoresDoAno = std::array<ValoresDoMes, 12>;

/// A property's year. The tenant and the landlord are blank when it has none.
struct LocacaoDeclarada {
    Imovel imovel;
    Locatario locatario;
    Locador locador;
    ValoresDoAno meses;
};

/// Each record comes with its line end. A value that its field cannot hold is refused, with a message that
/// says whose it is.
class RegistrosDIMOB {
public:
    RegistrosDIMOB(Usuario declarante, int ano) : declarante_{std::move(declarante)}, ano_{ano} {}

    static QByteArray header();
    QByteArray r01() const;
    QByteArray r02(const LocacaoDeclarada& locacao) const;
    QByteArray r04(const Venda& venda) const;
    static QByteArray t9();

private:
    Usuario declarante_;
    int ano_;
};

/// Digits only, or a CNPJ with capitals before its two check digits. Blanks around it are ignored.
bool isUnformattedTaxNumber(const QString& typed);

} // namespace varenso
