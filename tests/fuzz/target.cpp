/*
 * Keeps the list of registered targets and the helpers with which they spend input bytes and stop
 * on a broken rule.
 */
#include "fuzz/target.h"

#include <cstdio>
#include <cstdlib>

namespace varenso::fuzz {

std::vector<Target>& targets() {
    // Built on the first call, so a static Registration in another file can add to it before main.
    static std::vector<Target> registered;
    return registered;
}

int choose(QByteArrayView& input, int count) {
    if (input.isEmpty())
        return 0;
    const int choice = static_cast<unsigned char>(input.front()) % count;
    input = input.sliced(1);
    return choice;
}

void expect(bool holds, const QString& rule) {
    if (holds)
        return;
    std::fprintf(stderr, "Broken: %s\n", qPrintable(QString{rule}.replace(QChar::Null, u'?')));
    std::abort();
}

} // namespace varenso::fuzz
