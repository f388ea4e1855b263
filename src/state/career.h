#pragma once
// The whole career in one place: what the rules read and write. A screen
// shows these fields and sends what the player did; no rule reads a
// caption. The saved game binds each line of its file to a field here.

#include <array>
#include <cstdint>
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

// The national team and its tournaments.
struct NationalTeamState {
    std::int16_t squadLevel = 0;  // 0..4; a call-up draw lowers it to -1 until the next press
    std::int16_t resigned = 0;    // 1: the player resigned from the national team
    std::int16_t goesOn = 1;      // 1: the own side goes on in the running tournament
};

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

// The player's health; saved games hold its word («sano», «lesionado»,
// «sancionado»).
enum class Health : std::uint8_t { Fit, Injured, Suspended };

// The partner's mood while single.
inline constexpr std::int16_t kNoMood = -1;

// The private life: health and cards, the family, the private coach, what
// the player owns and the doors open this week.
struct PrivateLifeState {
    Health health = Health::Fit;
    std::int16_t weeksOut = 0;     // weeks an injury or suspension still lasts, >= 0; 0 when fit
    std::int16_t yellowCards = 0;  // league yellow cards since the last suspension, 0..5
    bool married = false;          // saved as «soltero» or «Casado con»
    std::string partner = "-";     // the wife's name; «-» while single
    // The partner's mood, a row of the mood table from 0 (angry) to 7
    // (absolutely happy), or kNoMood; saved games hold its word.
    std::int16_t mood = kNoMood;
    // The partner's satisfaction: a purchase or a week's news moves it; the
    // mood follows it from 0 to 7, and opening the private life brings it
    // back into 0..8.
    std::int16_t satisfaction = 0;
    std::int16_t children = 0;      // 0..4
    bool coachTicked = false;       // the box that hires the private coach
    std::int16_t coachHired = 0;    // 1 while he is hired: fitness comes back after a match
    double coachCharge = 0;         // his weekly charge in euros, booked each pay day: -700 or 0
    bool riskyInvestments = false;  // the finance news may bring big gains and losses
    double savedBank = 750;         // a bank figure saved games keep; nothing reads it
    // What the player owns: car 0..3, home 0..4; plane, watch and jewels 0..1.
    std::int16_t car = 0, home = 0, plane = 0, watch = 0, jewels = 0;
    bool casinoOpen = true;       // one spin a week
    std::array<bool, 10> shopOpen = {true, true, true, true, true, true, true, true, true, true};  // until bought
    bool paidActionsOpen = true;  // once a week
};

// The whole career. Still kept by their screens, not yet here: the player
// header (name, age, nation, club, strength) and the private life's copy of
// the age, the league's table and fixture, the European and
// national-tournament captions and the career score page.
struct Career {
    PlayerState player;
    MoneyState money;
    MatchWeekState week;
    CupsState cups;
    NationalTeamState nationalTeam;
    CareerRecordState record;
    PrivateLifeState life;
};

// The week's marks that the match screens showed: a new career or a loaded
// one starts without them, as those screens start afresh.
inline void ForgetWeekMarks(Career& c)
{
    c.week.wentToPenalties = false;
    c.cups.seasonStart = CupsState::Start::NextWeek;
}

}  // namespace quindaro
