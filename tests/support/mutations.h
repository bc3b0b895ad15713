#pragma once

#include <QByteArray>

#include <random>

// Damaged copies of valid bytes for the tests that feed decoders hostile input; the cases come
// from a seeded generator, so a failure repeats.
namespace tessaro::test {

int pick(std::mt19937& random, int low, int high);

// The bytes after one to four random edits: a bit flipped, a byte inserted, deleted or set to
// 0 or 255, or the bytes cut short.
QByteArray mutated(QByteArray bytes, std::mt19937& random);

} // namespace tessaro::test
