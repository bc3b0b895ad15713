#include "support/mutations.h"

namespace tessaro::test {

int pick(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

QByteArray mutated(QByteArray bytes, std::mt19937& random) {
    for (int edits = pick(random, 1, 4); edits > 0; --edits) {
        const int at = pick(random, 0, int(bytes.size()) - 1);
        switch (pick(random, 0, 4)) {
        case 0:
            bytes[at] = char(bytes[at] ^ (1 << pick(random, 0, 7)));
            break;
        case 1:
            bytes.insert(at, char(pick(random, 0, 255)));
            break;
        case 2:
            bytes.remove(at, 1);
            break;
        case 3:
            bytes[at] = pick(random, 0, 1) ? '\xff' : '\0';
            break;
        default:
            bytes.truncate(at);
        }
        if (bytes.isEmpty())
            break;
    }
    return bytes;
}

} // namespace tessaro::test
