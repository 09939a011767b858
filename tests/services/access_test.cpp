/*
 * Exercises logins, passwords, rights and presence against a store that already holds the first
 * operator, number 1. Changes go through a Supervision, which stands for the supervisor who makes
 * them, while authenticate, rightsOf and loggedIn show their effect. Refusals are recognised by a
 * part of the error's message, so rewording a message can break a test.
 */
#include "base/ini_file.h"
#include "services/access.h"
#include "services/presence.h"
#include "support/data_test.h"

namespace varenso {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

auto isRefused(const char* words) {
    return ThrowsMessage<Error>(HasSubstr(words));
}

struct Access : DataTest {
    Access() { ensureFirstOperator(store); }

    Supervision boss() { return {store, 1}; }
    // Gives neither a password nor the supervisor flag; the tests then log in with the login
    // itself as the password.
    Operator hire(const char* login) { return boss().add({.login = login, .name = "Funcionária"}); }

    // Lists login@station in the order loggedIn gives, which the presence test relies on. value()
    // throws if an entry names an operator that no longer exists.
    std::vector<QString> whoIsWhere() {
        std::vector<QString> list;
        for (const PresenceRow& entry : loggedIn(store))
            list.push_back(findOperator(store, entry.user).value().login + "@" + entry.station);
        return list;
    }

    IniFile settings{"./Settings.ini"};
};

TEST_F(Access, TheFirstOperatorComesFromTheSettingsOnce) {
    const auto first = authenticate(store, "VYX", "VYX");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->number, 1);
    EXPECT_TRUE(first->supervisor);
    // The password is matched with its case, whereas the login is not: "dona" finds DONA further
    // down.
    EXPECT_FALSE(authenticate(store, "VYX", "vyx"));
    EXPECT_FALSE(authenticate(store, "VYX", ""));
    EXPECT_FALSE(authenticate(store, "", ""));

    // New settings have no effect while an operator exists. They count once the table has been
    // emptied below.
    settings.set("Access", "FirstLogin", "DONA");
    settings.set("Access", "FirstPassword", "maçã");
    ensureFirstOperator(store);
    EXPECT_EQ(operators(store).size(), 1U);

    store.select<OperatorRow>().remove();
    ensureFirstOperator(store);
    EXPECT_TRUE(authenticate(store, "dona", "maçã"));
}

TEST_F(Access, APasswordChangesOnlyWhenAllThreeEntriesAreRight) {
    // Each refusal must leave the password as it was, since the following calls still give VYX as
    // the current one.
    EXPECT_THAT([&] { changePassword(store, 1, "errada", "nova", "nova"); }, isRefused("senha atual"));
    EXPECT_THAT([&] { changePassword(store, 1, "VYX", "nova", "Nova"); }, isRefused("diferentes"));
    // One blank is refused although its length is 1, and 13 digits are one more than the limit.
    EXPECT_THAT([&] { changePassword(store, 1, "VYX", " ", " "); }, isRefused("de 1 a 12"));
    EXPECT_THAT([&] { changePassword(store, 1, "VYX", "1234567890123", "1234567890123"); },
                isRefused("de 1 a 12"));

    // Without a usable cost the hash is made at the usual one, not the least.
    settings.set("Access", "HashMemoryKiB", "");
    changePassword(store, 1, "VYX", "segredo", "segredo");
    EXPECT_TRUE(authenticate(store, "VYX", "segredo"));
    EXPECT_FALSE(authenticate(store, "VYX", "VYX"));
    // In the Argon2 text form m is the memory in KiB, so 65536 stands for 64 MiB.
    EXPECT_THAT(store.find(OPE::bynumber, 1)->password.toStdString(),
                testing::StartsWith("$argon2id$v=19$m=65536,"));

    boss().resetPassword(1);
    EXPECT_TRUE(authenticate(store, "VYX", "VYX"));
}

TEST_F(Access, ARemovedOperatorLosesEverythingAndKeepsTheNumber) {
    const Operator ana = hire("ANA");
    EXPECT_TRUE(authenticate(store, "ANA", "ANA"));
    EXPECT_THAT([&] { hire("ana"); }, isRefused("duplicada"));

    boss().remove(ana.number);
    EXPECT_FALSE(authenticate(store, "ANA", "ANA"));
    EXPECT_EQ(rightsOf(store, ana.number, "Menu Principal"), 0U);
    // The login is free again after the removal, but the number is not: the new ANA gets the next
    // one.
    EXPECT_EQ(hire("ANA").number, ana.number + 1);
}

TEST_F(Access, AnAreaIsOpenUntilItIsRestrictedForThatOperator) {
    Operator ana = hire("ANA");
    // The highest and the lowest of 32 bits are set, so the mask has to survive storage at both
    // ends.
    boss().setRights(ana.number, "Menu Principal", 0x80000001);
    EXPECT_EQ(rightsOf(store, ana.number, "Menu Principal"), 0x80000001);
    EXPECT_EQ(rightsOf(store, ana.number, "Acesso_rapido"), allRights);
    EXPECT_EQ(rightsOf(store, hire("BIA").number, "Menu Principal"), allRights);
    // A stored 0 closes the area, which differs from having no entry: that gives allRights.
    boss().setRights(ana.number, "Menu Principal", 0);
    EXPECT_EQ(rightsOf(store, ana.number, "Menu Principal"), 0U);

    ana.supervisor = true;
    boss().change(ana);
    // The flag outweighs the 0 stored before, and a supervisor's rights can't be restricted
    // afterwards.
    EXPECT_EQ(rightsOf(store, ana.number, "Menu Principal"), allRights);
    EXPECT_THAT([&] { boss().setRights(ana.number, "Menu Principal", 1); }, isRefused("todos os direitos"));
}

TEST_F(Access, OnlyASupervisorManagesAndOneAlwaysRemains) {
    Operator ana = hire("ANA");
    EXPECT_THAT([&] { Supervision(store, ana.number); }, isRefused("Somente um supervisor"));
    EXPECT_THAT([&] { boss().remove(1); }, isRefused("pelo menos um supervisor"));
    // The supervisor field is left out here, so the change would take the flag from the last
    // supervisor.
    EXPECT_THAT([&] { boss().change({.number = 1, .login = "VYX"}); }, isRefused("pelo menos um supervisor"));

    // Opened while operator 1 is still a supervisor. The demotion two statements on must count for
    // it too, so the right has to be checked at each change and not just on construction.
    Supervision stillOpen = boss();
    ana.supervisor = true;
    stillOpen.change(ana);
    Supervision{store, ana.number}.change({.number = 1, .login = "VYX"});
    EXPECT_THAT([&] { stillOpen.remove(ana.number); }, isRefused("Somente um supervisor"));
}

TEST_F(Access, TheSuperUserIsAnOperatorWithAPassword) {
    // The setting alone lets nobody in. Once an operator with that login exists, its password is
    // still checked, and the supervisor flag comes without hire having set it.
    settings.set("Access", "SuperUser", "SUP-ORT");
    EXPECT_FALSE(authenticate(store, "SUP-ORT", "SUP-ORT"));
    hire("SUP-ORT");
    EXPECT_FALSE(authenticate(store, "SUP-ORT", "outra"));
    EXPECT_TRUE(authenticate(store, "SUP-ORT", "SUP-ORT").value().supervisor);
}

TEST_F(Access, ASilentWorkstationDropsOutOfThoseLoggedIn) {
    Presence desk{database, 1, "MESA"};
    // Held in an optional so that reset() can end this presence before the test does.
    std::optional<Presence> counter{std::in_place, database, hire("ANA").number, "BALCAO"};
    EXPECT_THAT(whoIsWhere(), ElementsAre("VYX@MESA", "ANA@BALCAO"));

    // From here on both earlier signals are too old; only a workstation that signals again is
    // listed, and one that dropped out comes back the same way.
    const FixedClock later{today(), {10, 36}};
    desk.signal();
    EXPECT_THAT(whoIsWhere(), ElementsAre("VYX@MESA"));
    counter->signal();
    EXPECT_THAT(whoIsWhere(), ElementsAre("VYX@MESA", "ANA@BALCAO"));
    counter.reset();
    EXPECT_THAT(whoIsWhere(), ElementsAre("VYX@MESA"));
}

} // namespace
} // namespace varenso
