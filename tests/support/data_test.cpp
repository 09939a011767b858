#include "support/data_test.h"

#include "core/dictionary.h"

namespace varenso {

DataTest::DataTest() : database{sandbox.path("data/VARENSO.DB"), "RXT-WOB"}, store{database} {
    Transaction transaction{store};
    for (const Table* table : dataFolderTables())
        store.create(*table);
    transaction.commit();
}

} // namespace varenso
