#pragma once

#include "store/schema.h"

namespace varenso {

// clang-format off
#define VARENSO_LBALANCETE(FIELD)                                               \
    FIELD(flagsaldo, String(1))      /* "S" on a landlord's balance lines */    \
    FIELD(anomes, String(6))         /* YYYYMM */                               \
    FIELD(datareceita, Day)          /* of a charge, its due date */            \
    FIELD(codigocliente, ULong)      /* the landlord */                         \
    FIELD(codigoimovel, UShort)                                                 \
    FIELD(sequencia, UShort)         /* the tenant's */                         \
    FIELD(codigoconta_1, Byte)       /* 1 credit, 2 debit, 9 balance */         \
    FIELD(codigoconta_2, UShort)                                                \
    FIELD(descricao, String(30))                                                \
    FIELD(complemento, String(40))                                              \
    FIELD(periodo, String(6))        /* MMYYYY */                               \
    FIELD(valor, Money)                                                         \
    FIELD(datapagamento, Day)        /* none while unpaid */                    \
    FIELD(tipolancamento, String(1)) /* "R" or "T" when on the tenant's slip */ \
    FIELD(saldoatual, Money)         /* read on balance lines */
// clang-format on

/// A line of the owners' ledger: a charge, an expense, a fee, or a landlord's balance.
VARENSO_ROW(Lancamento, BAL, VARENSO_LBALANCETE)

namespace BAL {
/// All balance lines share one date and account, so they may repeat this key.
inline constexpr auto chave_01 =
    KeyOf("CHAVE_01", Key::Primary | Key::Optional, codigoimovel, datareceita, codigoconta_1, codigoconta_2)
        .describedAs("Imóvel + D.Receita + Cód.1 + Cód.2")
        .exceptWhen(flagsaldo, "S");
inline constexpr KeyOf chave_02("CHAVE_02", Key::Duplicates | Key::Optional, datareceita);
inline constexpr KeyOf chave_03("CHAVE_03", Key::Duplicates | Key::Optional, codigoimovel);
inline constexpr KeyOf chave_04("CHAVE_04", Key::Duplicates | Key::Optional, datareceita, codigoimovel);
inline constexpr KeyOf chave_05("CHAVE_05", Key::Duplicates | Key::Optional, flagsaldo, codigocliente,
                                datareceita, codigoconta_1, codigoconta_2);
inline constexpr KeyOf chave_06("CHAVE_06", Key::Duplicates | Key::Optional, codigoimovel, anomes,
                                codigoconta_1, codigoconta_2);
inline constexpr KeyOf chave_07("CHAVE_07", Key::Duplicates | Key::Optional, flagsaldo, codigocliente, anomes,
                                codigoconta_1, codigoconta_2);
inline constexpr KeyOf chave_08("CHAVE_08", Key::Duplicates | Key::Optional, codigoconta_1, codigoconta_2);
inline constexpr KeyOf chave_09("CHAVE_09", Key::Duplicates | Key::Optional, flagsaldo, codigocliente,
                                datapagamento, codigoconta_1, codigoconta_2);
inline constexpr const Key* keys[] = {&chave_01, &chave_02, &chave_03, &chave_04, &chave_05,
                                      &chave_06, &chave_07, &chave_08, &chave_09};
inline constexpr TableOf<Lancamento> table{{"LBALANCETE", "BAL", "LBALANCE"}, fields, keys};
} // namespace BAL

/// A run's private copy of ledger lines, in which a line may be repeated.
namespace BWK {
inline constexpr KeyOf chave_01("CHAVE_01", Key::Duplicates | Key::Optional, BAL::codigoimovel,
                                BAL::datareceita, BAL::codigoconta_1, BAL::codigoconta_2);
inline constexpr const Key* keys[] = {&chave_01,      &BAL::chave_02, &BAL::chave_03, &BAL::chave_04,
                                      &BAL::chave_05, &BAL::chave_06, &BAL::chave_07, &BAL::chave_08};
inline constexpr TableOf<Lancamento> table{{"BALA_WK", "BWK", "BALA_WK"}, BAL::fields, keys};
} // namespace BWK

// clang-format off
#define VARENSO_INADIMPLENTES(FIELD)                         \
    FIELD(codigo_adm, ULong)         /* the property */      \
    FIELD(data_vencim, Day)                                  \
    FIELD(valor_recibo, Money)                               \
    FIELD(valor_pago, Money)                                 \
    FIELD(multa, Money)                                      \
    FIELD(desconto, Money)                                   \
    FIELD(correcao_monetaria, Money)                         \
    FIELD(data_pagamento, Day)       /* none while unpaid */ \
    FIELD(nossonumero, String(20))
// clang-format on

/// A slip's total: one for each property and due date, paid or not.
VARENSO_ROW(Inadimplente, INA, VARENSO_INADIMPLENTES)

namespace INA {
inline constexpr KeyOf chave_01("CHAVE_01", Key::Duplicates | Key::Optional, data_vencim, codigo_adm);
inline constexpr KeyOf chave_02("CHAVE_02", Key::Duplicates | Key::Optional, data_pagamento, codigo_adm);
inline constexpr KeyOf chave_03("CHAVE_03", Key::Duplicates | Key::Optional, codigo_adm);
inline constexpr const Key* keys[] = {&chave_01, &chave_02, &chave_03};
inline constexpr TableOf<Inadimplente> table{{"INADIMPLENTES", "INA", "INADIMPL"}, fields, keys};
} // namespace INA

// clang-format off
#define VARENSO_BAIXAS_RETORNO(FIELD)                                              \
    FIELD(codigo_adm, ULong)         /* the property */                            \
    FIELD(data_vencim, Day)                                                        \
    FIELD(banco, String(3))                                                        \
    FIELD(ocorrencia, Short)         /* the bank's code of the event */            \
    FIELD(data_credito, Day)         /* of a reversal, the day of the event */     \
    FIELD(valor, Money)              /* the line's paid field, as it stands */     \
    FIELD(vez, Short)                /* 1 for the first such line of its file */   \
    FIELD(valor_pago, Money)         /* what the payer paid, as it went to the slip */ \
    FIELD(valor_creditado, Money)    /* what the bank credited */                  \
    FIELD(tarifa, Money)             /* the bank's fee */                          \
    FIELD(multa, Money)                                                            \
    FIELD(juros, Money)                                                            \
    FIELD(desconto, Money)           /* with any abatement */                      \
    FIELD(movimento, String(1))      /* P a payment, E a reversal */               \
    FIELD(valor_menor, Money)        /* of a paid field read two ways, the lower */
// clang-format on

/// A line of a bank's return file that paid or reopened a slip, so that reading the file again changes
/// nothing.
VARENSO_ROW(BaixaDoRetorno, BXR, VARENSO_BAIXAS_RETORNO)

namespace BXR {
inline constexpr KeyOf chave_01("CHAVE_01", Key::Duplicates | Key::Optional, codigo_adm, data_vencim, banco,
                                ocorrencia, data_credito);
inline constexpr const Key* keys[] = {&chave_01};
inline constexpr TableOf<BaixaDoRetorno> table{{"BAIXAS_RETORNO", "BXR", "BAIXARET"}, fields, keys};
} // namespace BXR

// clang-format off
#define VARENSO_TAXAS(FIELD)                  \
    FIELD(anomes, String(6))     /* YYYYMM */ \
    FIELD(codigoimovel, UShort)               \
    FIELD(aluguel, Money)                     \
    FIELD(percentualtaxa, Money)              \
    FIELD(valortaxa, Money)                   \
    FIELD(valoriss, Money)                    \
    FIELD(datainicial, Day)                   \
    FIELD(datafinal, Day)                     \
    FIELD(datalancamento, Day)
// clang-format on

/// The administration fee and ISS of one property in one month, with the period that the run calculated them
/// on and the day it posted them, so that a run over the same period on another day is found.
VARENSO_ROW(Taxa, TAX, VARENSO_TAXAS)

namespace TAX {
inline constexpr KeyOf chave_01("CHAVE_01", Key::Duplicates | Key::Optional, anomes, codigoimovel);
inline constexpr const Key* keys[] = {&chave_01};
inline constexpr TableOf<Taxa> table{{"TAXAS", "TAX", "TAXAS"}, fields, keys};
} // namespace TAX

// clang-format off
#define VARENSO_FECHA(FIELD)                                        \
    FIELD(empresa, ULong)              /* the landlord */           \
    FIELD(periodo, String(6))          /* MMYYYY */                 \
    FIELD(periodoinvertido, String(6)) /* YYYYMM */                 \
    FIELD(flag, String(1))             /* "F" closed or "A" open */
// clang-format on

/// Whether a landlord's month is closed.
VARENSO_ROW(Fecha, FEC, VARENSO_FECHA)

namespace FEC {
inline constexpr auto chave_01 = KeyOf("CHAVE_01", Key::Primary | Key::Optional, empresa, periodoinvertido)
                                     .describedAs("Empresa+Periodo invertido");
inline constexpr const Key* keys[] = {&chave_01};
inline constexpr TableOf<Fecha> table{{"FECHA", "FEC", "FECHA"}, fields, keys};
} // namespace FEC

} // namespace varenso
