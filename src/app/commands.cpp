#include "app/commands.h"

namespace varenso {

CommandTable commandTable() {
    return {
        // The agency, operators and the frame

        // Appearance and help

        // Properties

        // People and financial registers

        // Charges and settlement

        // Ledger and upkeep

        // Bank slips and bank files

        // E-mail

        // Statements and fee reports

        // Accounts payable

        // Collection and management

        // Listings, labels and exports

        // The query tool

        // Audit trail

        // Sales and DIMOB
    };
}

} // namespace varenso
