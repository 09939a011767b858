/*
 * Describes the properties table (IMO), whose single row holds the property itself, the terms of
 * its current lease and the settings for the agency's fee. It has no landlord column: the landlord
 * is reached through the tenant rows in LOCT that have the same codigoimov. Rates are per cent
 * with two decimals, so ten per cent is 10.00 and not 0.10. The choice in incidencia is text, to
 * be compared with "01" and not with 1. "NÃO" has three letters but takes four bytes in UTF-8,
 * which matters wherever the length of a three-place column is counted in bytes.
 */
#pragma once

#include "store/schema.h"

namespace varenso {

// clang-format off
#define VARENSO_IMOVEIS(FIELD)                                                                      \
    FIELD(codigoimov, Code)                                                                         \
    FIELD(sequenciai, Byte)                                                                         \
    FIELD(tipolocaca, String(6))                                                                    \
    FIELD(especificacao, String(40))                                                                \
    FIELD(enderecoim, String(40))                                                                   \
    FIELD(cep, Long)                                                                                \
    FIELD(bairro, String(25))                                                                       \
    FIELD(cidade, String(25))                                                                       \
    FIELD(estado, String(2))                                                                        \
    FIELD(inscpredia, String(20))                                                                   \
    FIELD(logradouro, String(14))                                                                   \
    FIELD(telefone, String(12))                                                                     \
    FIELD(vagasgarag, Byte)                                                                         \
    FIELD(ocupacao, String(6))            /* "VAZIO" or "LOCADO" */                                 \
    FIELD(tipolocacb, String(15))                                                                   \
    FIELD(iniciocont, Day)                                                                          \
    FIELD(prazo, Byte)                    /* months */                                              \
    FIELD(ultimoadit, Day)                                                                          \
    FIELD(fimcontrat, Day)                                                                          \
    FIELD(situacaoat, String(19))                                                                   \
    FIELD(datareajus, Day)                                                                          \
    FIELD(indicereaj, String(6))                                                                    \
    FIELD(renovacaos, Day)                                                                          \
    FIELD(financiame, String(3))                                                                    \
    FIELD(agentfinan, String(25))                                                                   \
    FIELD(terminofin, Day)                                                                          \
    FIELD(condedific, String(40))                                                                   \
    FIELD(taxacomerc, Packed(7, 2))       /* per cent, like the next two */                         \
    FIELD(taxarenova, Packed(7, 2))                                                                 \
    FIELD(taxaadmini, Packed(7, 2))                                                                 \
    FIELD(calculataxaadm, String(3))      /* "SIM" or "NÃO", like the next three */                 \
    FIELD(calculataxacomercia, String(3))                                                           \
    FIELD(calculataxarenova, String(3))                                                             \
    FIELD(descontoir, String(3))                                                                    \
    FIELD(incidencia, String(2))          /* "01" rate on rent, "02" bands, "03" rate on receipt */ \
    FIELD(aluguelant, Money)                                                                        \
    FIELD(aluguelatu, Money)              /* the rent that is billed */                             \
    FIELD(dtreajante, Day)                                                                          \
    FIELD(dtreajuste, Day)                                                                          \
    FIELD(administra, String(40))         /* the building's manager, not the agency */              \
    FIELD(enderecoad, String(40))                                                                   \
    FIELD(telefones, String(40))                                                                    \
    FIELD(bairroadm, String(15))                                                                    \
    FIELD(cidadeadm, String(15))                                                                    \
    FIELD(estadoadm, String(2))                                                                     \
    FIELD(cepadm, Long)                                                                             \
    FIELD(vencordina, Byte)                                                                         \
    FIELD(periodorea, String(13))                                                                   \
    FIELD(nomelocata, String(40))                                                                   \
    FIELD(prioridade, Byte)               /* of its slips: 1 or 2 */                                \
    FIELD(telefonelocatario, String(40))                                                            \
    FIELD(imagemimovel_01, String(62))                                                              \
    FIELD(imagemimovel_02, String(62))                                                              \
    FIELD(imagemimovel_03, String(62))                                                              \
    FIELD(imagemimovel_04, String(62))                                                              \
    FIELD(codigo_municipio, UShort)                                                                 \
    FIELD(tipo_imovel, String(1))         /* "R" rural or "U" urban */                              \
    FIELD(dia_cobranca, Byte)                                                                       \
    FIELD(observacao, Memo(1000))                                                                   \
    FIELD(obsimagemimovel_01, Memo(255))                                                            \
    FIELD(obsimagemimovel_02, Memo(255))                                                            \
    FIELD(obsimagemimovel_03, Memo(255))                                                            \
    FIELD(obsimagemimovel_04, Memo(255))
// clang-format on

/// A property, with the lease that applies to it now.
VARENSO_ROW(Imovel, IMO, VARENSO_IMOVEIS)

namespace IMO {
// Primary key: the number by which tenant rows refer to the property. Unlike the other keys it is
// built as a temporary and passed through describedAs, which attaches a Portuguese label, so its
// type is left to auto. Plain auto also matters for lifetime: it makes chave_01 an object of its
// own, where a reference could be left pointing at the temporary that dies at the semicolon. The
// label has accented letters, so saving the source in another encoding can change its bytes.
inline constexpr auto chave_01 =
    KeyOf("CHAVE_01", Key::Primary | Key::Optional, codigoimov).describedAs("Código do imóvel");
// Orders by the address as text, so house numbers do not sort by value: "RUA A, 10" comes before
// "RUA A, 9", because "1" is less than "9". Flats in one building may share an address, hence the
// duplicates.
inline constexpr KeyOf chave_02("CHAVE_02", Key::Duplicates | Key::Optional, enderecoim);
// Groups the properties of a bairro. Names that recur in different cities fall into one group,
// since cidade is not part of the key; a search for one city must test that column as well.
inline constexpr KeyOf chave_03("CHAVE_03", Key::Duplicates | Key::Optional, bairro);
// Holds pointers, not copies, so the keys must be declared above it and live as long as it does.
// As inline constexpr variables at namespace scope they have static storage, which also lets their
// addresses be used in a constant. A new key has no effect on the table until its address is added
// here.
inline constexpr const Key* keys[] = {&chave_01, &chave_02, &chave_03};
// Both fields and keys are unqualified names that every table namespace with keys declares for
// itself, so this line must stay inside IMO to pick up the right ones. The columns come from the
// VARENSO_ROW line above, and keys must already be complete at this point.
inline constexpr TableOf<Imovel> table{{"IMOVEIS", "IMO", "IMOVEIS"}, fields, keys};
} // namespace IMO

} // namespace varenso
