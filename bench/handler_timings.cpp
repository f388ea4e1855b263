// Three seasons of a sensible player: the slowest single event of each kind
// of action against one frame at 60 Hz, and the memory after one week and
// after the three seasons.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "support/soak_player.h"

namespace {

constexpr double kFrameMicros = 1e6 / 60.0;
constexpr std::uint64_t kSeed = 10;

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main()
{
    // 18 clubs, the strongest club; a seed under which the career lasts
    reliability::SoakPlayer player(kSeed, 0, -1);
    int weeks = 0;
    long afterOneWeek = 0;
    player.onWeekEnd = [&] {
        if (++weeks == 1) afterOneWeek = residentKiB();
    };
    const bool done = player.playUntilSeason(4, 600000);
    const long afterSeasons = residentKiB();
    std::printf("three seasons: %s, %d weeks, %ld actions\n",
                done ? "played" : player.careerEnded() ? "THE CAREER ENDED (choose another seed)" : "NOT FINISHED", weeks,
                player.steps());
    bool overFrame = false;
    for (const auto& [action, us] : player.slowestByAction()) {
        const double ratio = static_cast<double>(us) / kFrameMicros;
        overFrame = overFrame || ratio >= 1.0;
        std::printf("  %-28s slowest %8ld us = %5.3f frames\n", action.c_str(), us, ratio);
    }
    std::printf("slowest single handler: %s, %.3f of a 60 Hz frame\n", player.slowestStep().c_str(),
                static_cast<double>(player.slowestStepMicros()) / kFrameMicros);
    std::printf("memory: %ld KiB after one week, %ld KiB after three seasons (%+ld KiB)\n", afterOneWeek,
                afterSeasons, afterSeasons - afterOneWeek);
    if (overFrame) std::printf("A HANDLER TOOK LONGER THAN ONE FRAME\n");
    return done && !overFrame ? 0 : 1;
}
