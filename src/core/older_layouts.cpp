#include "core/older_layouts.h"

#include "core/tables/agency.h"
#include "core/tables/financial.h"
#include "core/tables/ledger.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace varenso {
namespace {

struct Widened {
    const Field& field;
    int from;
};

/// What one version changed in a table.
struct Revision {
    const Table& table;
    std::vector<Widened> widened;
    std::vector<const Field*> addedFields;
    const Key* addedKey = nullptr;
};

/// In the order in which they were made. A layout's place in its table's list names its backup.
std::vector<Revision> revisions() {
    return {
        {USU::table,
         {{USU::codigoagenciacedente_dv, 1}, {USU::codigocedente_dv, 1}, {USU::codigocarteira, 3}}},
        {.table = USU::table, .addedFields = {&USU::numeroremessa}},
        {.table = USU::table, .addedFields = {&USU::chave_pix}},
        {USU::table, {{USU::senha_usuario, 10}}},

        {.table = LOCD::table, .addedFields = {&LOCD::chave_pix}},
        {.table = FAV::table, .addedFields = {&FAV::chave_pix}},

        {IMO::table, {{IMO::inscpredia, 10}}},
        {IMO::table, {{IMO::bairro, 15}, {IMO::cidade, 15}}},
        {.table = IMO::table, .addedKey = &IMO::chave_03},
        {.table = IMO::table, .addedFields = {&IMO::dia_cobranca}},

        // This one changed nothing.
        {LOCT::table},

        // The period and the day of the run that wrote a row. Older rows know neither.
        {.table = TAX::table, .addedFields = {&TAX::datainicial, &TAX::datafinal, &TAX::datalancamento}},

        // What the payer paid beside what the bank credited, the fee, and the amounts that a line brought,
        // which a reversal takes back. Older lines know only their paid field.
        {.table = BXR::table,
         .addedFields = {&BXR::valor_pago, &BXR::valor_creditado, &BXR::tarifa, &BXR::multa, &BXR::juros,
                         &BXR::desconto}},

        // What the line does to its slip, as its bank's layout says, so that a stored line is never asked
        // again by its bank's code. Older lines are given theirs by the next return run.
        {.table = BXR::table, .addedFields = {&BXR::movimento}},

        // Of a paid field that reads two ways, neither of which accounts for the title, what the payer paid
        // by the lower reading. Older lines read one way.
        {.table = BXR::table, .addedFields = {&BXR::valor_menor}},
    };
}

/// Works the older layouts out by undoing the revisions, and owns what they point to.
class History {
public:
    History() {
        const std::vector<Revision> all = revisions();
        for (auto revision = all.rbegin(); revision != all.rend(); ++revision) {
            std::vector<Table>& older = layouts_[&revision->table];
            older.insert(older.begin(), undo(*revision, older.empty() ? revision->table : older.front()));
        }
    }

    std::span<const Table> of(const Table& table) const {
        const auto found = layouts_.find(&table);
        return found == layouts_.end() ? std::span<const Table>{} : found->second;
    }

private:
    Table undo(const Revision& revision, Table layout) {
        auto& fields = fieldLists_.emplace_back(layout.fields.begin(), layout.fields.end());
        for (const Field* added : revision.addedFields)
            std::erase(fields, added);
        for (const auto& [field, from] : revision.widened) {
            Field& narrow = narrowFields_.emplace_back(field);
            narrow.type.width = from;
            *std::ranges::find(fields, field.name, &Field::name) = &narrow;
        }
        auto& keys = keyLists_.emplace_back(layout.keys.begin(), layout.keys.end());
        std::erase(keys, revision.addedKey);

        layout.fields = fields;
        layout.keys = keys;
        return layout;
    }

    std::map<const Table*, std::vector<Table>> layouts_;
    std::deque<Field> narrowFields_;
    std::deque<std::vector<const Field*>> fieldLists_;
    std::deque<std::vector<const Key*>> keyLists_;
};

} // namespace

std::span<const Table> olderLayouts(const Table& table) {
    static const History history;
    return history.of(table);
}

} // namespace varenso
