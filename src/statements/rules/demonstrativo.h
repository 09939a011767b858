#pragma once

#include "base/progress.h"
#include "billing/rules/razao.h"
#include "ledger/rules/criterios_do_razao.h"

namespace varenso {

/// One owner's statement of a period, whether it is printed or mailed. Every amount is the owner's share,
/// rounded to the cent: the balances are the shares of the whole balances, a line has the same share on every
/// page that shows it, the lines paid from the day after one balance to the day of a later one add up to the
/// change between those balances, and totals are sums of what the owner reads.
struct Demonstrativo {
    struct Linha {
        CodigoConta conta;
        QString descricao;
        QString complemento;
        /// MMYYYY
        QString periodo;
        Decimal debito;
        Decimal credito;
    };

    /// Neighbouring lines of one property.
    struct Bloco {
        int imovel = 0;
        QString endereco;
        std::vector<Linha> linhas;
        Decimal totalDebito;
        Decimal totalCredito;
    };

    int cliente = 0;
    QString nome;
    /// Both are read from the landlord's balance lines, never worked out from the lines above.
    Decimal saldoAnterior;
    Decimal saldoAtual;
    std::vector<Bloco> blocos;
};

using Demonstrativos = std::vector<Demonstrativo>;

/// "DB", "CR", or empty for zero.
QString marcaDoSaldo(Decimal saldo);

/// The printed statements: the lines paid in the period, in each landlord's own share.
Demonstrativos demonstrativosPorPagamento(Store& store, const CriteriosDoRazao& criteria, Progress& progress);

/// Whose amounts a statement shows.
enum class Parte { DoProprietario, Inteira };

/// The lines due in the period, paid or not.
Demonstrativos demonstrativosPorVencimento(Store& store, const CriteriosDoRazao& criteria, Parte parte,
                                           Progress& progress);

enum class OrdemDasLinhas { PorImovel, PorVencimento };

/// Empties a workstation's `BALA_WK`, before a run of the additional owners' statements fills it again. All
/// or nothing.
void ExcluiArquivoTrabalhoAdi(Store& work, Progress& progress);

/// The statements of the landlords' additional owners, by their own codes: the paid lines that were due in
/// the period. Each such line goes into `work`'s `BALA_WK` too, once for each additional owner and under his
/// code, where the query tool shows the last run's rows.
Demonstrativos GravaArquivoTrabalhoAdi(Store& store, const CriteriosDoRazao& criteria, OrdemDasLinhas ordem,
                                       Store& work, Progress& progress);

} // namespace varenso
