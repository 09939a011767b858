#include "core/integrity.h"

#include "core/tables/financial.h"
#include "core/tables/ledger.h"
#include "core/tables/payables.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"

#include <algorithm>

namespace varenso {
namespace {

constexpr int changeRefused = 12;
constexpr int deleteRefused = 13;
constexpr int updateFailed = 15;
constexpr int deleteFailed = 17;
constexpr int transactionFailed = 34;

// The parent is always written before its children are looked at, so these see only the other rows.

bool propertyHasTenants(Store& store, const Row& tenant) {
    return store.select(LOCT::chave_03, static_cast<const Locatario&>(tenant).codigoimov).exists();
}

bool bankAccountIsUsed(Store& store, const Row& row) {
    const auto& tenant = static_cast<const Locatario&>(row);
    const auto isIn = [&](const auto& key) {
        return store.select(key, tenant.codigobanc, tenant.codigoagen, tenant.contacorre).exists();
    };
    return isIn(LOCT::chave_06) || isIn(LOCD::chave_03) || isIn(ADI::chave_03) ||
           store.select<Favorecido>()
               .where(FAV::codigobanc == tenant.codigobanc && FAV::codigoagen == tenant.codigoagen &&
                      within(FAV::contacorre, {tenant.contacorre, tenant.contacorre}))
               .exists();
}

/// A balance line's property code is not that of a real property.
Condition notBalances() {
    return BAL::flagsaldo != "S";
}

enum Action {
    Keep,
    Restrict,
    Cascade,
    /// For a child whose own key is the link: it follows only to a key that is filled and not yet taken.
    CascadeIfFree,
};

struct Link {
    const Field& child;
    const Field& parent;
};

struct Relation {
    const Table& parent;
    const Table& child;
    std::vector<Link> links;
    Action onDelete;
    Action onUpdate;
    /// Finds the children; without it the whole table is searched.
    const Key* key = nullptr;
    /// Which of the linked rows are children.
    Condition among;
    /// Whether other rows still need the children of this former parent, which then stay as they are.
    bool (*isShared)(Store&, const Row& parent) = nullptr;
};

/// The relations of one parent are in the order in which they are applied.
const std::vector<Relation>& relations() {
    // clang-format off
    static const std::vector<Relation> all{
        {PLA::table, CON::table,
            {{CON::codigo_da_conta_1, PLA::codigoconta_1}, {CON::codigo_da_conta_2, PLA::codigoconta_2}},
            Restrict, Restrict, &CON::chave_03},
        // No ledger line may be left with an account that is not in the chart.
        {PLA::table, BAL::table,
            {{BAL::codigoconta_1, PLA::codigoconta_1}, {BAL::codigoconta_2, PLA::codigoconta_2}},
            Restrict, Keep, &BAL::chave_08},

        {PAG::table, CON::table, {{CON::adm, PAG::adm}, {CON::periodo, PAG::periodo}},
            Cascade, Restrict, &CON::chave_02},

        {LOCT::table, BAN::table,
            {{BAN::codigobanco, LOCT::codigobanc}, {BAN::codigoagencia, LOCT::codigoagen},
             {BAN::numeroconta, LOCT::contacorre}},
            Cascade, CascadeIfFree, &BAN::chave_01, {}, bankAccountIsUsed},
        {LOCT::table, INA::table, {{INA::codigo_adm, LOCT::codigoimov}},
            Cascade, Cascade, &INA::chave_03, {}, propertyHasTenants},
        {LOCT::table, BAL::table, {{BAL::codigoimovel, LOCT::codigoimov}},
            Cascade, Cascade, &BAL::chave_01, notBalances(), propertyHasTenants},

        {LOCD::table, ADI::table,  {{ADI::codigoloca, LOCD::codigoloca}},    Cascade, Cascade, &ADI::chave_05},
        {LOCD::table, LOCT::table, {{LOCT::cliente, LOCD::codigoloca}},      Cascade, Cascade, &LOCT::chave_04},
        {LOCD::table, BAL::table,  {{BAL::codigocliente, LOCD::codigoloca}}, Keep,    Cascade},
        {LOCD::table, FEC::table,  {{FEC::empresa, LOCD::codigoloca}},       Keep,    Cascade, &FEC::chave_01},

        {IMO::table, INA::table,  {{INA::codigo_adm, IMO::codigoimov}},   Cascade, Cascade, &INA::chave_03},
        {IMO::table, BAL::table,  {{BAL::codigoimovel, IMO::codigoimov}}, Cascade, Cascade, &BAL::chave_01,
            notBalances()},
        {IMO::table, LOCT::table, {{LOCT::codigoimov, IMO::codigoimov}},  Cascade, Cascade, &LOCT::chave_03},
        {IMO::table, PAG::table,  {{PAG::adm, IMO::codigoimov}},          Cascade, Cascade, &PAG::chave_02},
        {IMO::table, TAX::table,  {{TAX::codigoimovel, IMO::codigoimov}}, Keep,    Cascade},
    };
    // clang-format on
    return all;
}

std::vector<std::reference_wrapper<const Relation>> relationsOf(const Table& parent) {
    std::vector<std::reference_wrapper<const Relation>> found;
    for (const Relation& relation : relations())
        if (&relation.parent == &parent)
            found.emplace_back(relation);
    return found;
}

Selection childrenOf(Store& store, const Relation& relation, const Row& parent) {
    Condition linked = relation.among;
    for (const Link& link : relation.links)
        linked = std::move(linked) && Condition{link.child, Condition::Alike, link.parent.get(parent)};
    const Selection all =
        relation.key ? Selection{store, relation.child, *relation.key} : Selection{store, relation.child};
    return all.where(linked);
}

bool isShared(Store& store, const Relation& relation, const Row& parent) {
    return relation.isShared && relation.isShared(store, parent);
}

bool isFree(Store& store, const Relation& relation, const Row& parent) {
    const auto isFilled = [&](const Link& link) { return !isBlank(link.parent.get(parent)); };
    return std::ranges::any_of(relation.links, isFilled) && !childrenOf(store, relation, parent).first();
}

void refuseIfAny(const Selection& children, int warning) {
    if (children.first())
        throw Error{Fault::Refused, "Registro referenciado"}.as(warning, children.table().label());
}

void deleteFamily(Store& store, const Row& row, DeletedRows* deleted = nullptr) {
    store.remove(row);
    if (deleted)
        ++(*deleted)[&tableOf(row)];
    for (const Relation& relation : relationsOf(tableOf(row))) {
        if (relation.onDelete == Keep || isShared(store, relation, row))
            continue;
        const Selection children = childrenOf(store, relation, row);
        if (relation.onDelete == Restrict)
            refuseIfAny(children, deleteRefused);
        else if (relationsOf(relation.child).empty()) {
            const std::int64_t count = children.remove();
            if (deleted)
                (*deleted)[&relation.child] += count;
        } else
            for (const AnyRow& child : children.take())
                deleteFamily(store, *child, deleted);
    }
}

void carryChangedLinks(Store& store, const Row& before, const Row& after);

void relink(Store& store, const Relation& relation, const Row& child, const Row& parent) {
    const AnyRow moved = relation.child.copyOf(child);
    for (const Link& link : relation.links)
        link.child.set(*moved, link.parent.get(parent));
    try {
        store.update(*moved);
    } catch (const Error& error) {
        // A child's duplicate key must not pass for one of the row that the clerk is saving.
        throw error.as(updateFailed, relation.child.label());
    }
    carryChangedLinks(store, child, *moved);
}

void carryChangedLinks(Store& store, const Row& before, const Row& after) {
    const auto isSame = [&](const Link& link) { return link.parent.isEqual(before, after); };
    for (const Relation& relation : relationsOf(tableOf(before))) {
        if (std::ranges::all_of(relation.links, isSame) || isShared(store, relation, before))
            continue;
        const Selection children = childrenOf(store, relation, before);
        if (relation.onUpdate == Restrict)
            refuseIfAny(children, changeRefused);
        else if (relation.onUpdate == Cascade || isFree(store, relation, after))
            for (const AnyRow& child : children.take())
                relink(store, relation, *child, after);
    }
}

void putLinksBack(Row& row, const Row& stored) {
    for (const Relation& relation : relationsOf(tableOf(row)))
        for (const Link& link : relation.links)
            link.parent.set(row, link.parent.get(stored));
}

/// Runs `work` on the row as it is stored, in a transaction whose own failures name the row's table.
void transact(Store& store, const Row& row, const QString& operation, int failure,
              const std::function<void(const Row& stored)>& work) {
    const QString label = tableOf(row).label();
    std::optional<Transaction> transaction;
    try {
        transaction.emplace(store);
    } catch (const Error& error) {
        throw error.as(transactionFailed, operation, label);
    }
    const AnyRow stored = store.rereadAny(row);
    if (!stored)
        throw Error{Fault::RowNotFound, "Registro não encontrado"}.as(failure, label);
    work(*stored);
    try {
        transaction->commit();
    } catch (const Error& error) {
        throw error.as(failure, label);
    }
}

} // namespace

void DeleteWithIntegrity(Store& store, const Row& row) {
    transact(store, row, "Delete", deleteFailed, [&](const Row& stored) { deleteFamily(store, stored); });
}

void UpdateWithIntegrity(Store& store, Row& row) {
    // A copy is written, because a rollback would leave the caller's row watching values that were undone.
    const AnyRow written = tableOf(row).copyOf(row);
    transact(store, row, "Update", updateFailed, [&](const Row& stored) {
        store.update(*written);
        try {
            carryChangedLinks(store, stored, *written);
        } catch (const Error& error) {
            if (error.warning().number == changeRefused)
                putLinksBack(row, stored);
            throw;
        }
    });
    tableOf(row).assign(row, *written);
}

DeletedRows whatDeleteTakes(Store& store, const Row& row) {
    // The delete itself counts, in a transaction that is undone, so that the count cannot differ from it.
    DeletedRows deleted;
    const Transaction undone{store};
    if (const AnyRow stored = store.rereadAny(row)) {
        deleteFamily(store, *stored, &deleted);
        deleted.erase(&tableOf(row));
    }
    std::erase_if(deleted, [](const auto& table) { return table.second == 0; });
    return deleted;
}

} // namespace varenso
