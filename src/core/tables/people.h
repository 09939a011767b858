/*
 * Describes tenants (LOCT), landlords (LOCD) and additional owners (ADI), and the keys that lead
 * from one to the next. From a property, codigoimov finds its LOCT rows, cliente in such a row
 * names the LOCD row by codigoloca, and the same code finds the ADI rows of that landlord. The
 * shares of an income split are therefore spread over two tables: the landlord's percentual_rateio
 * is in LOCD, the others' are in ADI. The columns cep and cepc are numbers, so a leading zero is
 * not kept: 01001000 is held as 1001000.
 */
#pragma once

#include "store/schema.h"

namespace varenso {

// clang-format off
#define VARENSO_LOCATARIO(FIELD)                                                       \
    FIELD(codigoimov, UShort)                                                          \
    FIELD(cliente, UShort)                /* the landlord */                           \
    FIELD(sequenciai, Byte)                                                            \
    FIELD(nomelocata, String(40))                                                      \
    FIELD(nomeresponsavel, String(40))    /* the payer in remittances */               \
    FIELD(identidade, String(15))                                                      \
    FIELD(cgccpf, String(18))                                                          \
    FIELD(endereco, String(40))                                                        \
    FIELD(bairro, String(15))                                                          \
    FIELD(cidade, String(15))                                                          \
    FIELD(estado, String(2))                                                           \
    FIELD(cep, Long)                                                                   \
    FIELD(telefonere, String(30))                                                      \
    FIELD(enderecoc, String(40))          /* a final "c" marks the business address */ \
    FIELD(bairroc, String(15))                                                         \
    FIELD(cidadec, String(15))                                                         \
    FIELD(estadoc, String(2))                                                          \
    FIELD(cepc, Long)                                                                  \
    FIELD(telefoneco, String(40))                                                      \
    FIELD(ramal, String(10))                                                           \
    FIELD(codigobanc, UShort)                                                          \
    FIELD(codigoagen, UShort)                                                          \
    FIELD(contacorre, String(15))                                                      \
    FIELD(situacao, String(1))            /* "A" active or "D" former */               \
    FIELD(datacadast, Day)                                                             \
    FIELD(fiador, String(50))                                                          \
    FIELD(enderecofi, String(50))                                                      \
    FIELD(bairrofiador, String(15))                                                    \
    FIELD(cidadefiador, String(15))                                                    \
    FIELD(estadofiador, String(2))                                                     \
    FIELD(identidadefiador, String(15))                                                \
    FIELD(cgccpffiador, String(18))                                                    \
    FIELD(fiador1, String(50))                                                         \
    FIELD(enderecofi_1, String(50))                                                    \
    FIELD(bairrofiador_1, String(15))                                                  \
    FIELD(estadofiador_1, String(2))                                                   \
    FIELD(cidadefiador_1, String(15))                                                  \
    FIELD(identidadefiador_1, String(15))                                              \
    FIELD(cgccpffiador_1, String(18))                                                  \
    FIELD(telefonesf, String(60))                                                      \
    FIELD(telefonesf_1, String(60))                                                    \
    FIELD(periodoloca1, Day)                                                           \
    FIELD(periodoloc2, Day)                                                            \
    FIELD(datacaucao, Day)                                                             \
    FIELD(caucao, Money)                                                               \
    FIELD(finalidade, String(60))                                                      \
    FIELD(emiteetiqueta, String(1))       /* "S" or "N" */                             \
    FIELD(email, String(60))              /* addresses separated by ";" */             \
    FIELD(numero_contrato, String(6))                                                  \
    FIELD(data_contrato, Day)
// clang-format on

/// A present or former tenant. This row is the only link between a property and its landlord.
VARENSO_ROW(Locatario, LOCT, VARENSO_LOCATARIO)

namespace LOCT {
// Finds all tenants of one landlord, present and former. It admits duplicates because a landlord
// has a row here for each tenant of each property.
inline constexpr KeyOf chave_01("CHAVE_01", Key::Duplicates | Key::Optional, cliente);
// Orders tenants by name. A name does not identify a row: namesakes share it, and so do the rows
// of one person who has rented two properties or the same one twice.
inline constexpr KeyOf chave_02("CHAVE_02", Key::Duplicates | Key::Optional, nomelocata);
// Finds a property's rows whatever their situacao, which makes it the way from a property to its
// landlord even when only former tenants are left.
inline constexpr KeyOf chave_03("CHAVE_03", Key::Duplicates | Key::Optional, codigoimov);
// Situacao is part of the primary key, so ending a tenancy changes the row's identity, not just a
// status. Take landlord 12 and property 305: turning (12, 305, "A", 1) into (12, 305, "D", 1)
// fails as a duplicate if an earlier tenant already holds that second value, and the row then
// needs another sequenciai, such as 2. Sequenciai is a Byte, so it cannot pass 255 within one
// landlord, property and situacao.
inline constexpr KeyOf chave_04("CHAVE_04", Key::Primary | Key::Optional, cliente, codigoimov, situacao,
                                sequenciai);
// Reaches the present tenant of a property directly, with codigoimov and "A". Since "A" sorts
// before "D", a read in key order also meets active rows ahead of former ones. The key admits
// duplicates, so it does not itself hold a property to one active tenant; a reader must allow for
// several.
inline constexpr KeyOf chave_05("CHAVE_05", Key::Duplicates | Key::Optional, codigoimov, situacao);
// Serves a search by bank, by bank and branch, or by all three columns, but not by contacorre
// alone, since that comes last. The first two are numbers and contacorre is text, so within a
// branch account "10" sorts before account "9".
inline constexpr KeyOf chave_06("CHAVE_06", Key::Duplicates | Key::Optional, codigobanc, codigoagen,
                                contacorre);
// Splits the table into two large groups, "N" ahead of "S". The key sets no order inside a group,
// so a list that must be sorted by name needs its own sort.
inline constexpr KeyOf chave_07("CHAVE_07", Key::Duplicates | Key::Optional, emiteetiqueta);
// Lists the keys by number, not by importance: the primary key is chave_04, at index 3, while
// index 0 is chave_01, which admits duplicates. Code that needs the row's identity must look for
// the primary flag and not take the first entry.
inline constexpr const Key* keys[] = {&chave_01, &chave_02, &chave_03, &chave_04,
                                      &chave_05, &chave_06, &chave_07};
// The first and third strings differ here: the third, "LOCATARI", has eight letters and lacks the
// final "O". Do not derive one from the other or make them equal.
inline constexpr TableOf<Locatario> table{{"LOCATARIO", "LOCT", "LOCATARI"}, fields, keys};
} // namespace LOCT

// clang-format off
#define VARENSO_LOCADOR(FIELD)                                                          \
    FIELD(codigoloca, Code)                                                             \
    FIELD(nomelocado, String(40))                                                       \
    FIELD(identidade, String(20))                                                       \
    FIELD(cgccpf, String(18))                                                           \
    FIELD(endereco, String(40))                                                         \
    FIELD(complemento, String(20))                                                      \
    FIELD(bairro, String(15))                                                           \
    FIELD(cidade, String(15))                                                           \
    FIELD(estado, String(2))                                                            \
    FIELD(cep, ULong)                                                                   \
    FIELD(telefonere, String(40))                                                       \
    FIELD(enderecoc, String(40))           /* a final "c" marks the business address */ \
    FIELD(complementoc, String(20))                                                     \
    FIELD(bairroc, String(15))                                                          \
    FIELD(cidadec, String(15))                                                          \
    FIELD(estadoc, String(2))                                                           \
    FIELD(cepc, ULong)                                                                  \
    FIELD(telefoneco, String(40))                                                       \
    FIELD(ramal, String(10))                                                            \
    FIELD(codigobanc, UShort)                                                           \
    FIELD(codigoagen, UShort)                                                           \
    FIELD(contacorre, String(20))                                                       \
    FIELD(cgccpfcont, String(18))          /* the account holder's */                   \
    FIELD(nomecorren, String(40))                                                       \
    FIELD(saldoatual, Money)                                                            \
    FIELD(saldoanterior, Money)                                                         \
    FIELD(dataultimaatua, Day)                                                          \
    FIELD(e_mail, String(60))                                                           \
    FIELD(emiteetiqueta, String(1))                                                     \
    FIELD(percentual_rateio, Packed(5, 2)) /* the landlord's own share */               \
    FIELD(nascimento, Day)                                                              \
    FIELD(chave_pix, String(255))                                                       \
    FIELD(mensagem, Memo(255))
// clang-format on

/// A landlord: the agency's client.
VARENSO_ROW(Locador, LOCD, VARENSO_LOCADOR)

namespace LOCD {
// This is the code that a tenant row holds in cliente and an additional owner's row in codigoloca.
// Changing it on a landlord means changing it in those rows too, or they no longer lead here.
inline constexpr KeyOf chave_01("CHAVE_01", Key::Primary | Key::Optional, codigoloca);
// Orders landlords by name; two landlords may have the same one, so codigoloca must settle which
// row is meant.
inline constexpr KeyOf chave_02("CHAVE_02", Key::Duplicates | Key::Optional, nomelocado);
// Has the same column order as the tenants' bank key, but contacorre is 20 characters long here
// and 15 in LOCT and ADI. A value copied from here to either of them may not fit.
inline constexpr KeyOf chave_03("CHAVE_03", Key::Duplicates | Key::Optional, codigobanc, codigoagen,
                                contacorre);
inline constexpr KeyOf chave_04("CHAVE_04", Key::Duplicates | Key::Optional, emiteetiqueta);
inline constexpr const Key* keys[] = {&chave_01, &chave_02, &chave_03, &chave_04};
inline constexpr TableOf<Locador> table{{"LOCADOR", "LOCD", "LOCADOR"}, fields, keys};
} // namespace LOCD

// clang-format off
#define VARENSO_ADICIONAIS(FIELD)                                  \
    FIELD(codigoloca, ULong)               /* the main landlord */ \
    FIELD(codigoloca_adi, ULong)                                   \
    FIELD(nomelocado, String(40))                                  \
    FIELD(identidade, String(15))                                  \
    FIELD(cgccpf, String(18))                                      \
    FIELD(endereco, String(40))                                    \
    FIELD(bairro, String(15))                                      \
    FIELD(cidade, String(15))                                      \
    FIELD(estado, String(2))                                       \
    FIELD(cep, ULong)                                              \
    FIELD(telefonere, String(30))                                  \
    FIELD(enderecoc, String(40))                                   \
    FIELD(bairroc, String(15))                                     \
    FIELD(cidadec, String(15))                                     \
    FIELD(estadoc, String(2))                                      \
    FIELD(cepc, ULong)                                             \
    FIELD(telefoneco, String(40))                                  \
    FIELD(ramal, String(10))                                       \
    FIELD(codigobanc, UShort)                                      \
    FIELD(codigoagen, UShort)                                      \
    FIELD(contacorre, String(15))                                  \
    FIELD(cgccpfcont, String(18))                                  \
    FIELD(nomecorren, String(40))                                  \
    FIELD(saldoatual, Money)                                       \
    FIELD(saldoanterior, Money)                                    \
    FIELD(dataultimaatua, Day)                                     \
    FIELD(e_mail, String(60))                                      \
    FIELD(emiteetiqueta, String(1))                                \
    FIELD(percentual_rateio, Packed(5, 2))                         \
    FIELD(mensagem, Memo(255))
// clang-format on

/// An additional owner, with a share in a landlord's properties.
VARENSO_ROW(Adicional, ADI, VARENSO_ADICIONAIS)

namespace ADI {
// The additional owner's code is the primary key by itself, without the main landlord's. A code
// can thus stand in one row only: once (12, 7) exists, (15, 7) is refused, and a person who shares
// in the properties of two landlords needs two codes.
inline constexpr KeyOf chave_01("CHAVE_01", Key::Primary | Key::Optional, codigoloca_adi);
inline constexpr KeyOf chave_02("CHAVE_02", Key::Duplicates | Key::Optional, nomelocado);
inline constexpr KeyOf chave_03("CHAVE_03", Key::Duplicates | Key::Optional, codigobanc, codigoagen,
                                contacorre);
// As with the tenants' and landlords' keys on this column, equal values are the normal case: it
// groups rows and identifies none.
inline constexpr KeyOf chave_04("CHAVE_04", Key::Duplicates | Key::Optional, emiteetiqueta);
// Adds no restriction of its own, since codigoloca_adi is already unique through chave_01. Its use
// is the order: with the main landlord first, all owners who share with landlord 12 lie together,
// sorted by their own codes, and can be read in one pass.
inline constexpr KeyOf chave_05("CHAVE_05", Key::Unique | Key::Optional, codigoloca, codigoloca_adi);
// Five entries, of which two refuse duplicates, chave_01 and chave_05. An insert or a change of
// either code can therefore fail on both at once.
inline constexpr const Key* keys[] = {&chave_01, &chave_02, &chave_03, &chave_04, &chave_05};
// As with LOCT, the third string is an eight-letter form of the first, "ADICIONA" for
// "ADICIONAIS", and is spelled out by hand.
inline constexpr TableOf<Adicional> table{{"ADICIONAIS", "ADI", "ADICIONA"}, fields, keys};
} // namespace ADI

} // namespace varenso
