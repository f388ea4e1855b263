// A scorer file of any bytes: twelve names, or refused with a message.

#include "career/league_files.h"
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzing::FuzzGame fuzz;
    auto& g = fuzz.with("torj.usa", data, size);
    try {
        quindaro::ReadScorerFile(g, "torj.usa");
    } catch (const platform::GameError&) {
    }
    return 0;
}
