#include "listings/query/rules/query_texts.h"

#include "base/picture.h"
#include "listings/query/rules/filter_language.h"
#include "listings/query/rules/offered_tables.h"

namespace varenso {
namespace {

const QString& nameFor(const QbeColumn& column, QbePurpose purpose) {
    return purpose == QbePurpose::Execution ? column.name : column.header;
}

bool convertsDates(const QbeColumn& column, QbePurpose purpose) {
    return purpose == QbePurpose::Execution && column.picture.startsWith("@D", Qt::CaseInsensitive);
}

/// Split at the blanks that are outside quotes. A tab or a line break separates words as a blank does, as
/// it does in the filter, so that the field is put in front of every comparison.
QStringList wordsOf(const QString& criterion) {
    static const QRegularExpression word{R"((?:'[^']*'|[^\s'])+)"};
    QStringList words;
    for (const QRegularExpressionMatch& match : word.globalMatch(criterion))
        words << match.captured();
    return words;
}

QString withDateConverted(const QString& word, const QString& picture) {
    static const QRegularExpression date{"^([^']*)('[^']{5,}')$"};
    const QRegularExpressionMatch parts = date.match(word);
    return parts.hasMatch() ? parts.captured(1) + "DEFORMAT(" + parts.captured(2) + u',' + picture + u')'
                            : word;
}

bool beginsComparison(const QString& word) {
    return word.startsWith(u'<') || word.startsWith(u'>') || word.startsWith(u'=');
}

/// "'RJ' OR 'SP'" gives "IMO:ESTADO = 'RJ' OR IMO:ESTADO = 'SP'".
QString cellText(const QbeColumn& column, const QString& criterion, QbePurpose purpose) {
    const bool datesConverted = convertsDates(column, purpose);
    const QStringList words = wordsOf(criterion);
    const auto subject = [&](qsizetype nextWord, const char* equals) {
        return nameFor(column, purpose) + (beginsComparison(words.value(nextWord)) ? "" : equals);
    };

    QStringList parts{subject(0, " =")};
    for (qsizetype i = 0; i < words.size(); ++i) {
        parts << (datesConverted ? withDateConverted(words[i], column.picture) : words[i]);
        if (words[i].toUpper() == "AND")
            parts << subject(i + 1, " = ");
        else if (words[i].toUpper() == "OR")
            parts << subject(i + 1, " =");
    }
    return parts.join(u' ');
}

/// The field list and saved queries are files that anyone may edit: what they say of a column must hold
/// before it is written into an expression.
std::optional<QString> faultOf(const Table& table, const QbeColumn& column, bool convertsDates) {
    // The name must be that of the field whose values the column shows.
    const std::span<const Field* const> fields = recordFields(table);
    const bool isItsOwn = column.number >= 1 && column.number <= std::ssize(fields) &&
                          table.field(column.name) == fields[column.number - 1];
    if (!isItsOwn)
        return "    O campo '" + column.name + "' da coluna '" + column.header + "' não é de " +
               table.label() + ".";
    if (convertsDates && !Picture{column.picture}.isValid())
        return "    O formato '" + column.picture + "' da coluna '" + column.header + "' não é válido.";
    return std::nullopt;
}

/// A cell is an expression of its own, so that nothing typed in it reaches past its brackets.
bool standsAlone(const Table& table, const QString& cell) {
    try {
        parseFilter(table, cell);
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// Folds the modes of a column's rows into one. Gives the message when two of them sort opposite ways.
std::optional<QString> combineModes(QbeColumn& column, std::span<const QbeMode> modes) {
    column.combined = QbeMode::Unset;
    column.breaks = false;
    for (int row = 0; const QbeMode mode : modes) {
        const QString where = "    A ordem de '" + column.header + "' na linha " + QString::number(++row);
        if (sortsUp(mode) && sortsDown(column.combined))
            return where + " tem um error.";
        if (sortsDown(mode) && sortsUp(column.combined))
            return where + " tem um erro.";
        if (mode == QbeMode::OnBreak)
            column.breaks = true;
        else
            column.combined = std::max(column.combined, mode);
    }
    return std::nullopt;
}

QStringList checkModes(QbeGrid& grid) {
    QStringList faults;
    bool showsAny = false;
    for (QbeColumn& column : grid.fields()) {
        const std::optional<QString> conflict = combineModes(column, grid.modesOf(column));
        showsAny |= shows(column.combined);
        if (conflict) {
            faults << *conflict;
            break;
        }
    }
    if (!showsAny)
        faults << "    Você não selecionou nenhuma coluna para mostrar.";
    return faults;
}

/// Totals and breaks have no say in the order.
QbeMode sortingMode(std::span<const QbeMode> modes) {
    QbeMode highest = QbeMode::Unset;
    for (const QbeMode mode : modes)
        if (mode <= QbeMode::OnDown)
            highest = std::max(highest, mode);
    return highest;
}

} // namespace

QStringList BuildQueryFilter(QbeGrid& grid, QbePurpose purpose, QbeTexts& texts) {
    const bool reading = purpose == QbePurpose::Reading;
    QStringList rows;
    for (int row = 0; row < grid.rows; ++row) {
        QStringList cells;
        for (const QbeColumn& column : grid.fields()) {
            const QString criterion = column.criteria.at(row).trimmed();
            if (criterion.isEmpty())
                continue;
            const QString fault =
                "Erro no filtro em " + column.header + " linha nº " + QString::number(row + 1);
            if (criterion.count(u'\'') % 2 != 0)
                return {fault};
            const QString cell = cellText(column, criterion, purpose);
            if (purpose == QbePurpose::Execution) {
                if (const auto wrong = faultOf(*grid.table, column, convertsDates(column, purpose)))
                    return {*wrong};
                if (!standsAlone(*grid.table, cell))
                    return {fault};
            }
            cells << u'(' + cell + u')';
        }
        QString& expression = grid.columns.front().criteria.at(row);
        expression = cells.isEmpty() ? "" : (rows.isEmpty() ? "(" : "OR (") + cells.join(" AND ") + u')';
        if (!expression.isEmpty())
            rows << expression + (reading ? "\r\n " : " ");
    }
    texts.filter = (reading && rows.size() > 1 ? "    " : "") + rows.join(QString{});
    return {};
}

QStringList BuildQueryOrder(QbeGrid& grid, QbePurpose purpose, QbeTexts& texts) {
    if (QStringList faults = checkModes(grid); !faults.isEmpty())
        return faults;
    const bool reading = purpose == QbePurpose::Reading;
    QStringList steps;
    for (const QbeColumn& column : grid.fields()) {
        const QbeMode mode = sortingMode(grid.modesOf(column));
        if (!sortsUp(mode) && !sortsDown(mode))
            continue;
        const QString sign = sortsUp(mode) ? "+" : "-";
        if (reading)
            steps << u' ' + sign + u' ' + column.header + "\r\n";
        else if (const auto wrong = faultOf(*grid.table, column, false))
            return {*wrong};
        else
            steps << sign + column.name;
    }
    texts.order = steps.join(reading ? "" : ",");
    return {};
}

} // namespace varenso
