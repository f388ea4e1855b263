// A league file of any bytes, met as the game meets it: the start of the
// set-up, the click on its flag and a move into its league either refuse it
// with a message that names it, or take a league the game can play, its ten
// clubs and the 30 of the world table each with a name and a strength, the
// set-up's list showing its clubs. A file in the shipped format is never
// refused.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "career/league.h"
#include "career/league_files.h"
#include "fuzz_checks.h"
#include "fuzz_game.h"
#include "platform/error.h"
#include "platform/text.h"
#include "season/transfer_offers.h"
#include "state/season.h"
#include "state/league.h"
#include "state/record.h"
#include "state/world.h"
#include "top/career_setup.h"
#include "value_mutator.h"

using fuzzing::Check;

namespace {

constexpr int kLast = 9;          // Austria: ten clubs in the first division
constexpr std::size_t kWorld = 30;  // clubs of a country in the world table
const std::string kFile = "fussball.aust";

std::string Line(const std::vector<std::string>& lines, std::size_t i) { return i < lines.size() ? lines[i] : ""; }

// A club has a name when its line holds more than blanks.
bool Named(const std::string& name) { return name.find_first_not_of(" \t") != std::string::npos; }

// A strength line read as a whole number, blanks around it and a plus sign
// allowed; nothing for any other text. The world table keeps 16 bits: a
// strength outside them cannot stand there.
std::optional<long long> Strength(const std::string& line)
{
    const std::size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos) return std::nullopt;
    const std::size_t e = line.find_last_not_of(" \t") + 1;
    const char* first = line.data() + b;
    const char* last = line.data() + e;
    if (*first == '+' && last - first > 1 && first[1] != '-') ++first;
    long long value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}
constexpr long long kLowestStrength = std::numeric_limits<std::int16_t>::min();
constexpr long long kHighestStrength = std::numeric_limits<std::int16_t>::max();

// A strength line as the player's league reads it: its leading number,
// rounded down and kept within 16 bits.
int LeagueStrength(const std::string& line)
{
    return static_cast<int>(std::clamp(platform::floorInt(platform::val(line)), kLowestStrength, kHighestStrength));
}

// The shipped format: 45 to 278 pairs, each a name and a strength of 0 to
// 200 in plain digits.
bool ShippedFormat(const std::vector<std::string>& lines)
{
    const std::size_t pairs = lines.size() / 2;
    if (lines.size() % 2 != 0 || pairs < std::size_t{quindaro::kCupFieldClubs} ||
        pairs > std::size_t{quindaro::kMaxLeaguePairs}) {
        return false;
    }
    for (std::size_t p = 0; p < pairs; ++p) {
        const std::string& strength = lines[2 * p + 1];
        if (!Named(lines[2 * p]) || strength.empty() || strength.find_first_not_of("0123456789") != std::string::npos ||
            strength.size() > 3 || std::stoi(strength) > 200) {
            return false;
        }
    }
    return true;
}

// What a season needs: the league's ten clubs, each with a name and a
// strength, in every list the season reads.
void CheckPlayable(quindaro::Game& g)
{
    const auto& table = *g.career.leagueTable;
    constexpr auto kClubs = static_cast<std::size_t>(kLast + 1);
    Check(g.career.world->lastClubRow == kLast);
    Check(table.byStrength.names.size() == kClubs && table.byStrength.strengths.size() == kClubs);
    Check(table.seasonOrder.names.size() == kClubs && table.seasonOrder.strengths.size() == kClubs);
    for (std::size_t i = 0; i < kClubs; ++i) {
        Check(Named(table.byStrength.names[i]) && Named(table.seasonOrder.names[i]));
    }
}

// The player's league holds the file's pairs in file order, the season order
// reversed, the cup field its first 45 pairs, every club at 0 points.
void CheckStore(quindaro::Game& g, const std::vector<std::string>& names, const std::vector<int>& strengths)
{
    CheckPlayable(g);
    const auto& table = *g.career.leagueTable;
    constexpr auto kClubs = static_cast<std::size_t>(kLast + 1);
    Check(table.tableClubs.size() == kClubs && table.tablePoints.size() == kClubs);
    const auto& league = *g.career.league;
    const auto cupField = static_cast<std::size_t>(quindaro::kCupFieldClubs);
    Check(league.cupClubs.size() == cupField && league.cupStrengths.size() == cupField);
    for (int i = 0; i <= kLast; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const auto back = static_cast<std::size_t>(kLast - i);
        Check(table.byStrength.names[k] == names[k] && table.byStrength.strengths[k] == strengths[k]);
        Check(table.tableClubs[k] == names[k]);
        Check(table.seasonOrder.names[back] == names[k] && table.seasonOrder.strengths[back] == strengths[k]);
        Check(table.tablePoints[k] == 0);
    }
    for (int i = 0; i < quindaro::kCupFieldClubs; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Check(league.cupClubs[k] == names[k] && league.cupStrengths[k] == strengths[k]);
    }
    Check(g.career.record->scorerNames.size() == static_cast<std::size_t>(quindaro::kScorerCount));
}

// Where a value stands: the strength lines, 0 to 200 in the shipped files,
// and those of the world table's 30 clubs at the edges of its 16 bits.
std::vector<fuzzing::Limit> StrengthLines(const std::vector<std::string>& lines)
{
    std::vector<fuzzing::Limit> limits;
    for (std::size_t i = 1; i < lines.size(); i += 2) {
        limits.push_back({i, 0, 200, "a shipped strength"});
        if (i < 2 * kWorld) limits.push_back({i, kLowestStrength, kHighestStrength, "a strength of the world table"});
    }
    return limits;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                                unsigned int seed)
{
    return fuzzing::MutateValues(data, size, maxSize, seed, {{}, StrengthLines});
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzing::FuzzGame fuzz;
    auto& g = fuzz.with(kFile, data, size);
    const std::vector<std::string> lines = fuzzing::FileLines(g, kFile);
    const bool shipped = ShippedFormat(lines);

    // The set-up's start reads every league file into the world table.
    try {
        fuzzing::StartTheSetUp(g);
    } catch (const platform::GameError& e) {
        Check(!shipped);
        fuzzing::CheckRefusal(e.what(), kFile);
        return 0;  // the game ends here with the message
    }
    const auto& world = g.career.world->leagues[6];
    Check(world.name == "Austria" && world.lastTeamIndex == kLast);
    Check(lines.size() >= 2 * kWorld);
    for (std::size_t i = 0; i < kWorld; ++i) {
        if (!Named(lines[2 * i]) || world.teams[i] != lines[2 * i]) {
            fuzzing::Fail("the world table holds «" + world.teams[i] + "» for the club «" + lines[2 * i] +
                          "» on line " + std::to_string(2 * i + 1) + "; every one of its clubs has a name");
        }
        // the world table holds the file's strength itself, or the file is
        // refused: a value past 16 bits never wraps round
        const auto strength = Strength(lines[2 * i + 1]);
        if (!strength || *strength < kLowestStrength || *strength > kHighestStrength ||
            *strength != world.strengths[i]) {
            fuzzing::Fail("the world table holds " + std::to_string(world.strengths[i]) + " for the strength «" +
                          lines[2 * i + 1] + "» on line " + std::to_string(2 * i + 2) + "; a strength is a whole number of " +
                          std::to_string(kLowestStrength) + " to " + std::to_string(kHighestStrength));
        }
    }

    // The player clicks the league's flag: its clubs in the set-up's list.
    const bool taken = fuzzing::LoadsOrRefuses(g, "Austria", kFile);
    Check(taken || !shipped);
    if (!taken) return 0;
    std::vector<std::string> names(quindaro::kCupFieldClubs);
    std::vector<int> strengths(quindaro::kCupFieldClubs);
    for (std::size_t p = 0; p < names.size(); ++p) {
        names[p] = Line(lines, 2 * p);
        strengths[p] = LeagueStrength(Line(lines, 2 * p + 1));
    }
    CheckStore(g, names, strengths);
    const auto& clubList = g.careerSetup->Combo1;
    Check(clubList.listCount() == kLast + 1);
    for (int i = 0; i <= kLast; ++i) Check(clubList.list(i) == names[static_cast<std::size_t>(i)]);

    // A move from another league into this one, to a club of its first
    // division: its first 30 clubs from the world table.
    g.careerSetup->Image1_Click(quindaro::LeagueCountryIndex("Suiza"));
    auto& offer = *g.career.seasonBreak;
    offer.offerCountry = "Austria";
    offer.newClub = world.teams[kLast];
    quindaro::MoveToOfferCountry(g.rules());
    Check(g.career.league->country == "Austria");
    for (std::size_t i = 0; i < kWorld; ++i) {
        names[i] = world.teams[i];
        strengths[i] = world.strengths[i];
    }
    CheckStore(g, names, strengths);
    return 0;
}
