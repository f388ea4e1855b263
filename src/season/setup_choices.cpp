/*
 * Applies each set-up screen choice to a SetupChoice (name, age, nation, club row and the
 * start-point budget over the skills), checking each against its limits before writing it.
 * ChooseLeague alone reaches past the choice: it stores the picked flag's country, drops the club
 * row picked from the previous league, and loads the new league's clubs through LoadLeague. FlagAt
 * guards every flag index, so a bad flag throws a GameError instead of reading outside the table.
 */
#include "season/setup_choices.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "career/league.h"
#include "career/league_files.h"
#include "game/rules.h"
#include "platform/error.h"
#include "platform/text.h"
#include "season/career_start.h"

namespace quindaro {

namespace {
// Flag `flag` of `flags`, which must be there: `what` names the row of
// flags in the message.
template <class T, std::size_t N>
const T& FlagAt(const std::array<T, N>& flags, int flag, const char* what)
{
    // The negative test runs first, before the cast, since a negative int cast to size_t would
    // wrap to a huge index.
    if (flag < 0 || static_cast<std::size_t>(flag) >= N) {
        throw platform::GameError(std::string("Índice fuera de rango: ") + what + " (" + std::to_string(flag) + ")");
    }
    return flags[static_cast<std::size_t>(flag)];
}
}  // namespace

int StartSkillMost(Skill s) { return s == Skill::Fitness ? 90 : 100; }

bool AllotStartPoint(SetupChoice& choice, Skill s, int points)
{
    const auto at = static_cast<std::size_t>(s);
    if (at >= choice.skills.size()) return false;
    // The sum is taken in long long so a large `points` cannot wrap the int16 skill. For example,
    // Fitness at 85 plus 10 gives 95, which is above its most of 90, so it is refused.
    const long long value = static_cast<long long>(choice.skills[at]) + points;
    // A negative `points` lowers the skill and gives the same number back to pointsLeft.
    if (value < 0 || value > StartSkillMost(s) || points > choice.pointsLeft) return false;
    choice.skills[at] = static_cast<std::int16_t>(value);
    choice.pointsLeft = static_cast<std::int16_t>(choice.pointsLeft - points);
    return true;
}

void NameThePlayer(SetupChoice& choice, const std::string& name) { choice.name = name; }

int ChooseAge(SetupChoice& choice, std::string_view typed)
{
    // Text that matches no offered age, empty text included, falls back to the first entry, 17.
    int age = kStartAges.front();
    for (const int offered : kStartAges) {
        if (typed == platform::numText(offered)) age = offered;
    }
    choice.age = static_cast<std::int16_t>(age);
    return age;
}

void ChooseClub(SetupChoice& choice, int row, std::string_view club)
{
    if (row >= 0 && !club.empty()) {
        choice.clubRow = static_cast<std::int16_t>(row);
    } else {
        choice.clubRow.reset();
    }
}

void ChooseLeague(Rules& r, int flag)
{
    SetupChoice& choice = r.setup->choice;
    choice.country = std::string(FlagAt(kLeagueCountries, flag, "bandera de liga").text);
    // The old club row indexes the previous league's club list, so it is cleared before the new
    // league loads.
    choice.clubRow.reset();
    LoadLeague(r, choice.country);
}

void ChooseNation(SetupChoice& choice, int flag)
{
    const Nation& n = FlagAt(kNations, flag, "bandera de nacionalidad");
    choice.nation = n.number;
    choice.american = n.american != 0;
}

}  // namespace quindaro
