/*
 * Tests a working copy of a table: a selection is loaded into memory, changed there and written
 * back over the rows it came from. The fixture stores its lines in falling order, 5 to 1, so
 * results show whether rows come in stored or key order. A save needs a complete load before it,
 * and a failed one must leave the store as it was.
 */
#include "core/file_sync.h"
#include "core/table_copy.h"
#include "core/tables/ledger.h"
#include "support/data_test.h"

using testing::ElementsAre;

namespace varenso {
namespace {

std::vector<int> properties(Store& store, const Table& table = BAL::table) {
    std::vector<int> codes;
    for (const AnyRow& line : Selection{store, table}.take())
        codes.push_back(std::get<int>(BAL::codigoimovel.get(*line)));
    return codes;
}

class FileSyncTest : public DataTest {
protected:
    FileSyncTest() {
        for (const int property : {5, 4, 3, 2, 1})
            store.insert(Lancamento{.codigoimovel = property});
    }

    FileSync sync{store, BAL::table};
};

} // namespace

TEST_F(FileSyncTest, ReplacesOnlyTheLoadedSelectionAfterABackup) {
    sync.SetRangeKey(BAL::chave_03);
    sync.SetRangeLimits(BAL::codigoimovel, 2, 4);
    sync.SetFilter(BAL::codigoimovel != 3);
    sync.Load();
    EXPECT_THAT(properties(sync.memory()), ElementsAre(2, 4));

    sync.memory().select(BAL::chave_03, 2).remove();
    sync.memory().insert(Lancamento{.codigoimovel = 9});
    // Clearing the range after the load must not widen what is replaced: 5, 3 and 1 stay, and 4
    // and 9 follow them. The second Kill must not save again, or the backup would hold the new
    // rows.
    sync.ClearRange();
    sync.saveOnKill = true;
    sync.Kill();
    sync.Kill();
    EXPECT_THAT(properties(store), ElementsAre(5, 3, 1, 4, 9));
    EXPECT_THAT(properties(store, TableCopy{BAL::table, ".TBLbak"}), ElementsAre(5, 4, 3, 2, 1));
}

TEST_F(FileSyncTest, ARefusedOrFailedSaveChangesNothing) {
    const auto saveFails = [&] {
        EXPECT_EQ(errorOf([&] { sync.Save(); }).title(), "FileSync - Save");
        EXPECT_THAT(properties(store), ElementsAre(5, 4, 3, 2, 1));
    };
    saveFails();

    sync.SetRecordsToRead(2);
    sync.Load();
    EXPECT_THAT(properties(sync.memory()), ElementsAre(5, 4));
    saveFails();

    sync.SetRangeKey(BAL::chave_03);
    sync.SetRangeValue(BAL::codigoimovel, 1);
    sync.Load();
    // Property 2 is stored outside the loaded range, so memory accepts it and the clash shows only
    // on saving.
    const Lancamento duplicate = sync.memory().insert(Lancamento{.codigoimovel = 2});
    saveFails();
    sync.memory().remove(duplicate);
    sync.Save();
}

TEST_F(FileSyncTest, AReadErrorIsNoLoad) {
    sync.Load();
    // The column belongs to another table, so the read fails; the success of the first Load must
    // not linger.
    sync.SetFilter(Condition{INA::multa, Condition::Equal, Decimal{}});
    EXPECT_EQ(errorOf([&] { sync.Load(); }).title(), "FileSync - Load");
    EXPECT_FALSE(sync.loadSuccess());
}

} // namespace varenso
