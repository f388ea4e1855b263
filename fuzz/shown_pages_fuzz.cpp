// Page files of any bytes beside a save whose pages told more than its
// lines: what the load shows is the whole page as it was told, or the
// saved lines, never a part of the one and never other words. Every input
// starts from the page file the save wrote, cut, edited or padded.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "fuzz_checks.h"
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
    switch (rng() % 4) {
    case 0:  // cut short
        return size == 0 ? 0 : rng() % size;
    case 1:  // one byte edited
        if (size > 0) data[rng() % size] = static_cast<std::uint8_t>(rng());
        return size;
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
