// Page files of any bytes beside a save whose pages told more than its
// lines: what the load shows is the whole page as it was told, or the
// saved lines, never a part of the one and never other words. Every input
// starts from the page file the save wrote, cut, edited or padded; an edit
// reaches every bit of a byte, as the file holds it and as the reader
// reads it (a Windows-1252 character is two or three bytes there).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_checks.h"
#include "platform/text.h"
#include "savegame/told_pages.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// The save, its page file, and what a load shows with and without it.
struct Pages {
    savegame_test::TwoPages two;
    std::string written = savegame_test::FileBytes(two.pageLines);
    savegame_test::Shown told = savegame_test::ShownOf(two.told.career);
    savegame_test::Shown untold = two.untold();
};

const Pages& ThePages()
{
    static const Pages pages;
    return pages;
}

// Each Windows-1252 character of the upper half (the byte) and the bytes
// the reader makes of it with their top bit cleared: what a digest that
// lost that bit would take for it.
struct Unmarked {
    std::uint8_t byte;
    std::string low;
};
const std::vector<Unmarked>& UnmarkedCharacters()
{
    static const std::vector<Unmarked> table = [] {
        std::vector<Unmarked> t;
        for (int b = 0x80; b <= 0xFF; ++b) {
            std::string low = platform::cp1252ToUtf8(std::string(1, static_cast<char>(b)));
            for (char& c : low) c = static_cast<char>(c & 0x7F);
            t.push_back({static_cast<std::uint8_t>(b), low});
        }
        return t;
    }();
    return table;
}

// The top bit of a byte as the reader reads the line: a character of the
// upper half written as its bytes without that bit, or such bytes written
// back as the character; the size, or nothing when the file has neither.
std::optional<std::size_t> TopBitAsRead(std::uint8_t* data, std::size_t size, std::size_t maxSize, std::mt19937& rng)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::pair<std::size_t, std::size_t>> upper;  // place, entry of the table
    std::vector<std::pair<std::size_t, std::size_t>> lower;
    const auto& table = UnmarkedCharacters();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(bytes[i]);
        if (b >= 0x80) upper.emplace_back(i, b - 0x80);
        for (std::size_t k = 0; k < table.size(); ++k) {
            if (bytes.compare(i, table[k].low.size(), table[k].low) == 0) lower.emplace_back(i, k);
        }
    }
    if (upper.empty() && lower.empty()) return std::nullopt;
    const bool back = upper.empty() || (!lower.empty() && rng() % 2 == 0);
    const auto [at, k] = back ? lower[rng() % lower.size()] : upper[rng() % upper.size()];
    if (back) {
        bytes.replace(at, table[k].low.size(), 1, static_cast<char>(table[k].byte));
    } else {
        bytes.replace(at, 1, table[k].low);
    }
    if (bytes.size() > maxSize) return std::nullopt;
    std::memcpy(data, bytes.data(), bytes.size());
    return bytes.size();
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                                unsigned int seed)
{
    std::mt19937 rng(seed);
    const std::string& written = ThePages().written;
    // now and then the page file as written, so every input is near it
    if (size == 0 || rng() % 8 == 0) {
        size = std::min(written.size(), maxSize);
        std::memcpy(data, written.data(), size);
    }
    switch (rng() % 8) {
    case 0:  // cut short
        return size == 0 ? 0 : rng() % size;
    case 1:  // one byte edited
        if (size > 0) data[rng() % size] = static_cast<std::uint8_t>(rng());
        return size;
    case 2:  // one bit of a byte flipped, any of its eight
        if (size > 0) data[rng() % size] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
        return size;
    case 3:  // a character of Windows-1252's upper half in place of a byte
        if (size > 0) data[rng() % size] = static_cast<std::uint8_t>(0x80 + rng() % 0x80);
        return size;
    case 4:
        if (const auto changed = TopBitAsRead(data, size, maxSize, rng)) return *changed;
        [[fallthrough]];
    default:
        return LLVMFuzzerMutate(data, size, maxSize);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Pages& pages = ThePages();
    const std::string file(reinterpret_cast<const char*>(data), size);
    const savegame_test::Shown shown = pages.two.loaded(file, pages.two.savedLines);
    if (shown != pages.told && shown != pages.untold) {
        fuzzing::Fail("a page file gave «" + shown.headline + "» «" + shown.lead + "» " +
                      (shown.points ? std::to_string(*shown.points) : "no points"));
    }
    // the page file as written tells the whole page
    fuzzing::Check(file != pages.written || shown == pages.told);
    return 0;
}
