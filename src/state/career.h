#pragma once
// The whole career in one place: what the rules read and write. A screen
// shows these fields and sends what the player did; no rule reads a
// caption. The saved game binds each line of its file to a field here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quindaro {

// The player's skills, in the order the training screen lists them.
enum class Skill { ShotPower, Speed, Instinct, Cleverness, SetPieces, Fitness, Total };
inline constexpr int kSkillCount = 7;
// The five that training points raise; fitness and the total follow.
inline constexpr int kTrainableSkills = 5;

// The player: who he is and what he can do.
struct PlayerState {
    // By Skill: each 0..100 in play (fitness 10..100), the total their sum
    // (0..600); only training/skills.h writes them.
    std::array<int, kSkillCount> skills{};

    int skill(Skill s) const { return skills[static_cast<std::size_t>(s)]; }
};

// Bank, fortune and what the player owns, in euros. Each figure keeps the
// 15 significant digits its line of a saved game holds; only the functions
// of life/money.h write them.
struct MoneyState {
    double salary = 750;     // the weekly salary, set by the club at each break; >= 0
    double bank = 750;       // the bank account; below 0 when overdrawn
    double possessions = 0;  // homes, cars, the plane, jewels and the watch, at their prices; >= 0
    double shares = 0;       // the shares held, at this week's prices; >= 0
    double fortune = 750;    // shares + possessions + bank, recomputed only on its occasions
};

// The kind of the week's match; saved games hold its number.
enum class MatchKind : std::int16_t {
    League = 0,
    Cup = 1,           // the national cup
    EuropeanCup = 2,
    NationalTeam = 3,
    ClubCup = 4,       // the summer's international club cup (Copa Inter)
};

// This week's match: its kind, its round, its progress.
struct MatchWeekState {
    std::int16_t matchday = 0;  // league matchday; 0 before the first of the season
    MatchKind kind = MatchKind::League;
    bool wentToPenalties = false;  // the last match ended in a shoot-out; cleared each week
    std::int16_t playerGoals = 0;  // the player's goals in the running match
};

// The national cup, the European cups and the club cup.
struct CupsState {
    std::int16_t cupRound = 0;       // national-cup round, 0 up to its number of draws
    std::int16_t cupTiesWon = 0;     // national-cup ties won this season
    std::int16_t inCup = 1;          // 1: still in the national cup
    std::int16_t europeanRound = 0;  // European-cup round
    std::int16_t europeanTies = 0;   // European ties played this season
    std::int16_t nextEuropeanMatchday = 0;  // index of the next European matchday
    std::int16_t inEurope = 1;       // 1: may still play in Europe this season
    // What the match screen's next-week button does before the season's
    // first matchday: play the week, start the club cup, or play the week
    // once the club cup is over.
    enum class Start : std::uint8_t { NextWeek, ClubCup, AfterClubCup };
    Start seasonStart = Start::NextWeek;
};

// The national team's competition of the season; saved games hold its name.
enum class NationalCompetition : std::uint8_t {
    EuroQualifying,
    CopaAmericaQualifying,
    WorldCupQualifying,
    EuroCup,
    CopaAmerica,
    WorldCup,
};

// The verdict of the qualification; saved games hold it as a word.
enum class Qualification : std::uint8_t { Pending, Qualified, NotQualified };

// This week's national match; saved games hold its name, or nothing
// before the first.
enum class NationalMatch : std::uint8_t { None, Friendly, Qualifier };

// The national team and its tournaments.
struct NationalTeamState {
    std::int16_t squadLevel = 0;  // 0..4; a call-up draw lowers it to -1 until the next press
    std::int16_t resigned = 0;    // 1: the player resigned from the national team
    std::int16_t goesOn = 1;      // 1: the own side goes on in the running tournament

    std::string nation;           // the player's nation, as his header names it
    int strength = 68;            // the national team's strength, from the league file
    // The player's standing in the national team, as the match rating
    // names it; none before the first judgement of a new career.
    std::optional<std::string> standing;
    NationalCompetition competition = NationalCompetition::EuroQualifying;
    Qualification qualification = Qualification::Pending;
    int qualifierPoints = 0;      // the qualification's points, >= 0
    NationalMatch match = NationalMatch::None;  // this week's, or the last one's
    // The next opponent's name and strength as the next-match record holds
    // them, "-" (words::kNoValue) between national matches; a new career
    // has no name until its first.
    std::optional<std::string> opponent;
    std::string opponentStrength = "-";
    // The national coach's opinion of the player, none before he has one,
    // and his answer to the last contact (empty before the first).
    std::optional<std::string> coachOpinion;
    std::string coachAnswer;
    // The three contacts with the national coach, each open once a season:
    // a call, demands in the open, the club coach speaking for the player.
    std::array<bool, 3> contactsOpen{true, true, true};
};

// What the national team's screen kept in its captions: a new career
// starts from it afresh; the standing in the squad stays as it was.
inline void ForgetNationalTeamScreen(NationalTeamState& n)
{
    NationalTeamState fresh;
    fresh.squadLevel = n.squadLevel;
    fresh.resigned = n.resigned;
    fresh.goesOn = n.goesOn;
    n = fresh;
}

// Column of the game and goal counters: 0 league, 1 national cup,
// 2 European club cups and the international club cup, 3 national team.
enum CompetitionColumn { kLeagueColumn = 0, kCupColumn = 1, kEuropeColumn = 2, kNationalColumn = 3 };

// The column a match of this kind counts in: the club cup counts with the
// European matches.
inline CompetitionColumn CounterRow(MatchKind kind)
{
    return kind == MatchKind::ClubCup ? kEuropeColumn : static_cast<CompetitionColumn>(kind);
}

// The career record: popularity, the season, games and goals, the league's
// scorers.
struct CareerRecordState {
    static constexpr int kScorers = 13;  // twelve of the league file, then the player

    // Popularity with the fans, the coach, the national coach and the
    // press, whole points; brought back into -20..20 after every match.
    int fans = 1;
    int coach = 2;
    int nationalCoach = 1;
    int press = 1;
    int season = 1;  // the season number, from 1
    // Games and goals by CompetitionColumn, >= 0: this season's and the
    // whole career's.
    std::array<int, 4> games{}, careerGames{}, goals{}, careerGoals{};
    // The league's scorers: names and goals in the league file's order
    // (the player last), and the same ranked by goals, highest first. A
    // row past a list's end reads as empty.
    std::vector<std::string> scorerNames;
    std::vector<int> scorerGoals = std::vector<int>(kScorers, 0);
    std::vector<int> rankedGoals = std::vector<int>(kScorers, 0);
    std::vector<std::string> rankedNames;
};

// A tournament the own side plays: the summer's national tournament or the
// international club cup. Saved games do not hold it: a load or a new
// career starts without one.
struct TournamentState {
    std::string name;          // the running tournament; empty when none runs
    std::string side = "-";         // the own side: the nation, or the club; "-" before the first
    std::string sideStrength = "0";  // its strength, as the next-match record gives it
    int nextMatch = 1;         // the own side's next match, from 1
    int points = 0;            // first-round points, 0..9
    int playerGoals = 0;       // the player's goals in the tournament, >= 0
    // The winner once the tournament is over for the own side: the own side
    // or the final's opponent; "-" before, empty once it has been closed.
    std::string winner = "-";
};

// The whole career. Still kept by their screens, not yet here: the player
// header (name, age, nation, club, strength), private life, the league's
// table and fixture, the European cups' captions, the tournaments' rows and
// newspaper lines, the title screen and the career score page.
struct Career {
    PlayerState player;
    MoneyState money;
    MatchWeekState week;
    CupsState cups;
    NationalTeamState nationalTeam;
    CareerRecordState record;
    TournamentState nationalTournament, interCup;
};

// The week's marks that the match screens showed: a new career or a loaded
// one starts without them, as those screens start afresh.
inline void ForgetWeekMarks(Career& c)
{
    c.week.wentToPenalties = false;
    c.cups.seasonStart = CupsState::Start::NextWeek;
}

}  // namespace quindaro
