/*
 * Settles which tables a query may use, which fields its grid offers and where the rows are read.
 * newQuery builds the grid from the lines of varenso.qbe, or from lines of the same form that
 * describe makes when that file is absent. OpenTable picks the connection: a scratch database
 * filled from a text file, the program's database, the workstation's, or the caller's own store.
 */
#include "listings/query/rules/offered_tables.h"

#include "base/folders.h"
#include "base/ini_file.h"
#include "base/text_file.h"
#include "core/dictionary.h"
#include "core/opening.h"
#include "core/tables/agency.h"
#include "core/tables/support.h"
#include "services/desktop.h"
#include "ui/kit/controls.h"

namespace varenso {
namespace {

IniFile fieldListFile() {
    return IniFile{R"(.\varenso.qbe)"};
}

QString fieldKey(qsizetype number) {
    return "FIELD" + QString::number(number);
}

/// "IMO:DIA_COBRANCA,Dia cobranca,@n3,R", as a stand-in for the headings of the shipped field list.
QString describe(const Table& table, const Field& field) {
    const QString heading = field.label().front() + field.label().mid(1).toLower().replace(u'_', u' ');
    const bool isCep = field.name.starts_with("cep") && !field.type.isText();
    const bool isLong = field.type.kind == FieldType::Integer && field.type.most == types::maxInt;
    // The CEP test comes first, so that a CEP held as a long integer keeps its own picture.
    const Picture picture = isCep ? pictures::cep : isLong ? "@n-11" : usualPicture(&field, field.blank());
    const char* alignment = field.type.isText() ? "L" : picture.kind() == Picture::Kind::Number ? "R" : "C";
    return QStringList{table.labelOf(field), heading, picture.text(), alignment}.join(u',');
}

QStringList describe(const Table& table) {
    QStringList lines;
    for (const Field* field : recordFields(table))
        lines << describe(table, *field);
    return lines;
}

QStringList fieldList(const Table& table) {
    const IniFile file = fieldListFile();
    // Without the shipped file the fields are still offered, under their own names.
    if (!QFile::exists(file.path()))
        return describe(table);
    // Each key describes a field of the record, so a count beyond them is a slip in the file.
    const qsizetype count =
        std::min<qsizetype>(file.number(table.label(), "FIELDS"), std::ssize(recordFields(table)));
    QStringList lines;
    // The keys count from 1: FIELD1, FIELD2 and so on up to the count.
    for (qsizetype number = 1; number <= count; ++number)
        lines << file.text(table.label(), fieldKey(number));
    return lines;
}

void loadLines(Store& store, const QString& path) {
    // The table is created before the file is looked for, so a missing file gives an empty table
    // and not a failing query.
    store.create(IMP::table);
    if (!QFile::exists(path))
        return;
    // A line longer than the field loses its end.
    for (const QString& line : readLines(path))
        store.insert(ImportLine{.linha = line.left(IMP::linha.type.length())});
}

} // namespace

std::span<const Table* const> offeredTables() {
    // Built at the first call and kept, since the returned span points into this vector.
    static const auto tables = [] {
        std::vector<const Table*> found;
        for (const QString label :
             {"ADICIONAIS", "Audit",         "AuditBck", "AuditNew",   "AuditRec", "BALA_WK",
              "BANCOS",     "CONTPAG",       "DYNALBLS", "FAVORECIDO", "FECHA",    "IMOVEIS",
              "IMPORTA",    "INADIMPLENTES", "INDICES",  "LBALANCETE", "LOCADOR",  "LOCATARIO",
              "Messages",   "PAGAMEN",       "PLANCONT", "Paths",      "RunTimeF", "TABELATX",
              "TAXAS",      "USUARIO",       "VENDAS",   "WORK_1",     "WORK_2"})
            found.push_back(tableLabelled(label));
        return found;
    }();
    return tables;
}

const Table* offeredTable(const QString& label) {
    // Tables are compared by address. One that is known by its label but not in the list gives
    // null.
    const auto found = std::ranges::find(offeredTables(), tableLabelled(label));
    return found == offeredTables().end() ? nullptr : *found;
}

bool isLineFile(const Table& table) {
    return &table == &IMP::table;
}

std::span<const Field* const> recordFields(const Table& table) {
    // Counts the fields of the record and takes that many from the front, so a table must list its
    // other fields after them.
    return table.fields.first(
        std::ranges::count_if(table.fields, [](const Field* field) { return field->type.isInImage(); }));
}

Value queriedValue(const Field& field, const Row& row) {
    // Compared by name, so a field of this name reads as blank in whatever table it stands.
    return field.name == USU::senha_usuario.name ? field.blank() : field.get(row);
}

QbeGrid newQuery(const Table& table) {
    constexpr int longestPicture = 49;
    QbeGrid grid{.table = &table};
    // A new grid already holds the column that marks all, so field number 1 lands at index 1.
    for (int number = 0; const QString& line : fieldList(table)) {
        // A part that the line lacks comes back empty, so a short line still makes a column.
        const auto part = [&](int index) { return line.section(u',', index, index).trimmed(); };
        grid.columns.push_back({++number, part(0), part(1), part(2).left(longestPicture), part(3).left(1)});
    }
    return grid;
}

// own_ stays empty for a table in the data folder, and store() then returns the caller's store,
// which must outlive this object.
OpenTable::OpenTable(Store& data, const Table& table) : data_{data} {
    if (isLineFile(table)) {
        const QString folder = QFileInfo{data.database().path()}.path();
        // A relative file name is resolved from the database's folder and not from the working
        // directory. The lines are copied once, so changes to the scratch table do not reach the
        // file.
        loadLines(own_.emplace(Database::scratch()), resolvePath(folder, table.fileName()));
    } else if (std::ranges::count(programFolderTables(), &table) > 0) {
        own_.emplace(openProgramDatabase(), data.author());
    } else if (std::ranges::count(workstationTables(), &table) > 0) {
        ensureTable(own_.emplace(openWorkstationDatabase(table, computerName()), data.author()), table);
    } else {
        ensureTable(data, table);
    }
}

} // namespace varenso
