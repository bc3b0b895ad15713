#include "core/titles/datestaken.h"

#include "core/titles/exifreader.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace tessaro {
namespace {

// Enough pictures for a thread to be worth its start; a block short enough to keep the window
// answering between blocks.
constexpr qsizetype kPicturesPerThread = 64;
constexpr qsizetype kBlock = 2048;
constexpr unsigned kMaxThreads = 8;

// Reads the block [first, end) of paths on the threads, each taking the next picture not taken.
void readBlock(const QStringList& paths, qsizetype first, qsizetype end,
               std::vector<std::optional<DateTaken>>& read) {
    std::atomic<qsizetype> next = first;
    const auto work = [&] {
        for (qsizetype at = next++; at < end; at = next++)
            read[std::size_t(at)] = ReadDateTakenDirectly(paths.at(at));
    };
    const unsigned wanted = unsigned((end - first) / kPicturesPerThread);
    const unsigned threads =
        std::min({std::max(std::thread::hardware_concurrency(), 1U), kMaxThreads, wanted});
    std::vector<std::jthread> helpers;
    for (unsigned i = 1; i < threads; ++i)
        helpers.emplace_back(work);
    work();
}

} // namespace

QList<DateTaken> ReadDatesTaken(const QStringList& paths,
                                const std::function<void()>& betweenBlocks) {
    std::vector<std::optional<DateTaken>> read(std::size_t(paths.size()));
    for (qsizetype first = 0; first < paths.size(); first += kBlock) {
        readBlock(paths, first, std::min(first + kBlock, paths.size()), read);
        if (betweenBlocks)
            betweenBlocks();
    }
    QList<DateTaken> dates;
    dates.reserve(paths.size());
    for (qsizetype at = 0; at < paths.size(); ++at) {
        const std::optional<DateTaken>& direct = read[std::size_t(at)];
        dates.append(direct ? *direct : ReadDateTaken(paths.at(at)));
    }
    return dates;
}

} // namespace tessaro
