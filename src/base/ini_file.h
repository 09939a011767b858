#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace varenso {

/// Changes that `IniFile::apply` makes in one write.
class IniChanges {
public:
    IniChanges& set(const QString& section, const QString& key, const QString& text);
    IniChanges& set(const QString& section, const QString& key, int number);
    IniChanges& remove(const QString& section, const QString& key);

private:
    friend class IniFile;

    struct Change {
        QString section;
        QString key;
        std::optional<QString> text;
    };
    std::vector<Change> changes_;
};

/// An INI file, in code page 1252 or UTF-8. It holds no state: every call sees the file as it is now.
///
/// Sections and keys match without regard to case, and a section's name may be empty. Reading never fails: a
/// missing or garbled file gives the defaults, and so does what is no regular file, such as a pipe or a
/// device. Writing is atomic, keeps what others wrote, and throws `Error`, also over what is no regular file.
class IniFile {
public:
    /// A bare name lies in the user's folder. Any other is read by `programFile`: ".\varenso.INI" and
    /// "\VARENSO.INI" are one file of the program folder, and "/etc/x.ini", with its slash, is absolute.
    explicit IniFile(const QString& name);

    QString path() const;

    bool has(const QString& section, const QString& key) const;
    QString text(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// The fallback also stands in for a text that is no whole number.
    int number(const QString& section, const QString& key, int fallback = 0) const;
    /// These are in the file's order.
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    /// Control characters are stored as blanks.
    void set(const QString& section, const QString& key, const QString& text) const;
    void set(const QString& section, const QString& key, int number) const;
    void remove(const QString& section, const QString& key) const;
    void apply(const IniChanges& changes) const;

private:
    std::optional<QString> find(const QString& section, const QString& key) const;

    QString name_;
};

} // namespace varenso
