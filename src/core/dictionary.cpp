/*
 * Lists the declared tables by the place they are kept in, and finds one by its label. The lists
 * hold pointers to the table definitions and are handed out as spans over static storage, so a
 * caller may keep a span after the call.
 */
#include "core/dictionary.h"

#include "core/tables/access.h"
#include "core/tables/agency.h"
#include "core/tables/audit.h"
#include "core/tables/dormant.h"
#include "core/tables/financial.h"
#include "core/tables/ledger.h"
#include "core/tables/payables.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "core/tables/sales.h"
#include "core/tables/support.h"
#include "core/tables/work.h"

#include <algorithm>
#include <vector>

namespace varenso {

std::span<const Table* const> dataFolderTables() {
    static constexpr const Table* tables[] = {
        &FEC::table,  &TAX::table, &CON::table, &USU::table,    &PLA::table,  &PAG::table,
        &LOCD::table, &BAL::table, &ADI::table, &FAV::table,    &IMO::table,  &INA::table,
        &LOCT::table, &TAB::table, &BAN::table, &IND::table,    &DYN::table,  &NMC::table,
        &NMF::table,  &VEN::table, &AUD::table, &AUDREC::table, &RTF_::table, &AUDN::table,
        &AUDB::table, &OPE::table, &RGT::table, &CNX::table,    &BXR::table,
    };
    return tables;
}

std::span<const Table* const> programFolderTables() {
    static constexpr const Table* tables[] = {&PAT::table, &OPF::table, &L_QCK::table, &L_HLP::table,
                                              &QBE::table};
    return tables;
}

std::span<const Table* const> workstationTables() {
    static constexpr const Table* tables[] = {&BWK::table, &WOR_1::table, &WOR_2::table};
    return tables;
}

std::span<const Table* const> allTables() {
    static const auto tables = [] {
        // The three workstation tables are written out here and not taken from
        // workstationTables(), so a table added there must be added here too.
        std::vector<const Table*> all{
            &BWK::table,     &WOR_1::table, &WOR_2::table, &IMP::table, &EMP::table, &ADM::table, &RUB::table,
            &AUDBREC::table, &TS_::table,   &TP_::table,   &TF_::table, &QC_::table, &QS_::table,
        };
        // Both insertions go to the front, so the later one comes first: 29 data folder tables at
        // 0 to 28, 5 of the program folder at 29 to 33, then the 13 named above at 34 to 46.
        all.insert(all.begin(), programFolderTables().begin(), programFolderTables().end());
        all.insert(all.begin(), dataFolderTables().begin(), dataFolderTables().end());
        return all;
    }();
    // The vector is built on the first call and not changed afterwards, which keeps the span
    // valid.
    return tables;
}

const Table* tableLabelled(QStringView label) {
    const auto tables = allTables();
    // The search takes the first match, so if two tables shared a label, one of the data folder
    // would win.
    const auto found = std::ranges::find_if(
        tables, [&](const Table* table) { return table->label().compare(label, Qt::CaseInsensitive) == 0; });
    return found == tables.end() ? nullptr : *found;
}

} // namespace varenso
