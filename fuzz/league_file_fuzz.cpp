// A league file of any bytes: refused with a message that names it and
// nothing changed, or read whole into the season store and the world table.

#include <string>
#include <vector>

#include "career/league.h"
#include "career/league_files.h"
#include "fuzz_checks.h"
#include "fuzz_game.h"
#include "platform/error.h"
#include "platform/text.h"

using fuzzing::Check;

namespace {

constexpr int kLast = 9;  // Austria: ten clubs in the first division
const std::string kFile = "fussball.aust";

std::string Line(const std::vector<std::string>& lines, std::size_t i) { return i < lines.size() ? lines[i] : ""; }

// The player's league holds the file's pairs in file order, the season order
// reversed, the cup field its first 45 pairs, every club at 0 points.
void CheckStore(quindaro::Game& g, const std::vector<std::string>& names, const std::vector<std::string>& strengths)
{
    auto& s = *g.Form3;
    Check(g.ver.lastTeamIndex == kLast);
    for (const platform::ListBox* l : {&s.List1, &s.List2, &s.List3, &s.List4, &s.tabver, &s.punkteso}) {
        Check(l->listCount() == kLast + 1);
    }
    Check(g.Formstart->Combo1.listCount() == kLast + 1);
    Check(s.pokal.listCount() == quindaro::kCupFieldClubs && s.pokalst.listCount() == quindaro::kCupFieldClubs);
    for (int i = 0; i <= kLast; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Check(s.List1.list(i) == names[k] && s.List2.list(i) == strengths[k]);
        Check(s.tabver.list(i) == names[k] && g.Formstart->Combo1.list(i) == names[k]);
        Check(s.List3.list(kLast - i) == names[k] && s.List4.list(kLast - i) == strengths[k]);
        Check(s.punkteso.list(i) == "0");
    }
    for (int i = 0; i < quindaro::kCupFieldClubs; ++i) {
        Check(s.pokal.list(i) == names[static_cast<std::size_t>(i)]);
        Check(s.pokalst.list(i) == strengths[static_cast<std::size_t>(i)]);
    }
    Check(g.Form4->List1[0].listCount() == quindaro::kScorerCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzing::FuzzGame fuzz;
    auto& g = fuzz.with(kFile, data, size);
    const std::vector<std::string> lines = fuzzing::FileLines(g, kFile);
    const bool whole = lines.size() % 2 == 0 && lines.size() <= 2 * std::size_t{quindaro::kMaxLeaguePairs};

    // The player's league: another league stands in the store before.
    if (!fuzzing::LoadsWholeOrRefuses(g, "Austria", kFile, whole)) return 0;
    std::vector<std::string> names(quindaro::kCupFieldClubs), strengths(quindaro::kCupFieldClubs);
    for (std::size_t p = 0; p < names.size(); ++p) {
        names[p] = Line(lines, 2 * p);
        strengths[p] = Line(lines, 2 * p + 1);
    }
    CheckStore(g, names, strengths);

    // The world table: the first 30 pairs with their strengths as numbers.
    try {
        quindaro::LoadWorldLeagues(g);
    } catch (const platform::GameError& e) {
        fuzzing::CheckRefusal(e.what(), kFile);
        return 0;  // the game ends here with the message
    }
    Check(lines.size() >= 2 * std::size_t{quindaro::kWorldLeagueClubs});
    const auto& world = g.ver.worldLeagues[6];
    Check(world.name == "Austria" && world.lastTeamIndex == kLast);
    for (std::size_t i = 0; i < std::size_t{quindaro::kWorldLeagueClubs}; ++i) {
        Check(world.teams[i] == lines[2 * i]);
        Check(static_cast<double>(world.strengths[i]) == platform::val(lines[2 * i + 1]));
    }

    // A move into the league: its first 30 clubs from the world table.
    quindaro::ReloadLeague(g, "Austria");
    for (std::size_t i = 0; i < std::size_t{quindaro::kWorldLeagueClubs}; ++i) {
        names[i] = world.teams[i];
        strengths[i] = platform::numText(world.strengths[i]);
    }
    CheckStore(g, names, strengths);
    return 0;
}
