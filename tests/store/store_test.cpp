/*
 * Tests the store on one small table, with two connections to the same file standing for two
 * workstations. The row type, its keys and its table are declared first, and the fixture creates
 * the table through one connection so that the other can read and write it as well. The tests go
 * from single values and key rules through queries and walks to concurrent changes, transactions,
 * observers, changes of layout and files that can't be opened. Results are mostly compared as
 * lists of codes, which show both the choice of rows and their order.
 */
#include "store/image.h"
#include "store/store.h"
#include "support/sandbox.h"

#include <random>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace varenso {

// The lengths here set the limits tested below: a name keeps eight characters, and a price of five
// digits with two decimals ends at 999,99.
#define ITEM_FIELDS(FIELD) \
    FIELD(code, UShort)    \
    FIELD(name, String(8)) \
    FIELD(shelf, Byte) FIELD(price, Packed(5, 2)) FIELD(due, Day) FIELD(note, Memo(20)) FIELD(photo, Blob)
VARENSO_ROW(Item, ITM, ITEM_FIELDS)

namespace ITM {
// A row named "any" may repeat a code but is still found through this key, while a row with code 0
// is left out of it. The description is the name that a warning about a duplicate gives.
inline constexpr auto byCode =
    KeyOf{"BYCODE", Key::Primary | Key::Optional, code}.describedAs("Código").exceptWhen(name, "any");
// Not unique: "ana" and "ANA" can both be stored. Blank names are left out of the key.
inline constexpr KeyOf byName{"BYNAME", Key::Optional, name};
inline constexpr KeyOf byShelf{"BYSHELF", Key::Duplicates, shelf, name};
// Has no description, so a warning calls it "ITM:BYDUE". Rows without a date don't collide.
inline constexpr KeyOf byDue{"BYDUE", Key::Unique | Key::Optional, due};
inline constexpr const Key* keys[] = {&byCode, &byName, &byShelf, &byDue};
inline constexpr TableOf<Item> table{{"ITEMS", "ITM", "ITEMS"}, fields, keys};
} // namespace ITM

namespace {

// Only iterates, so the same helper reads a query row by row, a vector or a view of one.
std::vector<int> codes(const auto& items) {
    std::vector<int> found;
    for (const Item& item : items)
        found.push_back(item.code);
    return found;
}

class StoreTest : public testing::Test {
protected:
    StoreTest() { store.create(ITM::table); }

    Sandbox sandbox;
    QString path = sandbox.path("data/test.db");
    Database database{path, "secret"};
    Store store{database};
    // Has a `Database` of its own on the same file, so it sees only what `store` has committed and
    // competes with it for the lock.
    Store otherWorkstation{Database{path, "secret"}};
};

} // namespace

TEST_F(StoreTest, StoresValuesAsTheTableHoldsThem) {
    // The length is given because the zero bytes would end the text early.
    const QByteArray photo{"\0\xFF\0", 3};
    store.insert(Item{.code = 1,
                      .name = "Açaí €  and more",
                      .price = -1.005_dec,
                      .due = {29, 2, 2024},
                      .note = "a\nb",
                      .photo = photo});

    // The name is cut to eight characters, "Açaí €" and two blanks, and is read back without the
    // blanks. The search finds it in capitals. The price -1.005 is rounded away from zero, to
    // -1.01.
    const Item item = *otherWorkstation.find(ITM::byName, "AÇAÍ €");
    EXPECT_EQ(item.name, "Açaí €");
    EXPECT_EQ(item.price, -1.01_dec);
    EXPECT_EQ(item.note, "a\nb");
    EXPECT_EQ(item.photo, photo);

    const QByteArray image = imageOf(ITM::table, item);
    EXPECT_EQ(image.toHex(' '), "01 00 41 e7 61 ed 20 80 20 20 00 f0 01 01 68 3e 01 00");
    // The image holds neither the note nor the photo, so they are set beforehand for the
    // comparison with the whole row.
    Item copy{.note = item.note, .photo = photo};
    readImage(ITM::table, image, copy);
    EXPECT_TRUE(ITM::table.isEqual(item, copy));
    EXPECT_THROW(readImage(ITM::table, image.chopped(1), copy), Error);
    EXPECT_THROW(readImage(ITM::price, "\x0A\xBC\xDE", copy), Error);
}

TEST_F(StoreTest, RefusesWhatDoesNotFit) {
    // Is rounded to 1000.00 before the limit is checked, and so is too large although 999.995
    // looks close enough.
    const Error tooLarge = errorOf([&] { store.insert(Item{.price = 999.995_dec}); });
    EXPECT_EQ(tooLarge.warning().number, 10);
    EXPECT_EQ(tooLarge.warning().second, "-999,99 e 999,99");
    EXPECT_THROW(store.insert(Item{.code = 65536}), Error);
    // The letter does not exist in code page 1252, and is refused rather than replaced.
    EXPECT_THROW(store.insert(Item{.name = "Ω"}), Error);
    EXPECT_EQ(store.select<Item>().count(), 0);
}

TEST_F(StoreTest, NamesTheDuplicatedKeyAndSparesBlankAndExemptRows) {
    store.insert(Item{.code = 1, .due = {1, 1, 2026}});
    Item second = store.insert(Item{.code = 2});
    EXPECT_EQ(errorOf([&] { store.insert(Item{.code = 1}); }).warning().name, "Código");
    second.due = {1, 1, 2026};
    EXPECT_EQ(errorOf([&] { store.update(second); }).warning().name, "ITM:BYDUE");

    store.insert(Item{});
    store.insert(Item{});
    store.insert(Item{.code = 1, .name = "any"});
    // In the order of the key the two blank rows are missing and the exempt row is there, so code
    // 1 appears twice. Without a key the rows come as they were inserted, blank ones included.
    EXPECT_THAT(codes(store.select(ITM::byCode)), ElementsAre(1, 1, 2));
    EXPECT_THAT(codes(store.select<Item>()), ElementsAre(1, 2, 0, 0, 1));
}

TEST_F(StoreTest, KeysIgnoreCaseButConditionsAreExact) {
    int code = 0;
    for (const char* name : {"Zé", "ana", "", "Ângela", "ANA", "Bia"})
        store.insert(Item{.code = ++code, .name = name, .price = code});
    const auto byName = store.select(ITM::byName);

    // Case is ignored, so "ana" and "ANA" are equal and keep their order of insertion; "Ângela"
    // sorts among the names with A. Row 3 has no name and is missing from each result through this
    // key.
    EXPECT_THAT(codes(byName), ElementsAre(2, 5, 4, 6, 1));
    EXPECT_THAT(codes(store.select(ITM::byName, "Ana")), ElementsAre(2, 5));
    // Equality is exact: "ANA" finds row 5 but not row 2. Row 6 comes in by its price.
    EXPECT_THAT(codes(byName.where(ITM::name == "ANA" || ITM::price > 5)), ElementsAre(5, 6));
    EXPECT_THAT(codes(byName.where(!within(ITM::code, {2, 5}))), ElementsAre(6, 1));
    EXPECT_THAT(codes(byName.from({QString{"b"}})), ElementsAre(6, 1));
    EXPECT_THAT(codes(byName.from({QString{"ana"}}).reversed()), ElementsAre(5, 2));
    EXPECT_THAT(codes(byName.orderBy({descending(ITM::price)})), ElementsAre(6, 5, 4, 2, 1));
    // A range of text follows the order of the keys instead, so it takes "ANA" and "Ângela" in as
    // well, while "Bia" lies beyond "b".
    EXPECT_THAT(codes(store.select(ITM::byShelf).where(within(ITM::name, {"ana", "b"}))),
                ElementsAre(2, 5, 4));
    // 1 + 2 + 4 + 5 + 6; the 3 of the nameless row is not in the key.
    EXPECT_EQ(byName.sum(ITM::price), 18);
    EXPECT_EQ(byName.max(ITM::code), 6);
    EXPECT_FALSE(byName.where(ITM::name == "' OR 1=1").exists());
    EXPECT_EQ(byName.where(ITM::code > 4).remove(), 2);
}

TEST_F(StoreTest, ReadsOnFromAnyPlaceInBothDirections) {
    // The fixed seed gives the same rows in each run. Three names, two of them equal but for case,
    // on three shelves leave many rows with equal keys, so a place in the walk can't be found by
    // key values alone.
    std::mt19937 random{1};
    Transaction transaction{store};
    for (int code = 1; code <= 1300; ++code)
        store.insert(
            Item{.code = code, .name = QString{QChar{u"aAb"[random() % 3]}}, .shelf = int(random() % 3)});
    transaction.commit();

    const auto byShelf = store.select(ITM::byShelf);
    for (const auto& query :
         {byShelf, byShelf.reversed(), store.select(ITM::byShelf, 1), store.select<Item>().reversed(),
          byShelf.where(ITM::code > 99), byShelf.orderBy({descending(ITM::name)}),
          byShelf.where(within(ITM::shelf, {1, 2}) && ITM::name == "A"),
          store.select(ITM::byShelf, 1, "a")}) {
        const std::vector<Item> all = query.all();
        EXPECT_EQ(codes(query), codes(all));
        for (const std::size_t i : {std::size_t{0}, all.size() / 3, all.size() - 1}) {
            // `from` includes the row given and `after` does not. For 1300 rows and i = 433,
            // `from` gives 867 rows, `after` gives 866, and the reversed walk gives the 433 before
            // the row, nearest first.
            EXPECT_EQ(codes(query.from(all[i])), codes(all | std::views::drop(i)));
            EXPECT_EQ(query.after(all[i]).count(), all.size() - i - 1);
            EXPECT_EQ(codes(query.reversed().after(all[i])),
                      codes(all | std::views::take(i) | std::views::reverse));
        }
    }
}

TEST_F(StoreTest, WatchesForChangesMadeElsewhere) {
    Item mine = store.insert(Item{.code = 1});
    Item theirs = *otherWorkstation.find(ITM::byCode, 1);
    theirs.note = "theirs";
    otherWorkstation.update(theirs);

    mine.name = "mine";
    EXPECT_EQ(errorOf([&] { store.update(mine); }).fault(), Fault::ChangedElsewhere);
    // Setting one field works on a stale copy and brings in the other workstation's note, after
    // which a full update is accepted again.
    store.set(mine, ITM::shelf, 7);
    EXPECT_EQ(mine.note, "theirs");
    store.update(mine);

    store.remove(mine);
    // The stale copy of row 1 must end in an error and not remove the row that came after it.
    store.insert(Item{.code = 2});
    EXPECT_EQ(errorOf([&] { otherWorkstation.remove(theirs); }).fault(), Fault::RowNotFound);
}

TEST_F(StoreTest, TransactionsNestRollBackByScopeAndKeepOtherWritersOut) {
    Transaction outer{store};
    store.insert(Item{.code = 1});
    {
        // Ends without a commit, so row 2 is undone while row 1 stays in the outer transaction.
        const Transaction inner{store};
        store.insert(Item{.code = 2});
    }
    EXPECT_FALSE(otherWorkstation.select<Item>().exists());
    // The other connection waits 20 ms for the lock and then gives up with `Fault::Locked`.
    EXPECT_EQ(errorOf([&] { const Transaction refused{otherWorkstation, 20ms}; }).fault(), Fault::Locked);
    outer.commit();

    // A walk holds no lock while its loop runs.
    for (const Item& item : store.select(ITM::byCode))
        otherWorkstation.insert(Item{.code = item.code + 10});
    // The walk did not go on to row 11, which was added during its loop: otherwise there would be
    // a row 21 too.
    EXPECT_THAT(codes(store.select<Item>()), ElementsAre(1, 11));
}

TEST_F(StoreTest, ObserversSeeEachSuccessfulWriteAndCanUndoIt) {
    QStringList seen;
    database.observe(ITM::table, [&](Store&, const Change& change) {
        // `before` is null for an insertion and `after` for a removal; both show as "-".
        const auto note = [](const Row* row) { return row ? static_cast<const Item*>(row)->note : "-"; };
        // Throwing here undoes the write. The later "a>b" shows that "veto" never stayed in the
        // table.
        if (note(change.after) == "veto")
            throw Error::refusal("no");
        seen << note(change.before) + ">" + note(change.after);
    });

    Item item = store.insert(Item{.code = 1, .note = "a"});
    EXPECT_THROW(store.insert(Item{.code = 1}), Error);
    EXPECT_THROW(store.set(item, ITM::note, "veto"), Error);
    item.note = "b";
    store.update(item);
    store.select<Item>().remove();
    // The refused duplicate does not appear, since it was never written. Removing through a query
    // reports its row like any other change.
    EXPECT_THAT(seen, ElementsAre("->a", "a>b", "b>-"));
}

TEST_F(StoreTest, RecognisesLayoutsAndRebuildsKeys) {
    store.insert(Item{.code = 1});
    const TableOf<Item> keyless{{"ITEMS", "ITM", "ITEMS"}, ITM::fields};
    const TableOf<Item> shorter{{"ITEMS", "ITM", "ITEMS"}, std::span{ITM::fields}.first(3)};
    const TableOf<Item> backup{{"ITEMS", "ITM", "ITEMS$001"}, ITM::fields, ITM::keys};
    EXPECT_EQ(store.check(shorter), Layout::Other);
    // Rebuilding with a table that declares no keys drops those that were there, which
    // `ITM::table` then reports as damaged.
    store.rebuildKeys(keyless);
    EXPECT_EQ(store.check(ITM::table), Layout::DamagedKeys);

    store.rename(ITM::table, backup);
    EXPECT_EQ(store.check(ITM::table), Layout::Missing);
    // The renamed table has the keys that `backup` declares, although they were missing a step
    // before.
    EXPECT_EQ(store.check(backup), Layout::Current);
    EXPECT_TRUE(store.select(backup, ITM::byCode, 1).exists());
    EXPECT_TRUE(store.isSound());
}

TEST_F(StoreTest, NeverOverwritesAFileThatItCannotOpen) {
    store.insert(Item{.name = "Zuleika"});
    const QByteArray sound = readFile(path);
    // The stored name can't be read in the bytes of the file.
    EXPECT_FALSE(sound.contains("Zuleika"));

    const QString copy = sandbox.path("data/copy.db");
    // A wrong password, a file cut short, an empty one and one of other content all give the same
    // fault. The empty one matters most: it must not be taken for a new database and filled, as
    // happens for a path without a file.
    for (const auto& [bytes, password] : {std::pair{sound, "wrong"},
                                          {sound.first(8192), "secret"},
                                          {sound.first(100), "secret"},
                                          {QByteArray{}, "secret"},
                                          {QByteArray{9000, 'x'}, "secret"}}) {
        writeFile(copy, bytes);
        const Error error = errorOf([&] { Database{copy, password}; });
        EXPECT_EQ(error.warning().number, 30) << bytes.size();
        EXPECT_EQ(error.fault(), Fault::DamagedFile) << bytes.size();
        EXPECT_EQ(readFile(copy), bytes);
    }
}

} // namespace varenso
