#pragma once

#include <QString>

#include <optional>
#include <vector>

// Who may use the program, and for what. What is refused throws an `Error` in words for the user.

namespace varenso {

class Store;

struct Operator {
    /// From 1, and never given to anyone else.
    int number = 0;
    QString login;
    QString name;
    /// Has every right, and manages the other operators.
    bool supervisor = false;
};

/// Of a login and of a password, in characters.
inline constexpr int longestCredential = 12;

/// Gives a data folder without operators its first one, a supervisor, from the installation's settings.
void ensureFirstOperator(Store& store);

/// The first operator's login from the installation's settings, for the login's hint. Blank once that
/// operator is gone. His password stays in the settings, and is never shown.
QString firstLogin(Store& store);

/// Nothing when the login, in any case, and the password are not an operator's. It is slow on purpose.
std::optional<Operator> authenticate(Store& store, const QString& login, const QString& password);

void changePassword(Store& store, int operatorNumber, const QString& current, const QString& chosen,
                    const QString& retyped);

/// In the order of their logins.
std::vector<Operator> operators(Store& store);
/// As the operator is now; nothing once removed.
std::optional<Operator> findOperator(Store& store, int operatorNumber);

/// The right to open an area. What the other bits allow is each area's own affair.
inline constexpr unsigned accessRight = 1;
inline constexpr unsigned allRights = ~0U;

/// The area whose rights open the frame and its menus, and their bits. Other procedures that do what a menu
/// item does ask for its bit too.
inline const QString mainArea = "Menu Principal";
enum MenuRight : unsigned {
    Dados = 0x02,
    Relatorios = 0x04,
    ExcluiLancamentos = 0x08,
    LancaAtrasados = 0x10
};

/// An area is open to an operator until a supervisor restricts it. A removed operator has no rights.
unsigned rightsOf(Store& store, int operatorNumber, const QString& area);

/// What only a supervisor may do. Every step checks again, since another workstation may have demoted them.
class Supervision {
public:
    /// Refuses anyone else.
    Supervision(Store& store, int operatorNumber);

    /// Gives the number. The first password is the login.
    Operator add(const Operator& newcomer);
    /// Changes login, name and role; the password stays. The last supervisor cannot step down.
    void change(const Operator& changed);
    /// The password becomes the login again.
    void resetPassword(int operatorNumber);
    /// Refuses the last supervisor, and the one who asks.
    void remove(int operatorNumber);
    /// Refuses to restrict a supervisor, who could otherwise lock everyone out.
    void setRights(int operatorNumber, const QString& area, unsigned rights);

private:
    void requireSupervisor() const;

    Store& store_;
    int supervisor_;
};

} // namespace varenso
