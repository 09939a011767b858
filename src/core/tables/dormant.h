/*
 * Describes eight tables in the same form as those in use: a field list, a row type, keys where
 * there are any, and a table object. Three groups stand out: plain records such as Empresa and
 * Recibo, the tag tables TS_, TP_ and TF_, which carry a user and a table number, and the query
 * tables QC_ and QS_. Key names such as CHAVE_01 and VALKEY repeat from table to table, and the
 * namespaces keep their objects apart. No relation between the tables is declared here; matching
 * numbers are left to the code that uses them.
 */
#pragma once

#include "store/schema.h"

namespace varenso {

// Tables that belong to the dictionary but that no procedure opens.

// clang-format off
#define VARENSO_EMPRESA(FIELD)    \
    FIELD(firma, String(60))      \
    FIELD(tel, String(15))        \
    FIELD(telefax, String(15))    \
    FIELD(telcelular, String(15)) \
    FIELD(natopera, String(10))   \
    FIELD(codigovend, String(10)) \
    FIELD(nomevend, String(15))   \
    FIELD(comissao, Real)
// clang-format on

VARENSO_ROW(Empresa, EMP, VARENSO_EMPRESA)

namespace EMP {
// This is the one key of the table and it allows duplicates, so nothing declared here makes a row
// unique: two rows may carry the same firma.
inline constexpr KeyOf chave_01("CHAVE_01", Key::Duplicates | Key::Optional, firma);
inline constexpr const Key* keys[] = {&chave_01};
inline constexpr TableOf<Empresa> table{{"EMPRESA", "EMP", "EMPRESA"}, fields, keys};
} // namespace EMP

// clang-format off
#define VARENSO_ADMINISTRADORA(FIELD)     \
    FIELD(nomeadministradora, String(40)) \
    FIELD(endereco, String(40))           \
    FIELD(bairro, String(15))             \
    FIELD(cidade, String(15))             \
    FIELD(estado, String(2))              \
    FIELD(cep, String(9))                 \
    FIELD(telefones, String(30))          \
    FIELD(contabancaria, String(15))      \
    FIELD(despesaspostais, Real)          \
    FIELD(contato, String(30))
// clang-format on

VARENSO_ROW(Administradora, ADM, VARENSO_ADMINISTRADORA)

namespace ADM {
// Declared without keys, so there is no declared order and no uniqueness rule. The third string is
// the shorter "ADMINIST", not the table's full name.
inline constexpr TableOf<Administradora> table{{"ADMINISTRADORA", "ADM", "ADMINIST"}, fields};
} // namespace ADM

// clang-format off
#define VARENSO_RECIBOS(FIELD)  \
    FIELD(codigoadm, ULong)     \
    FIELD(datavencim, Day)      \
    FIELD(rubrica1, String(20)) \
    FIELD(valor1, Money)        \
    FIELD(periodo1, String(6))  \
    FIELD(sequencia, Long)
// clang-format on

VARENSO_ROW(Recibo, RUB, VARENSO_RECIBOS)

namespace RUB {
// This key and the next hold the same two fields in opposite order. Given code 7 due on 10 January
// and code 3 due on 10 February, this one puts code 3 first, while chave_02 puts the January row
// first. A search on the leading field alone can use the key that starts with it.
inline constexpr KeyOf chave_01("CHAVE_01", Key::Duplicates | Key::Optional, codigoadm, datavencim);
inline constexpr KeyOf chave_02("CHAVE_02", Key::Duplicates | Key::Optional, datavencim, codigoadm);
// The primary key is the third one, not the first. The sequence number identifies a row, since
// code and due date together may repeat.
inline constexpr KeyOf chave_03("CHAVE_03", Key::Primary | Key::Optional, sequencia);
inline constexpr const Key* keys[] = {&chave_01, &chave_02, &chave_03};
inline constexpr TableOf<Recibo> table{{"RECIBOS", "RUB", "RECIBOS"}, fields, keys};
} // namespace RUB

// clang-format off
#define VARENSO_TAGSET(FIELD)       \
    FIELD(tbl, Short)               \
    FIELD(usr, Long)                \
    FIELD(source, String(50))       \
    FIELD(date, Day)                \
    FIELD(count, Long)              \
    FIELD(description, String(250))
// clang-format on

VARENSO_ROW(TagSet, TS_, VARENSO_TAGSET)

namespace TS_ {
// The table number alone is primary, so a value of tbl belongs to one row and through it to one
// usr. The pair in the next key cannot repeat either, although that key permits duplicates.
inline constexpr KeyOf tblkey("TBLKEY", Key::Primary, tbl);
inline constexpr KeyOf usrtblkey("USRTBLKEY", Key::Duplicates | Key::Optional, usr, tbl);
inline constexpr KeyOf usrsourcedatekey("USRSOURCEDATEKEY", Key::Duplicates | Key::Optional, usr, source,
                                        date);
inline constexpr const Key* keys[] = {&tblkey, &usrtblkey, &usrsourcedatekey};
inline constexpr TableOf<TagSet> table{{"TagSet_", "TS_", "TagSet_"}, fields, keys};
} // namespace TS_

// clang-format off
#define VARENSO_TAGFILEP(FIELD) \
    FIELD(usr, Long)            \
    FIELD(tbl, Short)           \
    FIELD(pos, String(256))     \
    FIELD(val, String(10))
// clang-format on

VARENSO_ROW(TagPosition, TP_, VARENSO_TAGFILEP)

namespace TP_ {
// A tag is identified by user, table and position together. User 4 can tag a position in table 2
// once, while user 5 can tag the same position independently.
inline constexpr KeyOf poskey("POSKEY", Key::Primary | Key::Optional, usr, tbl, pos);
// Lists a user's tags in one table by val instead of by position. Several tagged positions may
// share a val, hence the duplicates.
inline constexpr KeyOf valkey("VALKEY", Key::Duplicates | Key::Optional, usr, tbl, val);
inline constexpr const Key* keys[] = {&poskey, &valkey};
inline constexpr TableOf<TagPosition> table{{"TagFileP", "TP_", "TagFileP"}, fields, keys};
} // namespace TP_

// clang-format off
#define VARENSO_TAGFILE(FIELD) \
    FIELD(usr, Long)           \
    FIELD(tbl, Short)          \
    FIELD(ptr, Long)           \
    FIELD(val, String(10))
// clang-format on

VARENSO_ROW(TagPointer, TF_, VARENSO_TAGFILE)

namespace TF_ {
// Plays the part of POSKEY in TP_, but the tagged row is identified by a Long instead of a string
// of up to 256 characters. The two row types otherwise have the same fields.
inline constexpr KeyOf ptrkey("PTRKEY", Key::Primary | Key::Optional, usr, tbl, ptr);
inline constexpr KeyOf valkey("VALKEY", Key::Duplicates | Key::Optional, usr, tbl, val);
inline constexpr const Key* keys[] = {&ptrkey, &valkey};
inline constexpr TableOf<TagPointer> table{{"TagFile_", "TF_", "TagFile_"}, fields, keys};
} // namespace TF_

// clang-format off
#define VARENSO_QBECRIT(FIELD) \
    FIELD(qs_no, Long)         \
    FIELD(file, String(30))    \
    FIELD(field, String(50))   \
    FIELD(type, Byte)          \
    FIELD(value, String(100))  \
    FIELD(limit, String(100))
// clang-format on

VARENSO_ROW(QueryCriterion, QC_, VARENSO_QBECRIT)

namespace QC_ {
// The number repeats so that one query can hold several criteria. There is no primary key, and the
// key does not fix an order among criteria of the same number.
inline constexpr KeyOf qs_key("QS_KEY", Key::Duplicates, qs_no);
inline constexpr const Key* keys[] = {&qs_key};
inline constexpr TableOf<QueryCriterion> table{{"QBECRIT_", "QC_", "QBECRIT_"}, fields, keys};
} // namespace QC_

// clang-format off
#define VARENSO_QBESET(FIELD)       \
    FIELD(no, Long)                 \
    FIELD(user, Long)               \
    FIELD(source, String(50))       \
    FIELD(set, Long)                \
    FIELD(date, Day)                \
    FIELD(description, String(250)) \
    FIELD(filter, Memo(5000))
// clang-format on

VARENSO_ROW(QuerySet, QS_, VARENSO_QBESET)

namespace QS_ {
inline constexpr KeyOf nokey("NOKEY", Key::Primary | Key::Optional, no);
// A second uniqueness rule beside the primary number: for one user and source, each set value can
// occur once. With user 1 and set 2 already stored for a source, another row for that user and
// source needs a different set.
inline constexpr KeyOf usersourcesetkey("USERSOURCESETKEY", Key::Unique, user, source, set);
inline constexpr const Key* keys[] = {&nokey, &usersourcesetkey};
inline constexpr TableOf<QuerySet> table{{"QBESET_", "QS_", "QBESET_"}, fields, keys};
} // namespace QS_

} // namespace varenso
