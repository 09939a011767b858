/*
 * Writes all chapters of the sample in one transaction, committed only after the last.
 */
#include "sample/sample_agency.h"

#include "base/clock.h"
#include "sample/chapters.h"

namespace varenso {

void writeSampleAgency(Store& store, SampleSize size) {
    // Both ends count, so one year starts eleven months before the present month.
    const Range<Month> months{Month{today()} - (12 * size.years - 1), Month{today()}};
    Transaction transaction{store};
    sample::writeOffice(store, months);
    sample::writeRegisters(store, size.properties, months.first);
    sample::writeBusiness(store, months);
    sample::writeHistory(store, months);
    transaction.commit();
}

} // namespace varenso
