#pragma once

#include <QString>

#include <random>

namespace tessaro::bench {

// Made-up titles of two to five words, the same on every run.
class TitleMaker {
public:
    QString next();

private:
    int pick(int low, int high);
    QString word();

    std::mt19937 m_random{4};
};

// Writes a static word dictionary file of count made-up titles.
bool writeWordDictionary(const QString& path, int count);

} // namespace tessaro::bench
