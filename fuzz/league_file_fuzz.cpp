// A league file of any bytes: read whole, or refused with a message.

#include "career/league.h"
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzing::FuzzGame fuzz;
    auto& g = fuzz.with("fussball.aust", data, size);
    try {
        quindaro::LoadLeague(g, "Austria");
        quindaro::ReloadLeague(g, "Austria");
    } catch (const platform::GameError&) {
    }
    return 0;
}
