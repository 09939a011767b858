#pragma once

#include <QString>

#include <exception>
#include <string>

namespace varenso {

/// What went wrong. The numbers appear in warnings, after the error's text.
enum class Fault {
    None = 0,
    FileNotFound = 2,
    PathNotFound = 3,
    AccessDenied = 5,
    Locked = 32,
    RowNotFound = 35,
    DamagedFile = 36,
    DuplicateKey = 40,
    DamagedKeys = 46,
    OtherLayout = 47,
    ChangedElsewhere = 89,
    System = 90,
    OutOfRange = 101,
    Refused = 102,
};

/// The picture beside a message.
enum class Icon { None, Information, Question, Exclamation, Stop };

/// The one error type of the store and the rules. It says how it is to be shown, and the window kit shows it.
class Error : public std::exception {
public:
    /// One of the numbered warnings (see core/warnings.h) and the two texts that go into it.
    struct Warning {
        int number = 0;
        QString name;
        QString second;
    };

    Error(Fault fault, QString text);

    /// A rule's refusal, shown to the user in these very words, beside this picture.
    static Error refusal(QString text, QString title = {}, Icon icon = Icon::Exclamation);

    /// The same failure, to be shown as a numbered warning.
    [[nodiscard]] Error as(int warning, QString name = {}, QString second = {}) const;

    Fault fault() const { return fault_; }
    const QString& text() const { return text_; }
    const QString& title() const { return title_; }
    Icon icon() const { return icon_; }
    /// Its number is 0 when the error is shown by its own text and title.
    const Warning& warning() const { return warning_; }

    const char* what() const noexcept override { return what_.c_str(); }

private:
    Fault fault_;
    QString text_;
    QString title_;
    Icon icon_ = Icon::Exclamation;
    Warning warning_;
    std::string what_;
};

} // namespace varenso
