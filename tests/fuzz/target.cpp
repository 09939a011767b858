#include "fuzz/target.h"

namespace varenso::fuzz {

std::vector<Target>& targets() {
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

} // namespace varenso::fuzz
