#pragma once
// The national coach: his opinion of the player by his rating, and the
// three contacts the player may seek with him, each once a season. The
// words the national team's screen shows where a new career has none yet.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quindaro {

enum class NationalCompetition : std::uint8_t;
enum class Qualification : std::uint8_t;
struct NationalTeamState;

struct Rules;

// The national coach's opinion before he has one, and the next match's
// heading in a week with a national match and in one without (also what a
// new career's saved game holds as the next opponent).
inline constexpr const char* kFirstNationalCoachOpinion =
    "El seleccionador te considera un jugador del montón en la liga.";
inline constexpr const char* kNextNationalMatch = "Próximo partido";
inline constexpr const char* kNoNationalMatch = "No hay partido esta semana";

// The qualification's verdict as the screen says it, of the nation («la
// selección»): the tournament it reaches, or that it did not; nothing
// before the verdict. Saved games keep the verdict's own words.
std::string QualificationShown(NationalCompetition competition, Qualification qualification);
// Whether the career holds the points of the season's qualification: in a
// qualification season, from its start to its end.
// The season's turn zeroes them (the season's competition stays the
// qualification's until the next season starts, at matchday 0 with the
// verdict given), and a tournament's season has none.
bool QualificationPointsHeld(const NationalTeamState& national, int matchday);
// The tournament a qualification (or the tournament itself) leads to, with
// its article: «la Eurocopa», «la Copa América», «el Mundial».
const char* QualifiedFor(NationalCompetition competition);

// A national match is coming: the career names its opponent. Between
// national matches it holds "-"; a new career holds none.
bool NationalMatchDue(const NationalTeamState& national);

// The national page's box under the next match: the points of the
// qualification, the season's own while it holds them, else those of the
// qualification just ended (none after a load, which does not keep them),
// and what the verdict leaves ahead: the tournament the nation will play,
// the one it will not, or none at all. Nothing ahead while the
// qualification runs.
struct NationalOutlook {
    std::optional<int> points;
    std::string ahead;
};
NationalOutlook NationalOutlookOf(const NationalTeamState& national, int matchday);

// The coach's opinions by rating, from the top; image 1..5 of the screen's
// pictures, 5 the best.
struct OpinionBand {
    long long from;
    const char* text;
    int image;
};
std::span<const OpinionBand> NationalCoachOpinions();

// The national coach's opinion for the rating n (floor of the national
// coach's popularity); at 0 or below it stays as it was.
void NationalCoachOpinion(NationalTeamState& national, long long n);

// A contact: the button's caption and the coach's two answers, each with
// its change of his rating.
struct CoachAnswer {
    const char* text;
    int change;
};
struct CoachContact {
    const char* caption;
    CoachAnswer likely, other;
};
std::span<const CoachContact> NationalCoachContacts();

// Contact `index` (0..2) while it is open this season: the coach's
// answer, his rating and opinion, the contact closed for the season.
void ContactNationalCoach(Rules& r, int index);

}  // namespace quindaro
