#pragma once

#include "base/progress.h"
#include "billing/rules/razao.h"
#include "core/lookups.h"
#include "core/tables/ledger.h"
#include "core/tables/properties.h"
#include "support/window_test.h"

namespace varenso {

/// An agency with bank 237, landlord 7 and property 321, which has a former and an active tenant and owes
/// 1.234,56 on 10/01/2027.
class AgenciaTest : public WindowTest {
protected:
    AgenciaTest();

    void alteraAgencia(const std::function<void(Usuario&)>& change);
    void usaBanco(const QString& codigo);

    void incluiLocador(int codigo, const QString& nome, const QString& cgccpf);
    Locatario incluiLocatario(int locador, int imovel, const QString& nome, const QString& situacao = "A");
    /// A slip total and its rent line; the property too, when it is new.
    void incluiCobranca(int imovel, Date dia, Decimal valor = 1234.56_dec);
    /// One more line on property 321's slip.
    Lancamento incluiLinha(CodigoConta conta, Decimal valor, Date dia);

    Inadimplente cobranca(int imovel, Date dia) { return store.find(INA::chave_01, dia, imovel).value(); }

    /// Makes every further write to a table fail, as a full disk would.
    void failWritesTo(const Table& table);

    const Date vencimento{10, 1, 2027};
    Progress progress;
};

} // namespace varenso
