/*
 * Lists the fields of a table for export, each with its label and starting picture.
 * camposExportaveis takes the fields in the table's order, leaves out those about photos, and lets
 * two lists of exceptions override the usual label and picture. At the end it moves two memos to
 * their neighbours. Pictures and neighbours are looked up by the address of the field, so equal
 * names in IMO and LOCT are different entries.
 */
#include "listings/rules/campos_exportaveis.h"

#include "core/tables/people.h"
#include "core/tables/properties.h"

namespace varenso {
namespace {

/// Other programs find their columns by these spellings. All the rest are in capitals.
const QStringList mixedCaseLabels{
    "IMO:Especificacao",     "IMO:CalculaTaxaADM",      "IMO:CalculaTaxaComercia", "IMO:CalculaTaxaRenova",
    "IMO:TelefoneLocatario", "LOCT:NomeResponsavel",    "LOCT:BAIRROFiador",       "LOCT:CIDADEFiador",
    "LOCT:ESTADOFiador",     "LOCT:IDENTIDADEFiador",   "LOCT:CGCCPFFiador",       "LOCT:BAIRROFiador_1",
    "LOCT:ESTADOFiador_1",   "LOCT:CIDADEFiador_1",     "LOCT:CGCCPFFiador_1",     "LOCT:Finalidade",
    "LOCT:EmiteEtiqueta",    "LOCT:IDENTIDADEFiador_1", "LOCD:SaldoAtual",         "LOCD:SaldoAnterior",
    "LOCD:DataUltimaAtua",   "LOCD:EmiteEtiqueta",      "LOCD:Percentual_rateio"};

/// The fields whose picture does not follow from their type.
const std::map<const Field*, const char*> ownPictures{{&IMO::sequenciai, "@n02"},
                                                      {&IMO::cep, "@P#####-###P"},
                                                      {&IMO::telefone, "@P(>>>>)>>>>->>>#P"},
                                                      {&IMO::taxacomerc, "@n-10..2"},
                                                      {&IMO::taxarenova, "@n-10..2"},
                                                      {&IMO::taxaadmini, "@n-10..2"},
                                                      {&IMO::aluguelant, "@n-15..2"},
                                                      {&IMO::aluguelatu, "@n-15..2"},
                                                      {&IMO::observacao, "@s255"},
                                                      {&IMO::vencordina, "@n2"},
                                                      {&IMO::prioridade, "@n1"},
                                                      {&IMO::codigo_municipio, "@n04"},
                                                      {&LOCT::sequenciai, "@n02"},
                                                      {&LOCT::codigobanc, "@n04"},
                                                      {&LOCT::codigoagen, "@n04"},
                                                      {&LOCT::data_contrato, "@D06"},
                                                      {&LOCD::codigobanc, "@n04"},
                                                      {&LOCD::codigoagen, "@n04"},
                                                      {&LOCD::saldoatual, "@n-14.`2"},
                                                      {&LOCD::saldoanterior, "@n-14.`2"},
                                                      {&LOCD::dataultimaatua, "@n06"},
                                                      {&LOCD::percentual_rateio, "@n6.2"}};

// Case is ignored in the comparison: "LOCD:SALDOATUAL" comes back as "LOCD:SaldoAtual", while a
// label that is not in the list is returned unchanged.
QString spelled(const QString& label) {
    const auto mixed = std::ranges::find_if(mixedCaseLabels, [&](const QString& other) {
        return other.compare(label, Qt::CaseInsensitive) == 0;
    });
    return mixed == mixedCaseLabels.end() ? label : *mixed;
}

// The first rule that fits wins, so their order matters. An own picture overrides the type, and
// the test for a name in "cep" is reached just by fields that are neither text, day nor packed. A
// text of length 40 gets "@s40", and a remaining field of width 1 gets "@n3".
Picture pictureOf(const Field& field) {
    if (const auto own = ownPictures.find(&field); own != ownPictures.end())
        return own->second;
    if (field.type.isText())
        return QString{"@s%1"}.arg(field.type.length());
    if (field.type.kind == FieldType::Day)
        return pictures::date;
    if (field.type.kind == FieldType::Packed)
        return pictures::money;
    if (field.name.starts_with("cep"))
        return pictures::cep;
    return field.type.width == 1 ? Picture{"@n3"} : pictures::code;
}

// The word may stand anywhere in the label, but it must be in capitals.
bool isAboutAPhoto(const Field& field) {
    return field.label().contains("IMAGEMIMOVEL");
}

/// The catalogue has memos last; here each stands beside the fields that it is about.
void placeAfter(std::vector<CampoExportado>& campos, const Field& memo, const Field& neighbour) {
    // A table without the memo is left as it is, which lets the caller try both memos on whatever
    // table it has. Otherwise the neighbour must be present and stand before the memo. The
    // rotation moves the fields between them one place towards the end: N, A, B, M becomes N, M,
    // A, B.
    const auto moved = std::ranges::find(campos, &memo, &CampoExportado::field);
    if (moved != campos.end())
        std::rotate(std::ranges::find(campos, &neighbour, &CampoExportado::field) + 1, moved, moved + 1);
}

} // namespace

std::vector<CampoExportado> camposExportaveis(const Table& table) {
    std::vector<CampoExportado> campos;
    for (const Field* field : table.fields)
        if (!isAboutAPhoto(*field))
            campos.push_back({spelled(table.labelOf(*field)), field, pictureOf(*field)});
    placeAfter(campos, IMO::observacao, IMO::dtreajuste);
    placeAfter(campos, LOCD::mensagem, LOCD::nomecorren);
    return campos;
}

} // namespace varenso
