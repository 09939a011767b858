#include "listings/query/rules/query_run.h"

#include "listings/query/rules/offered_tables.h"
#include "store/batches.h"

namespace varenso {
namespace {

constexpr int deleteFailed = 17;

} // namespace

QueryRun::QueryRun(QbeGrid grid, const QbeTexts& texts)
    : grid_{std::move(grid)},
      filter_{parseFilter(table(), texts.filter)},
      order_{parseOrder(table(), texts.order)} {}

void QueryRun::sort(std::vector<AnyRow>& rows) const {
    std::ranges::stable_sort(rows, [this](const AnyRow& a, const AnyRow& b) {
        for (const auto& [field, descending] : order_)
            if (const auto order = compareValues(queriedValue(*field, *a), queriedValue(*field, *b));
                std::is_neq(order))
                return std::is_lt(order) != descending;
        return false;
    });
}

ResultColumn::ResultColumn(const QbeColumn& column, const Table& table)
    : QbeColumn{column}, shownAs{picture} {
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
    if (count_ == 1 || (mode_ == QbeMode::OnMin ? std::is_lt(order) : std::is_gt(order)))
        extreme_ = value;
}

QString QueryTotal::text(const ResultColumn& column) const {
    if (mode_ == QbeMode::OnCount || count_ == 0)
        return QString::number(count_);
    if (mode_ == QbeMode::OnMin || mode_ == QbeMode::OnMax)
        return column.textOf(extreme_);

    const bool isAverage = mode_ == QbeMode::OnAvrg;
    const Decimal result = isAverage ? sum_ / count_ : sum_;
    const Picture::Kind kind = column.shownAs.kind();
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

    if (run_.isSorted())
        limit = {};
    std::vector<AnyRow> selected;
    for (std::int64_t read = 0; !over_ && read < limit.read && std::ssize(selected) < limit.selected;
         read += all.chunkSize()) {
        const std::vector<AnyRow> chunk =
            all.where(Condition::ids({lastId_ + 1, INT64_MAX})).take(all.chunkSize());
        over_ = std::ssize(chunk) < all.chunkSize();
        for (const AnyRow& row : chunk) {
            if (run_.selects(*row))
                selected.push_back(row);
            progress.step(row->origin.id - std::exchange(lastId_, row->origin.id));
        }
    }
    if (run_.isSorted())
        run_.sort(selected);
    return selected;
}

void deleteQueriedRows(Store& data, const QueryRun& run, std::vector<AnyRow> rows, Progress& progress) {
    OpenTable source{data, run.table()};
    Store& store = source.store();
    try {
        inBatches(store, rows, progress, [&](const AnyRow& row) {
            if (const AnyRow stored = store.rereadAny(*row); stored && run.selects(*stored))
                store.remove(*stored);
        });
    } catch (const Error& error) {
        throw error.as(deleteFailed, run.table().label());
    }
}

} // namespace varenso
