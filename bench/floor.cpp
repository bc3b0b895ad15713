// The least any program must do to rename a folder of JPEGs by their date taken: list the folder,
// look at each file, read the start of it for the Exif date and rename it without replacing a
// file. Nothing else: no title file, no journal, no log, no checks of names beforehand. It shares
// no code with the program, so that the program's figures can be given as multiples of it.
//
//   bench_floor DIR
//
// Renames every "*.jpg" in DIR to "yyyymmdd hhmmss.jpg" after its DateTimeOriginal (a taken
// name adds "_2", "_3" and so on) and prints how many it renamed and the seconds it took.
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The Exif block lies in the first segments; 64 KiB holds the largest one.
constexpr std::size_t kHeadBytes = 64 * 1024;

struct Tiff {
    std::string_view bytes;
    bool little = true;

    std::optional<std::uint32_t> number(std::size_t at, int size) const {
        if (at + size > bytes.size())
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | std::uint8_t(bytes[at + (little ? size - 1 - i : i)]);
        return value;
    }

    // The value field of the entry with the tag in the directory at `at`.
    std::optional<std::size_t> entry(std::size_t at, std::uint16_t tag) const {
        const auto count = number(at, 2);
        for (std::uint32_t i = 0; count && i < *count; ++i) {
            const std::size_t entryAt = at + 2 + 12 * std::size_t(i);
            if (number(entryAt, 2) == tag)
                return entryAt + 8;
        }
        return std::nullopt;
    }
};

// "yyyy:mm:dd hh:mm:ss" of the Exif block's DateTimeOriginal.
std::optional<std::string> dateTaken(std::string_view head) {
    if (head.size() < 4 || std::uint8_t(head[0]) != 0xFF || std::uint8_t(head[1]) != 0xD8)
        return std::nullopt;
    for (std::size_t at = 2; at + 4 <= head.size();) {
        const std::uint8_t marker = std::uint8_t(head[at + 1]);
        const std::size_t length = std::uint8_t(head[at + 2]) << 8 | std::uint8_t(head[at + 3]);
        if (std::uint8_t(head[at]) != 0xFF || marker == 0xDA || length < 2)
            return std::nullopt;
        if (marker == 0xE1 && head.substr(at + 4, 6) == std::string_view("Exif\0\0", 6)) {
            Tiff tiff{head.substr(at + 10, length - 8), head.substr(at + 10, 2) == "II"};
            const auto first = tiff.number(4, 4);
            const auto pointer = first ? tiff.entry(*first, 0x8769) : std::nullopt;
            const auto exif = pointer ? tiff.number(*pointer, 4) : std::nullopt;
            const auto date = exif ? tiff.entry(*exif, 0x9003) : std::nullopt;
            const auto offset = date ? tiff.number(*date, 4) : std::nullopt;
            if (!offset || *offset + 19 > tiff.bytes.size())
                return std::nullopt;
            return std::string(tiff.bytes.substr(*offset, 19));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// "2024:03:15 14:30:05" as "20240315 143005".
std::string nameOf(const std::string& taken) {
    std::string name;
    for (const char ch : taken) {
        if (ch >= '0' && ch <= '9')
            name += ch;
        if (name.size() == 8 && ch == ' ')
            name += ' ';
    }
    return name;
}

bool renameNoReplace(int folder, const std::string& from, const std::string& to) {
    return ::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_floor DIR\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const int folder = ::open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = folder < 0 ? nullptr : ::fdopendir(::dup(folder));
    if (!listing) {
        std::perror(argv[1]);
        return 1;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name(entry->d_name);
        if (name.size() > 4 && name.substr(name.size() - 4) == ".jpg")
            names.emplace_back(name);
    }
    ::closedir(listing);

    int renamed = 0;
    std::vector<char> head(kHeadBytes);
    for (const std::string& name : names) {
        struct stat facts {};
        if (::fstatat(folder, name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(facts.st_mode))
            continue;
        const int file = ::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            continue;
        const ssize_t got = ::read(file, head.data(), head.size());
        ::close(file);
        const auto taken = dateTaken(std::string_view(head.data(), got > 0 ? got : 0));
        if (!taken)
            continue;
        const std::string stem = nameOf(*taken);
        bool done = renameNoReplace(folder, name, stem + ".jpg");
        for (int n = 2; !done && errno == EEXIST; ++n)
            done = renameNoReplace(folder, name, stem + "_" + std::to_string(n) + ".jpg");
        renamed += done ? 1 : 0;
    }
    ::close(folder);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("pictures=%zu renamed=%d floor_s=%.6f\n", names.size(), renamed, took.count());
    return renamed == int(names.size()) ? 0 : 1;
}
