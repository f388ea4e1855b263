#pragma once
// Words an older version of the game stored in its saved games where the
// game now says them otherwise. The one list of them: the reader takes
// them where a line holds a number or a word, and the load shows them in
// today's words, so the next save writes those.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quindaro {

enum class CupRun : std::uint8_t;
enum class EuropeanRun : std::uint8_t;
enum class Health : std::uint8_t;
enum class MatchKind : std::int16_t;
enum class NationalCompetition : std::uint8_t;
enum class Qualification : std::uint8_t;
enum class Venue : std::uint8_t;

// Where a line of the file stands whose words have changed.
enum class Stored {
    Anywhere,          // every text line: the names of countries and cups
    NextMatchday,      // Form3.Label1(7): the matchday, a word in a week off
    OwnSide,           // Form3.Label1(2)
    OwnStrength,       // Form3.Label1(3), Form2.Label2(5)
    OpponentStrength,  // Form3.Label1(8), Form2.Label2(6), national.nagegner(1)
    MatchKind,         // Form3.Label1(6), Form2.Label2(0)
    Venue,             // Form3.Label1(9), Form2.Label2(4)
    News,              // erg: the paper's name, the headline, the lead and the week's news lines
    ClubHeadline,      // erg: the headline of a club paper, whose names are clubs; News read there too
    UefaCupHeadline,   // erg: a club paper's headline in a season of the Copa UEFA; ClubHeadline read there too
    NationalHeadline,  // erg: the national team's paper's headline, whose names are countries; News read there too
    PressReport,       // Form7.Label1
    CoachComment,      // Form1.Label4
    PartnerMood,       // Form5.zuf
    NationalTeam,      // national.team
    NationalCompetition,  // national.wmem
    Qualification,     // national.qual
    NationalCoach,     // national.butrainer
    NationalCoachAnswer,  // national.tel
    LineUp,            // Form2.aufg
    Health,            // Form5.verletzt(0)
    CupRun,            // Form3.wetpo
    EuropeanRun,       // Form3.wetin
    SeasonHeading,     // Form3.Label1(0), (1)
    Opponent,          // Form3.Label1(4), Form2.Label2(3)
    Nation,            // Form10.Label81, national.nation
};

// A line as an older game wrote it and as the game writes it today; "{}"
// stands for a name or a number the game filled in, the same in both.
struct OldWords {
    Stored at;
    std::string_view old;
    std::string now;  // from the table or the name the game writes it from
};

// Every such line, oldest wordings too.
std::span<const OldWords> OldSavedWords();

// A line stored at `at` in today's words: the line itself unless it is an
// old wording of that place or of every place.
std::string NowSaid(const std::string& saved, Stored at = Stored::Anywhere);

// Whether `line` is an old wording listed for exactly that place.
bool IsOldWording(std::string_view line, Stored at);

}  // namespace quindaro
