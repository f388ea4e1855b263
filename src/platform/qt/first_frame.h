#pragma once
// The start-up benchmark's stamp. The benchmark spawns the program with the
// steady clock's reading (nanoseconds) in QUINDARO_FIRST_FRAME_SINCE; once the
// first frame is drawn the program prints the milliseconds since then on its
// standard output and ends, so its teardown is not counted.

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace platform::qt {

// Whether the program was started by the start-up benchmark.
inline bool firstFrameWatched() { return std::getenv("QUINDARO_FIRST_FRAME_SINCE") != nullptr; }

// Prints the milliseconds from the spawn to now; false without a readable stamp.
inline bool reportFirstFrame()
{
    const char* since = std::getenv("QUINDARO_FIRST_FRAME_SINCE");
    if (!since) return false;
    char* end = nullptr;
    const long long spawnNs = std::strtoll(since, &end, 10);
    if (end == since || *end != '\0' || spawnNs <= 0) return false;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const long long nowNs = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    std::printf("%.3f\n", static_cast<double>(nowNs - spawnNs) / 1e6);
    std::fflush(stdout);
    return true;
}

}  // namespace platform::qt
