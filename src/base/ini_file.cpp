#include "base/ini_file.h"

#include "base/code_page.h"
#include "base/collation.h"
#include "base/error.h"
#include "base/folders.h"
#include "base/text.h"
#include "base/text_file.h"

#include <QDir>
#include <QLockFile>
#include <QRegularExpression>

#include <mutex>

// The packaged library holds only the variants whose names ignore the case of ASCII letters alone.
#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace varenso {
namespace {

struct NameOrder {
    bool operator()(const char* a, const char* b) const { return collateUtf8(a, b) < 0; }
};

/// Holds UTF-8.
using Document = CSimpleIniTempl<char, NameOrder, SI_ConvertA<char>>;

// Names may come from outside (a printer's, say), so what would end or disguise one is replaced.

QByteArray storedSection(const QString& name) {
    return withoutControls(name).trimmed().replace(u']', u'_').toUtf8();
}

QByteArray storedKey(const QString& name) {
    static const QRegularExpression syntax{"^[[;#]|=|^$"};
    return withoutControls(name).trimmed().replace(syntax, "_").toUtf8();
}

bool isQuoted(const QString& text) {
    return text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"');
}

/// Quotes keep the blanks at either end.
QByteArray storedValue(const QString& text) {
    const QString line = withoutControls(text);
    return (line != line.trimmed() || isQuoted(line) ? u'"' + line + u'"' : line).toUtf8();
}

QString unquoted(const QString& text) {
    return isQuoted(text) ? text.sliced(1, text.size() - 2) : text;
}

void load(Document& document, QString text) {
    document.Reset();
    document.SetSpaces(false);
    document.LoadData(text.remove(QChar::Null).toStdString());
}

/// The file as it is now. A window reads many keys in a row, so the same bytes are not parsed again. What is
/// not a regular file reads as a missing one, since a pipe or a device would never come to an end.
const Document& current(const QString& path) {
    thread_local QByteArray parsed;
    thread_local Document document;
    QFile file{path};
    const QByteArray bytes =
        isRegularFile(path) && file.open(QFile::ReadOnly) ? file.readAll() : QByteArray{};
    if (bytes != parsed) {
        load(document, decodeText(bytes));
        parsed = bytes;
    }
    return document;
}

QStringList inFileOrder(Document::TNamesDepend& entries) {
    entries.sort(Document::Entry::LoadOrder{});
    QStringList names;
    for (const auto& entry : entries)
        names += QString::fromUtf8(entry.pItem);
    return names;
}

/// Takes off the comments that no key follows, which the library would drop.
QString takeClosingComments(QString& text) {
    QStringList lines = text.split(u'\n');
    QString comments;
    while (!lines.isEmpty()) {
        const QString line = lines.last().trimmed();
        if (line.startsWith(u';') || line.startsWith(u'#'))
            comments.prepend(line + u'\n');
        else if (!line.isEmpty())
            break;
        lines.removeLast();
    }
    text = lines.join(u'\n');
    return comments;
}

/// Code page 1252, which other programs expect, unless the file was UTF-8 or the text needs it.
QByteArray encodedLike(const QByteArray& before, const QString& text) {
    const bool wasUtf8 = decodeText(before) != cp1252::decode(before);
    const QByteArray narrow = cp1252::encode(text);
    return !wasUtf8 && decodeText(narrow) == text ? narrow : text.toUtf8();
}

} // namespace

IniChanges& IniChanges::set(const QString& section, const QString& key, const QString& text) {
    changes_.push_back({section, key, text});
    return *this;
}

IniChanges& IniChanges::set(const QString& section, const QString& key, int number) {
    return set(section, key, QString::number(number));
}

IniChanges& IniChanges::remove(const QString& section, const QString& key) {
    changes_.push_back({section, key, std::nullopt});
    return *this;
}

IniFile::IniFile(const QString& name) : name_{name} {}

QString IniFile::path() const {
    const bool bare = !name_.contains(u'\\') && !name_.contains(u'/');
    return bare ? resolvePath(userFolder(), name_) : programFile(name_);
}

std::optional<QString> IniFile::find(const QString& section, const QString& key) const {
    const char* stored = current(path()).GetValue(storedSection(section), storedKey(key));
    return stored ? std::optional{unquoted(QString::fromUtf8(stored))} : std::nullopt;
}

bool IniFile::has(const QString& section, const QString& key) const {
    return find(section, key).has_value();
}

QString IniFile::text(const QString& section, const QString& key, const QString& fallback) const {
    return find(section, key).value_or(fallback);
}

int IniFile::number(const QString& section, const QString& key, int fallback) const {
    bool isNumber = false;
    const int number = text(section, key).toInt(&isNumber);
    return isNumber ? number : fallback;
}

QStringList IniFile::sections() const {
    Document::TNamesDepend entries;
    current(path()).GetAllSections(entries);
    return inFileOrder(entries);
}

QStringList IniFile::keys(const QString& section) const {
    Document::TNamesDepend entries;
    current(path()).GetAllKeys(storedSection(section), entries);
    return inFileOrder(entries);
}

void IniFile::set(const QString& section, const QString& key, const QString& text) const {
    apply(IniChanges{}.set(section, key, text));
}

void IniFile::set(const QString& section, const QString& key, int number) const {
    apply(IniChanges{}.set(section, key, number));
}

void IniFile::remove(const QString& section, const QString& key) const {
    apply(IniChanges{}.remove(section, key));
}

void IniFile::apply(const IniChanges& changes) const {
    // Threads queue at the mutex, as waiting for a lock file means polling it.
    static std::mutex oneAtATime;
    const std::lock_guard threadLock{oneAtATime};

    const QString file = path();
    const QFileInfo place{file};
    QDir{}.mkpath(place.path());
    QLockFile processLock{place.dir().filePath(place.fileName().toLower() + ".lock")};
    if (!processLock.tryLock(std::chrono::seconds{2})) {
        const Fault fault =
            processLock.error() == QLockFile::LockFailedError ? Fault::Locked : Fault::AccessDenied;
        throw Error{fault, "Não foi possível gravar o arquivo " + QDir::toNativeSeparators(file)};
    }

    // What is no regular file is left for the writing to refuse.
    const QByteArray before = isRegularFile(file) ? readWholeFile(file) : QByteArray{};
    QString text = decodeText(before);
    const QString closingComments = takeClosingComments(text);
    Document document;
    load(document, text);
    for (const auto& [section, key, value] : changes.changes_) {
        if (value)
            document.SetValue(storedSection(section), storedKey(key), storedValue(*value));
        else
            document.Delete(storedSection(section), storedKey(key));
    }

    std::string saved;
    document.Save(saved);
    const QByteArray after = encodedLike(before, QString::fromStdString(saved) + closingComments);
    if (after != before)
        writeWholeFile(file, after, OwnFiles::Settings);
}

} // namespace varenso
