/*
 * Describes the table that holds the agency's own data, from its addresses and registrations to
 * its bank agreement, slip messages and mail settings. VARENSO_USUARIO is a list that takes a
 * macro as its argument; VARENSO_ROW receives that list and yields the row type Usuario and the
 * names in namespace USU, including the fields that the table definition picks up. A column is
 * therefore added in one place. Notes inside the list have to be block comments: lines ending in a
 * backslash are joined first, so a line comment would swallow the rest of the list. Some names
 * mislead, as modem_paridade does, so read the notes beside them.
 */
#pragma once

#include "store/schema.h"

namespace varenso {

// clang-format off
#define VARENSO_USUARIO(FIELD)                                              \
    FIELD(usuarioempresa, String(50))                                       \
    FIELD(usuarioendereco, String(50))                                      \
    FIELD(usuarioendereco2, String(50))                                     \
    FIELD(usuariobairro, String(15))                                        \
    FIELD(usuariobairro2, String(15))                                       \
    FIELD(usuariocidade, String(15))                                        \
    FIELD(usuariocidade2, String(15))                                       \
    FIELD(usuarioestado, String(2))                                         \
    FIELD(usuarioestado2, String(2))                                        \
    FIELD(usuariocep, String(8))                                            \
    FIELD(usuariocep2, String(8))                                           \
    FIELD(usuarioemprresu, String(30))                                      \
    FIELD(usuariocgc, String(25))                                           \
    FIELD(usuariocgc2, String(25))                                          \
    FIELD(usuarioinscrest, String(20))                                      \
    FIELD(usuarioinscrmun, String(20))                                      \
    FIELD(usuarioinscrmun2, String(20))                                     \
    FIELD(usuariotels, String(30))                                          \
    FIELD(usuariotels2, String(30))                                         \
    FIELD(usuariofax, String(14))                                           \
    FIELD(usuariofax2, String(14))                                          \
    FIELD(usuariocreci, String(6))                                          \
    FIELD(usuarioabadi, String(3))                                          \
    FIELD(saldoanterior, Money)                                             \
    FIELD(email, String(30))                                                \
    FIELD(email2, String(30))                                               \
    FIELD(tipodoestabelecimento, String(10))                                \
    FIELD(modem_porta, Byte)                                                \
    FIELD(modem_velocidade, ULong)                                          \
    FIELD(modem_databits, Byte)                                             \
    FIELD(modem_stopbits, Byte)                                             \
    FIELD(modem_paridade, String(1))          /* "1" when mail uses TLS */  \
    FIELD(rodape_cupom_1, String(40))                                       \
    FIELD(rodape_cupom_2, String(40))                                       \
    FIELD(rodape_cupom_3, String(40))                                       \
    FIELD(rodape_cupom_4, String(40))                                       \
    FIELD(rodape_cupom_5, String(40))                                       \
    FIELD(rodape_cupom_6, String(40))                                       \
    FIELD(rodape_cupom_7, String(40))                                       \
    FIELD(rodape_cupom_8, String(40))                                       \
    FIELD(trocaturno, String(1))                                            \
    FIELD(horafechamentoz, Long)                                            \
    FIELD(datainicioverao, Day)                                             \
    FIELD(datafimverao, Day)                                                \
    FIELD(autorempresa, String(40))                                         \
    FIELD(autorendereco, String(40))                                        \
    FIELD(autorbairro, String(15))                                          \
    FIELD(autorcidade, String(15))                                          \
    FIELD(autorestado, String(2))                                           \
    FIELD(autorcep, String(8))                                              \
    FIELD(autortelefone, String(10))                                        \
    FIELD(autorfax, String(10))                                             \
    FIELD(smtp, String(40))                                                 \
    FIELD(fundoprincipal, String(160))                                      \
    FIELD(fundojanela, String(160))                                         \
    FIELD(entertab, Byte)                                                   \
    FIELD(mensagem_1, String(70))             /* where slips are payable */ \
    FIELD(mensagem_2, String(70))                                           \
    FIELD(mensagem_3, String(70))                                           \
    FIELD(mensagem_4, String(70))                                           \
    FIELD(mensagem_5, String(70))                                           \
    FIELD(mensagem_6, String(70))                                           \
    FIELD(mensagem_7, String(70))                                           \
    FIELD(bancocedente, String(20))                                         \
    FIELD(codigobancocedente, String(3))                                    \
    FIELD(codigobancocedente_dv, String(1))                                 \
    FIELD(codigoagenciacedente, String(4))                                  \
    FIELD(codigoagenciacedente_dv, String(2))                               \
    FIELD(codigocedente, String(10))                                        \
    FIELD(codigocedente_dv, String(2))                                      \
    FIELD(codigocarteira, String(10))                                       \
    FIELD(fator_vencimento, Byte)                                           \
    FIELD(codigoconvenio, String(10))                                       \
    FIELD(iss, Packed(5, 2))                                                \
    FIELD(irrf, Packed(5, 2))                                               \
    FIELD(imagemdir, String(64))                                            \
    FIELD(seu_email, String(60))                                            \
    FIELD(nome_usuario, String(60))                                         \
    FIELD(senha_usuario, String(20))          /* the SMTP password */       \
    FIELD(codigo_municipio, Long)                                           \
    FIELD(cpf_responsavel, String(11))                                      \
    FIELD(emite_zebras, Byte)                                               \
    FIELD(chave_pix, String(255))                                           \
    FIELD(numeroremessa, Long)                                              \
    FIELD(mensarecibosacado, Memo(5000))
// clang-format on

/// The agency itself, with its bank agreement and mail settings. There is a single row.
VARENSO_ROW(Usuario, USU, VARENSO_USUARIO)

namespace USU {
// No keys are passed here, unlike in tables that are searched by value: with a single row there is
// nothing to look up or sort. The inner braces group the three names into one argument, the middle
// one repeating the namespace, and fields is the second. The definition has to stay below
// VARENSO_ROW and inside USU, because the unqualified name fields is found in that namespace once
// the row is declared. Being inline, the table is one object with one address, however many
// sources include this header.
inline constexpr TableOf<Usuario> table{{"USUARIO", "USU", "USUARIO"}, fields};
} // namespace USU

} // namespace varenso
