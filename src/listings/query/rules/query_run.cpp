/*
 * Runs a checked query: reads its rows, sorts them, formats and totals their columns, and deletes
 * them on request. QueryRun parses the filter and the order once, and QueryWalk then takes the
 * table in chunks by row number, keeping only its position between calls. ResultColumn supplies
 * the values that QueryTotal adds up and the picture that shows them. Deleting checks the
 * operator's rights first and then tests each row again.
 */
#include "listings/query/rules/query_run.h"

#include "core/integrity.h"
#include "core/tables/ledger.h"
#include "ledger/rules/cadastra_balancete.h"
#include "listings/query/rules/offered_tables.h"
#include "services/access.h"
#include "ui/kit/window.h"

namespace varenso {
namespace {

constexpr int deleteFailed = 17;

bool isAuditTrail(const Table& table) {
    static const QStringList labels{"Audit", "AuditBck", "AuditNew", "AuditRec", "RunTimeF"};
    return labels.contains(table.label());
}

/// A right that an area must grant, all of its bits.
struct DeleteRight {
    QString area;
    unsigned bits;
};

/// The rights that the program's own deletes of a table's rows ask for: the menu that leads to them, and the
/// window's own area where that window is guarded. Without any, only a supervisor deletes.
std::span<const DeleteRight> rightsToDelete(const Table& table) {
    static const QHash<QString, std::vector<DeleteRight>> rights = [] {
        // The bulk deletion window asks for its menu item's right and for the right to its own area.
        const std::vector<DeleteRight> movement{{mainArea, ExcluiLancamentos},
                                                {"ExclusaoLancamentos", accessRight}};
        QHash<QString, std::vector<DeleteRight>> all{
            {"LBALANCETE", movement},
            {"INADIMPLENTES", movement},
            {"DYNALBLS", {{"BrowseDynaLbls", accessRight | MayDelete}}},
        };
        for (const char* label :
             {"ADICIONAIS", "BANCOS", "CONTPAG", "FAVORECIDO", "FECHA", "IMOVEIS", "INDICES", "LOCADOR",
              "LOCATARIO", "PAGAMEN", "PLANCONT", "TABELATX", "USUARIO", "VENDAS"})
            all.insert(label, {{mainArea, Dados}});
        return all;
    }();
    // The hash is static, so the span stays valid after the return. An empty one makes
    // checkMayDelete refuse anyone but a supervisor.
    const auto found = rights.constFind(table.label());
    return found == rights.cend() ? std::span<const DeleteRight>{} : std::span{*found};
}

void deleteOne(Store& store, const Row& row) {
    // Only the address of the table tells that the row is a Lancamento, so the cast must stay
    // behind this test.
    if (&tableOf(row) == &BAL::table)
        excluiBalancete(store, static_cast<const Lancamento&>(row));
    else
        DeleteWithIntegrity(store, row);
}

} // namespace

QueryRun::QueryRun(QbeGrid grid, const QbeTexts& texts)
    : grid_{std::move(grid)},
      filter_{parseFilter(table(), texts.filter)},
      order_{parseOrder(table(), texts.order)} {}

void QueryRun::sort(std::vector<AnyRow>& rows) const {
    std::ranges::stable_sort(rows, [this](const AnyRow& a, const AnyRow& b) {
        // The first field that differs decides. With a below b, ascending returns true and
        // descending turns it into false. Equal rows return false, so that stable_sort keeps their
        // order.
        for (const auto& [field, descending] : order_)
            if (const auto order = compareValues(queriedValue(*field, *a), queriedValue(*field, *b));
                std::is_neq(order))
                return std::is_lt(order) != descending;
        return false;
    });
}

ResultColumn::ResultColumn(const QbeColumn& column, const Table& table)
    : QbeColumn{column}, shownAs{picture} {
    // Column numbers start at 1, so number 3 reads fields[2]. One outside the table leaves the
    // field null, and valueIn then gives an empty text.
    if (const auto fields = recordFields(table); number >= 1 && number <= std::ssize(fields))
        field = fields[number - 1];
}

Value ResultColumn::valueIn(const Row& row) const {
    return field ? queriedValue(*field, row) : QString{};
}

QString ResultColumn::textOf(const Value& value) const {
    return shownAs.kind() == Picture::Kind::Pattern && isBlank(value) ? QString{} : shownAs.show(value);
}

void QueryTotal::add(const Value& value) {
    ++count_;
    if (mode_ == QbeMode::OnSum || mode_ == QbeMode::OnAvrg)
        sum_ += toDecimal(value);
    const auto order = compareValues(value, extreme_);
    // The first value is taken whatever the comparison says, since extreme_ holds no row's value
    // yet. Without that, a minimum could stay at the initial blank.
    if (count_ == 1 || (mode_ == QbeMode::OnMin ? std::is_lt(order) : std::is_gt(order)))
        extreme_ = value;
}

QString QueryTotal::text(const ResultColumn& column) const {
    // With no rows, every mode shows 0, which also keeps the average from dividing by zero.
    if (mode_ == QbeMode::OnCount || count_ == 0)
        return QString::number(count_);
    if (mode_ == QbeMode::OnMin || mode_ == QbeMode::OnMax)
        return column.textOf(extreme_);

    const bool isAverage = mode_ == QbeMode::OnAvrg;
    const Decimal result = isAverage ? sum_ / count_ : sum_;
    const Picture::Kind kind = column.shownAs.kind();
    // An average of dates is a date again, whereas their sum is not and falls through to the plain
    // number below.
    if (kind == Picture::Kind::Date && isAverage)
        return column.textOf(convertedLike(result, Date{}));
    // A sum may outgrow the picture of its parts.
    if (const QString text = column.textOf(result); kind == Picture::Kind::Number && !text.contains(u'#'))
        return text;
    return result.rounded().toString().replace(u'.', u',');
}

std::vector<AnyRow> QueryWalk::next(Store& store, Progress& progress, StretchLimit limit) {
    OpenTable source{store, run_.table()};
    const Selection all{source.store(), run_.table()};
    // Progress goes by the rows' numbers, because counting a large table takes long.
    const AnyRow last = all.reversed().first();
    progress.start(last ? last->origin.id - lastId_ : 0);

    // Sorting needs the whole selection, so the limits are lifted and the loop runs to the end of
    // the table.
    if (run_.isSorted())
        limit = {};
    std::vector<AnyRow> selected;
    // The limits are tested between chunks, so a stretch can exceed them: with chunks of 100, a
    // read limit of 150 ends after 200 rows.
    for (std::int64_t read = 0; !over_ && read < limit.read && std::ssize(selected) < limit.selected;
         read += all.chunkSize()) {
        const std::vector<AnyRow> chunk =
            all.where(Condition::ids({lastId_ + 1, INT64_MAX})).take(all.chunkSize());
        // A short chunk marks the end. When the last rows fill a chunk exactly, it takes one more,
        // empty, to find that out.
        over_ = std::ssize(chunk) < all.chunkSize();
        for (const AnyRow& row : chunk) {
            if (run_.selects(*row))
                selected.push_back(row);
            // Moves the position past rejected rows too. From 10 to 15 the step is 5, so gaps in
            // the numbering still count towards the total given to start().
            progress.step(row->origin.id - std::exchange(lastId_, row->origin.id));
        }
    }
    if (run_.isSorted())
        run_.sort(selected);
    return selected;
}

void checkMayDelete(Store& data, int operatorNumber, const Table& table) {
    const QString label = table.label();
    // This refusal and the next come before the supervisor's pass, so they hold for supervisors as
    // well.
    if (isLineFile(table))
        throw Error::refusal(label + " é um arquivo de texto: suas linhas não podem ser excluídas.", "Erro");
    if (isAuditTrail(table))
        throw Error::refusal(label + " é da auditoria: seus registros não podem ser excluídos.", "Erro");
    if (findOperator(data, operatorNumber).value_or(Operator{}).supervisor)
        return;
    const std::span<const DeleteRight> rights = rightsToDelete(table);
    if (rights.empty())
        throw Error::refusal("Somente um supervisor pode excluir registros de " + label + ".", "Aviso");
    for (const auto& [area, bits] : rights)
        if ((rightsOf(data, operatorNumber, area) & bits) != bits)
            throw Error::refusal("Você não tem o direito de excluir registros de " + label + ".", "Aviso");
}

void deleteQueriedRows(Store& data, int operatorNumber, const QueryRun& run, std::vector<AnyRow> rows,
                       Progress& progress) {
    checkMayDelete(data, operatorNumber, run.table());
    OpenTable source{data, run.table()};
    Store& store = source.store();
    progress.start(std::ssize(rows));
    try {
        Transaction transaction{store};
        // The caller's rows may be out of date, so each is read again, must still match the
        // filter, and is deleted as now stored. Skipped rows count as progress too.
        for (const AnyRow& row : rows) {
            // A row may have gone with one deleted before it.
            if (const AnyRow stored = store.rereadAny(*row); stored && run.selects(*stored))
                deleteOne(store, *stored);
            progress.step();
        }
        transaction.commit();
    } catch (const Error& error) {
        // A row that others still need is named by its own warning.
        throw error.fault() == Fault::Refused ? error : error.as(deleteFailed, run.table().label());
    }
}

} // namespace varenso
