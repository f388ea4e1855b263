/*
 * Supplies the clock, random generator and file calls that need no toolkit. SystemClock reads
 * local wall time and a steady clock. SystemRandom spreads one seed over four state words through
 * splitmix, steps them as xoshiro256**, and randomize stirs the sum of both clock readings into
 * the first word. SystemFileCalls passes write and access straight to the system calls.
 */
#include "platform/services.h"

#include <bit>
#include <chrono>
#include <cstring>
#include <ctime>

#include <unistd.h>

namespace platform {

double SystemClock::timeOfDay()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The microseconds past the last whole second give the fraction; for example, 13:05:07.25
    // yields 47107.25.
    const double fraction =
        static_cast<double>(duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000) / 1e6;
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

double SystemClock::monotonic()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

namespace {
std::uint64_t splitmix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

SystemRandom::SystemRandom(Clock& clock, std::uint64_t seed) : clock_(clock)
{
    for (auto& s : state_) s = splitmix(seed);
}

std::uint64_t SystemRandom::step()
{
    // xoshiro256**
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}

// The top 53 bits scaled by 2^-53 fill a double's mantissa exactly, so the result stays below 1.
double SystemRandom::next() { return static_cast<double>(step() >> 11) * 0x1.0p-53; }

void SystemRandom::randomize()
{
    // Mixed in, never reseeded: two draws in one clock tick still differ.
    const double now = clock_.timeOfDay() + clock_.monotonic();
    std::uint64_t bits = 0;
    std::memcpy(&bits, &now, sizeof bits);
    state_[0] ^= splitmix(bits);
    // An all-zero state would give only zeros from then on.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
    step();
}

ssize_t SystemFileCalls::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int SystemFileCalls::access(const char* path, int mode) { return ::access(path, mode); }

SystemFileCalls& SystemFileCalls::shared()
{
    static SystemFileCalls calls;
    return calls;
}

}  // namespace platform
