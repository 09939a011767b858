#include "services/access.h"

#include "base/settings.h"
#include "base/text.h"
#include "core/tables/access.h"
#include "services/password_hash.h"
#include "store/store.h"

namespace varenso {
namespace {

Error refused(const QString& text) {
    return Error::refusal(text, "Aviso");
}

bool isSuperUser(const OperatorRow& row) {
    const QString superUser = setting("Access", "SuperUser");
    return !superUser.isEmpty() && row.login.compare(superUser, Qt::CaseInsensitive) == 0;
}

Operator operatorOf(const OperatorRow& row) {
    return {row.number, row.login, row.name, row.supervisor || isSuperUser(row)};
}

std::optional<OperatorRow> findRow(Store& store, int number) {
    return store.select(OPE::bynumber, number).where(OPE::login != "").first();
}

OperatorRow existingRow(Store& store, int number) {
    if (auto row = findRow(store, number))
        return *row;
    throw refused("Este usuário não está mais cadastrado.");
}

/// Anything longer could not be typed at the login.
void checkCredential(const QString& text, const QString& what) {
    if (text.isEmpty() || text.size() > longestCredential)
        throw refused(QString{"%1 deve ter de 1 a %2 caracteres."}.arg(what).arg(longestCredential));
}

/// Trailing blanks count no more in a password than in any other entry.
QString hashOf(const QString& password) {
    checkCredential(clipped(password), "A senha");
    return hashPassword(clipped(password));
}

bool hasPassword(const OperatorRow& row, const QString& password) {
    return matchesHash(clipped(password), row.password);
}

void describe(OperatorRow& row, const Operator& person) {
    row.login = person.login.trimmed();
    checkCredential(row.login, "O login");
    row.name = person.name.trimmed();
    row.supervisor = person.supervisor;
}

void enrol(Store& store, OperatorRow& row) {
    row.number = store.select(OPE::bynumber).max(OPE::number) + 1;
    store.insert(row);
}

void keepASupervisorBesides(Store& store, const OperatorRow& row) {
    if (row.supervisor &&
        !store.select(OPE::bylogin).where(OPE::supervisor != 0 && OPE::number != row.number).exists())
        throw refused("O sistema precisa de pelo menos um supervisor.");
}

} // namespace

void ensureFirstOperator(Store& store) {
    const auto everyone = store.select(OPE::bylogin);
    if (everyone.exists())
        return;
    OperatorRow row;
    describe(row, {.login = setting("Access", "FirstLogin"),
                   .name = setting("Access", "FirstName"),
                   .supervisor = true});
    row.password = hashOf(setting("Access", "FirstPassword"));

    Transaction transaction{store};
    // Another workstation may have been quicker.
    if (!everyone.exists())
        enrol(store, row);
    transaction.commit();
}

QString firstLogin(Store& store) {
    const QString login = setting("Access", "FirstLogin").trimmed();
    const auto row = store.find(OPE::bylogin, login);
    return login.isEmpty() || !row ? QString{} : row->login;
}

std::optional<Operator> authenticate(Store& store, const QString& login, const QString& password) {
    const auto row = store.find(OPE::bylogin, login.trimmed());
    return row && hasPassword(*row, password) ? std::optional{operatorOf(*row)} : std::nullopt;
}

void changePassword(Store& store, int operatorNumber, const QString& current, const QString& chosen,
                    const QString& retyped) {
    OperatorRow row = existingRow(store, operatorNumber);
    if (!hasPassword(row, current))
        throw refused("A senha atual não confere.");
    if (clipped(chosen) != clipped(retyped))
        throw refused("A nova senha e a senha redigitada são diferentes.");
    row.password = hashOf(chosen);
    store.update(row);
}

std::vector<Operator> operators(Store& store) {
    std::vector<Operator> all;
    for (const OperatorRow& row : store.select(OPE::bylogin))
        all.push_back(operatorOf(row));
    return all;
}

std::optional<Operator> findOperator(Store& store, int operatorNumber) {
    const auto row = findRow(store, operatorNumber);
    return row ? std::optional{operatorOf(*row)} : std::nullopt;
}

unsigned rightsOf(Store& store, int operatorNumber, const QString& area) {
    const auto row = store.find(OPE::bynumber, operatorNumber);
    if (row && row->login.isEmpty())
        return 0;
    const auto restriction = store.find(RGT::byuser, operatorNumber, area);
    if (!restriction || (row && operatorOf(*row).supervisor))
        return allRights;
    return static_cast<unsigned>(restriction->rights);
}

Supervision::Supervision(Store& store, int operatorNumber) : store_{store}, supervisor_{operatorNumber} {
    requireSupervisor();
}

void Supervision::requireSupervisor() const {
    if (!findOperator(store_, supervisor_).value_or(Operator{}).supervisor)
        throw refused("Somente um supervisor pode administrar usuários e direitos de acesso.");
}

Operator Supervision::add(const Operator& newcomer) {
    OperatorRow row;
    describe(row, newcomer);
    row.password = hashOf(row.login);

    Transaction transaction{store_};
    requireSupervisor();
    enrol(store_, row);
    transaction.commit();
    return operatorOf(row);
}

void Supervision::change(const Operator& changed) {
    Transaction transaction{store_};
    requireSupervisor();
    OperatorRow row = existingRow(store_, changed.number);
    if (!changed.supervisor)
        keepASupervisorBesides(store_, row);
    describe(row, changed);
    store_.update(row);
    transaction.commit();
}

void Supervision::resetPassword(int operatorNumber) {
    OperatorRow row = existingRow(store_, operatorNumber);
    row.password = hashOf(row.login);

    Transaction transaction{store_};
    requireSupervisor();
    store_.update(row);
    transaction.commit();
}

void Supervision::remove(int operatorNumber) {
    Transaction transaction{store_};
    requireSupervisor();
    OperatorRow row = existingRow(store_, operatorNumber);
    keepASupervisorBesides(store_, row);
    if (operatorNumber == supervisor_)
        throw refused("Você não pode excluir o seu próprio usuário.");
    row.login = row.password = QString{};
    row.supervisor = false;
    store_.update(row);
    store_.select(RGT::byuser, operatorNumber).remove();
    transaction.commit();
}

void Supervision::setRights(int operatorNumber, const QString& area, unsigned rights) {
    Transaction transaction{store_};
    requireSupervisor();
    if (operatorOf(existingRow(store_, operatorNumber)).supervisor && rights != allRights)
        throw refused("Um supervisor tem sempre todos os direitos.");
    store_.select(RGT::byuser, operatorNumber, area).remove();
    if (rights != allRights)
        store_.insert(RightsRow{.user = operatorNumber, .area = area, .rights = static_cast<int>(rights)});
    transaction.commit();
}

} // namespace varenso
