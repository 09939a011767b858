/*
 * Fills a new or empty folder with a sample agency from the command line. Control passes from
 * main, which takes off an optional --on day and reads the size from the remaining words, to
 * generate, which opens the store, writes the agency and prints the counts. The clock is fixed
 * before generate runs, because the rows depend on today. The exit code is 2 for a usage error and
 * 1 when an Error is thrown.
 */
#include "base/clock.h"
#include "core/opening.h"
#include "core/tables/ledger.h"
#include "sample/sample_agency.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

using namespace varenso;

namespace {

/// Balance lines carry ten times a property's code, in sixteen bits.
constexpr int mostProperties = 6553;

std::optional<SampleSize> sizeFrom(const QStringList& words) {
    if (words.isEmpty())
        return smallAgency;
    if (words == QStringList{"large"})
        return largeAgency;
    const SampleSize size{words[0].toInt(), words.value(1).toInt()};
    // toInt gives 0 for text that is not a number, and value(1) gives an empty string for a
    // missing word, so "30" alone and "30 x" both fail here. At the limit, 6553 * 10 = 65530 still
    // fits under 65535.
    if (words.size() != 2 || size.properties < 1 || size.properties > mostProperties || size.years < 1)
        return std::nullopt;
    return size;
}

void generate(const QDir& folder, SampleSize size) {
    if (!folder.mkpath(".") || !folder.isEmpty())
        throw Error::refusal("The folder must be new or empty.");
    Store store{openDataFolder(folder.absolutePath())};
    writeSampleAgency(store, size);
    std::cout << size.properties << " properties, " << store.select<Lancamento>().count()
              << " ledger lines\n";
}

/// "dd/MM/yyyy".
std::optional<Date> dayFrom(const QString& text) {
    const QDate date = QDate::fromString(text, "dd/MM/yyyy");
    return date.isValid() ? std::optional{Date{date}} : std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application{argc, argv};
    QStringList arguments = QCoreApplication::arguments().mid(1);
    // The agency as it stands on another day than today.
    std::optional<Date> day;
    if (arguments.size() >= 2 && arguments[0] == "--on") {
        day = dayFrom(arguments[1]);
        // A day that does not parse leaves --on in front, and the check for a leading dash then
        // prints the usage.
        arguments = arguments.mid(day ? 2 : 0);
    }
    const auto size = sizeFrom(arguments.mid(1));
    if (arguments.isEmpty() || arguments[0].startsWith('-') || !size) {
        std::cerr << "Usage: varenso_sample [--on DD/MM/YYYY] FOLDER [large | PROPERTIES YEARS]\n";
        return 2;
    }
    std::optional<FixedClock> clock;
    if (day)
        clock.emplace(*day);
    try {
        generate(QDir{arguments[0]}, *size);
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
