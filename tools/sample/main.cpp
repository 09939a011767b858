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

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application{argc, argv};
    const QStringList arguments = QCoreApplication::arguments();
    const auto size = sizeFrom(arguments.mid(2));
    if (arguments.size() < 2 || arguments[1].startsWith('-') || !size) {
        std::cerr << "Usage: varenso_sample FOLDER [large | PROPERTIES YEARS]\n";
        return 2;
    }
    try {
        generate(QDir{arguments[1]}, *size);
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
