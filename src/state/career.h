#pragma once
// The whole career in one place: what the rules read and write. A screen
// shows these fields and sends what the player did; no rule reads a
// caption. The saved game binds each line of its file to a field here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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
    bool operator==(const PlayerState&) const = default;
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
    bool operator==(const MoneyState&) const = default;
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
    bool operator==(const MatchWeekState&) const = default;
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
    bool operator==(const CupsState&) const = default;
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
    bool operator==(const NationalTeamState&) const = default;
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
    bool operator==(const CareerRecordState&) const = default;
};

// Who the player is and where he plays, as every framed screen's header
// shows it. Empty before the set-up starts a career: a game saved at the
// set-up keeps the empty lines.
struct ProfileState {
    std::string name;    // as typed at the set-up
    std::string nation;  // the nation's name, as saved games hold it ("Alemania")
    std::string club;    // the club's name, as the league files write it
    // Years, 17..39; a birthday at each season's end.
    std::optional<int> age;
    // The skill total as the header last took it (0..600): at the set-up,
    // at each week's preparation and after the week's events; what a
    // chance adds shows from then on.
    std::optional<int> strength;
    bool operator==(const ProfileState&) const = default;
};

// The week's match as it runs: its minutes and the player's part in it.
struct MatchState {
    std::int16_t periodEnd = 0;    // last minute of the running period: 45, 70, 90 or 30 (halbzeit)
    std::int16_t nextMinute = 0;   // minute at which the next pass of the minute loop starts (abc)
    std::int16_t chances = 0;      // the player's chances of this match on the chance screen, >= 0
    std::int16_t kickoffDone = 0;  // below 1 until the week's kick-off whistle
    std::int16_t yellowCards = 0;  // the player's yellow cards in this match
    // The club's strength while the nation plays (altst); empty until the
    // first national match.
    std::optional<double> clubStrength;
    // Second legs still to play at once (uefavar): 1 after a qualifier or a
    // European tie is set; a load may hold an empty line.
    std::optional<double> secondLegsDue = 0.0;

    // The match clock between the minute loop's runs: a chance marked,
    // its wait before it is decided, the chance screen closed, the one
    // second before play goes on.
    enum class Clock : std::uint8_t { Idle, ChanceMarked, WaitingForChance, ChanceClosed, WaitingToResume };
    Clock clock = Clock::Idle;
    bool opponentChance = false;  // the pending chance is the opponent's
    bool autoResume = false;      // play goes on by itself after a chance decided at once
    double clockMark = 0;         // when the clock's current wait began, monotonic seconds
    // The minute count in twips, 123 a minute, which the minute bar draws:
    // 15 marks a fresh match and 20 a period resumed after a break; the
    // engine compares these numbers exactly.
    int minuteTwips = 15;
    bool operator==(const MatchState&) const = default;
};

// The weekly cycle's marks, and the player's availability, salary level
// and standing that it keeps from week to week.
struct WeekCycleState {
    std::int16_t fixtureShift = 1;           // fixture shift within a round, 0 or 1 (a)
    std::int16_t leagueOpponentIndex = 0;    // row of this week's league rival
    std::int16_t drawnOpponentIndex = 0;     // row of the rival drawn for a cup or national match
    std::int16_t specialMatchThisWeek = 0;   // 1: a cup, European or national match replaces the league's
    bool prepared = false;      // the week has been prepared (salary paid, games counted)
    bool fitnessGiven = false;  // the week's rest for a tired player has been given
    std::int16_t weeksOut = 0;  // weeks out injured or suspended; below 1: available (ausf)
    std::int16_t salaryLevel = 1;        // 0..10, the row of kSalaryByLevel (gesu)
    std::int16_t offerRow = 0;           // row of the club with a season-end offer (swe)
    std::int16_t seasonGoalsRating = 0;  // the season's goals in league, cup and club cups
    // The player's standing with the national coach (nat); a load may hold
    // an empty line.
    std::optional<double> nationalStanding = 0.0;
    bool kept = false;  // a flag only the saved game holds (vera)
    // The player's marital status as saved games keep it: «Casado con» once
    // married, «-» before and at a new career's start.
    std::string maritalStatus = "-";
    bool operator==(const WeekCycleState&) const = default;
};

// The weekly salary in euros by salary level.
inline constexpr std::array<double, 11> kSalaryByLevel = {700,  750,  1000, 1500,  2000, 3000,
                                                          4000, 8000, 13000, 20000, 40000};

// The week's training: the points, their allotment, the values the run
// gives and the coach's word, as the training screen shows them. A fresh
// training screen (a new career, a loaded game) starts the shown part
// afresh, as its load does.
struct TrainingState {
    // The career's first week has run (StartTraining); a fresh career's has not.
    bool started = false;
    // What the last count of the allotment read; the run trains by these.
    std::int16_t startFitness = 0;    // fitness the set-up chose (efit), 10..100
    std::int16_t pointsCounted = 0;   // the week's training points at the last count (tottrain)
    std::int16_t firstWeekBonus = 0;  // bonus points of the first week (bonusp)
    // Points allotted to shot power, speed, instinct, cleverness and set
    // pieces at the last count (tschuss, tschnell, ttor, tclever, tstandart),
    // and their sum (tfit), the points spent, which tires the player.
    std::array<std::int16_t, kTrainableSkills> allotmentCounted{};
    std::int16_t spentCounted = 0;
    std::int16_t gain = 0;  // what the five skills gained in the last run (dif); the coach judges it

    // The values after the week's training, by Skill (nT); the week's match
    // makes them the skills. Shown after a run, heading and each row.
    std::array<int, kSkillCount> trained{};
    bool trainedShown = false;
    std::array<bool, kSkillCount> trainedRowShown{};
    // Points of the week: by the fitness (punkte 7), the bonus (bonus 0),
    // their sum the training points (train); each allotted to skills 0..4
    // (Label5 0..4) and those still free (Label5 5, below 0 once the week's
    // points fall under the allotment).
    int conditionPoints = 0;
    int bonusPoints = 0;
    int weekPoints = 0;
    std::array<int, kTrainableSkills> allotted{};
    int freePoints = 0;
    bool open = true;  // the week's training has still to run
    std::array<bool, kTrainableSkills> allotmentOpen{true, true, true, true, true};  // each allotment may change
    // «¿Tirarse en el partido?»: not answered yet, yes (he dives in
    // matches, penalties may come of it), no.
    enum class Dive : std::uint8_t { Unanswered, Yes, No };
    Dive dive = Dive::Unanswered;
    // The coach's word on the run, or his waiting word; saved games keep
    // the text. His picture shows while he judges a run.
    std::string coachComment;
    bool coachShown = false;
    bool operator==(const TrainingState&) const = default;
};

// The club's European cup of the season, and its run in the national
// cup; saved games keep their words (Form3.wetin, Form3.wetpo).
enum class EuropeanRun : std::uint8_t { NotQualified, ChampionsLeague, UefaCup };
enum class CupRun : std::uint8_t { StillIn, Out };

// The next match's competition, as the season screen and the match screen
// head it; saved games keep its word (Form3.Label1(6), Form2.Label2(0)).
enum class NextMatchKind : std::uint8_t {
    League,
    Cup,
    ChampionsLeague,
    UefaCup,
    Qualifier,      // the national team's qualifying match
    International,  // the national team's friendly
    EuroCup,
    WorldCup,
    InterCup,
};
// Where the next match is played (Form3.Label1(9)); a tournament's matches
// are played at its own stadium.
enum class Venue : std::uint8_t { Home, Away, EuroCupStadium, WorldCupStadium };

// A strength in the next match's record: a whole number once known; saved
// games keep "-" before it is, and an empty line where a match left none.
struct RecordStrength {
    enum class Known : std::uint8_t { Number, NotYet, Blank };
    Known known = Known::NotYet;
    int value = 0;  // the strength, 0..200 in play, when known is Number
    // What the rules reckon with: a strength not known counts 0.
    int reckoned() const { return known == Known::Number ? value : 0; }
    static RecordStrength Of(int v) { return {Known::Number, v}; }
    bool operator==(const RecordStrength&) const = default;
};

// The next match as the season screen lists it (Form3.Label1).
struct NextMatchState {
    std::string ownSide = "Equipo";  // the own side: the club, or the nation in its weeks; "Equipo" before the first week
    RecordStrength ownStrength;
    std::string opponent = "-";  // the next rival's name; "-" when there is none
    RecordStrength opponentStrength;
    NextMatchKind kind = NextMatchKind::League;
    // The league matchday, cup round or tie of the match, from 0; none
    // (kept as «libre») before the season's first week.
    std::optional<int> matchday;
    Venue venue = Venue::Home;
    bool operator==(const NextMatchState&) const = default;
};

// The season's cup and European runs as the season screen lists them.
struct SeasonRunsState {
    static constexpr int kRivals = 7;

    EuropeanRun european = EuropeanRun::NotQualified;
    CupRun cup = CupRun::StillIn;
    // Points of the Champions League group, whole points >= 0 (Form3.chpu),
    // and whether the season screen shows them (chpul and chpu).
    int championsPoints = 0;
    bool championsPointsShown = false;
    // Rivals met, in the order played: the national cup's and the European
    // ones (pogegner, intgegner); "-" where none has been met yet.
    std::vector<std::string> cupRivals = std::vector<std::string>(kRivals, "-");
    std::vector<std::string> europeanRivals = std::vector<std::string>(kRivals, "-");
    bool operator==(const SeasonRunsState&) const = default;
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
    bool operator==(const PrivateLifeState&) const = default;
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

    // One match of the own side, a row of the tournament's board: rows 0 to
    // 2 the first round, then the knock-out rounds; the national tournament
    // has seven, the club cup six.
    struct Score {
        int own = 0;       // the own side's goals
        int opponent = 0;  // the opponent's
        bool operator==(const Score&) const = default;
    };
    struct Row {
        std::string side = "-";              // the own side (bo); "-" before the draw
        std::string opponent = "-";          // drawn at the start (geg); "-" before
        std::string opponentStrength = "0";  // as the pool lists it (gegst)
        std::optional<Score> score;          // none until the row is played (tb)
        bool operator==(const Row&) const = default;
    };
    static constexpr int kRows = 7;
    std::array<Row, kRows> rows{};
    // Rows on the board: the first round's three, and one more for each
    // knock-out round the own side reaches.
    int rowsShown = 3;
    // Over for the own side (out, or the final played): the board's button
    // closes the tournament instead of playing the next match.
    bool over = false;
    // The board's newspaper box: the last result's line and the line on the
    // player (ueber, spa); empty until the tournament's set-up.
    std::string headline{}, playerLine{};
    bool operator==(const TournamentState&) const = default;
};

// The player's part in the week's match, as «Tu situación» on the match
// screen shows it; saved games keep its word (Form2.aufg).
enum class LineUpStatus : std::uint8_t {
    NotYet,          // before the career's first match week
    LinedUp,
    OnTheBench,
    InTheStand,
    Spectator,       // not in the squad of the national tournament
    Substituted,
    NewlyInjured,    // injured in this match
    NewlySuspended,  // sent off in this match
    Injured,         // out this week, as his health says
    Suspended,
};

// Where the week's match is played, as the match screen heads it; saved
// games keep its word (Form2.Label2(4)). The next match's Venue, and a
// state before the first match week and the club cup's own stadium.
enum class SheetVenue : std::uint8_t { NotYet, Home, Away, EuroCupStadium, WorldCupStadium, ClubCupStadium };

inline SheetVenue SheetVenueOf(Venue v)
{
    switch (v) {
    case Venue::Home: return SheetVenue::Home;
    case Venue::Away: return SheetVenue::Away;
    case Venue::EuroCupStadium: return SheetVenue::EuroCupStadium;
    case Venue::WorldCupStadium: return SheetVenue::WorldCupStadium;
    }
    return SheetVenue::NotYet;
}

// The sheet of the week's match, as the match screen shows it.
struct MatchSheetState {
    LineUpStatus lineUp = LineUpStatus::NotYet;
    SheetVenue venue = SheetVenue::NotYet;
    // The running match's goals, >= 0: the own side's (saved games keep
    // them) and the opponent's; a shoot-out adds its penalties.
    int ownGoals = 0;
    int opponentGoals = 0;
    // Own goals minus the opponent's: every step that decides by the score.
    int goalDifference() const { return ownGoals - opponentGoals; }
    void clearScore() { ownGoals = opponentGoals = 0; }
    // Extra time is played: the minute scale ends without its «90».
    bool extraTime = false;

    // The header: the competition and the number of the match in it (the
    // league matchday, the cup round, the European tie, the national
    // team's matchday or the tournament's match), >= 0; 0 before the
    // season's first league matchday.
    NextMatchKind competition = NextMatchKind::League;
    int round = 0;
    // The two sides, "-" (words::kNoValue) before the first week; the
    // opponent is "-" too in a week without a rival.
    std::string ownSide = "-";
    std::string opponent = "-";
    // Their strengths as the next-match record gives them: "-" or an empty
    // line where it had none.
    RecordStrength ownStrength = RecordStrength::Of(0);
    RecordStrength opponentStrength = RecordStrength::Of(0);

    // The break the screen between the periods heads and its button goes
    // on from: half-time, the minute-70 check, extra time, the second leg
    // at once, the penalty shoot-out.
    enum class Break : std::uint8_t { HalfTime, FinalPhase, ExtraTime, SecondLeg, ShootOut };
    Break breakPhase = Break::HalfTime;
    // The shoot-out's totals, the goals with the penalties, >= 0: drawn
    // with the shoot-out, the final score once its button is pressed.
    int shootOutOwn = 0;
    int shootOutOpponent = 0;
    bool operator==(const MatchSheetState&) const = default;
};

// The league the career plays in: what the set-up chose, the clubs, the
// table and the cup draws, and the season's break.
struct LeagueState {
    // What the set-up chose, and a move changes: the league's country as
    // saved games name it («Alemania»; empty before the first set-up), the
    // player's nation by its number (1..13; 0 before) and the club's row
    // in the league file's order (0..the league's last row).
    std::string country;
    std::int16_t nation = 0;
    std::int16_t clubRow = 0;
    // The national cup's field of 45 clubs: the league's in the league
    // file's order, then the lower-division clubs the draws reach; a
    // relegated club swaps places with the promoted one. Strengths as the
    // league file writes them, whole numbers in play (readers convert).
    std::vector<std::string> cupClubs, cupStrengths;
    // The running break is the winter's: its button starts the second
    // half; otherwise it is the season's end. A fresh break screen (a new
    // career, a loaded game) stands at the winter's.
    bool winterBreak = true;
    bool operator==(const LeagueState&) const = default;
};

// The season's titles as the title screen shows them: the player's league
// and the cups, the clubs promoted and relegated, and the summer's national
// tournament. Saved games do not hold them: a load or a new career starts
// without any. A title not decided yet is empty.
struct SeasonTitlesState {
    std::string champion;         // the league's champion (tme)
    std::string cupWinner;        // the national cup's winner (tpo)
    std::string championsLeague;  // the Champions League's winner (tch)
    std::string uefaCup;          // the UEFA Cup's winner (tue)
    std::string playerOfTheYear;  // (tfu)
    std::string topScorer;        // the league's top scorer (ttor)
    // The clubs promoted and relegated in the player's league (tauf, tab),
    // or the words for none («ningún equipo ascendido/descendido»).
    std::array<std::string, 3> promoted, relegated;
    // The national tournament closed this summer: its name and winner,
    // shown from its end to the season start (weltu, welt).
    std::string tournament, tournamentWinner;
    bool tournamentShown = false;
    bool startOpen = true;     // the button may start the season: once per season end
    bool careerEnded = false;  // the button ends the career instead of starting a season

    // The other leagues' outcome, rolled each time the title screen comes
    // up: per league country (in league-country order) a row of its world
    // league's clubs, kNoClub for none. The season start turns the world
    // leagues over by them.
    static constexpr int kNoClub = 100;
    std::array<int, 10> championRow{}, cupWinnerRow{};
    std::array<int, 10> relegatedRow1{}, relegatedRow2{}, relegatedRow3{};
    std::array<int, 10> promotedRow1{}, promotedRow2{}, promotedRow3{};
    bool operator==(const SeasonTitlesState&) const = default;
};

// The week's news page (erg), line by line as saved games keep them. A
// career's news start with the set-up (life/news.h): the signing of its
// player, a quiet week, no finance or sport news.
struct NewsState {
    std::string paper;     // the paper's title: the sports paper, or the national one in national weeks (Label2(0))
    std::string headline;  // the week's headline: a report's names and score (ueber)
    std::string lead;      // the first line under it: the player's goals (spa)
    std::string lead2;     // the second: how the player played, the scorers (spaz)
    // The private news: the line that opens it (frau), the name of the
    // woman who proposed in a proposal's week, and the rest (priv).
    std::string privateOpening;
    std::string privateNews;
    bool proposal = false;  // a woman proposed this week: the page offers the marriage (Command1)
    // The finance and the sport news of the week; none is kept as «No hay
    // noticias» (fin, sportl).
    std::optional<std::string> finance;
    std::optional<std::string> sport;
    bool operator==(const NewsState&) const = default;
};

// The press screen (Form7): what the player may still say to the press
// this half season, and the report of what he said last.
struct PressState {
    // By statement: 0 the resignation from the national team (or taking it
    // back), 1..4 the coach and the fans, 5 the television; each once a half.
    std::array<bool, 6> open{true, true, true, true, true, true};
    std::string report;  // the press's answer to the last statement; empty at each half's start
    bool operator==(const PressState&) const = default;
};

// The private life screen's own copy of the player's age, in years
// (Form5.Label1(12)): taken from his age when the screen first loads and at
// each birthday; a saved game keeps it on a line of its own. None before
// the set-up gives an age.
struct PrivateLifeCopyState {
    std::optional<int> age;
    bool operator==(const PrivateLifeCopyState&) const = default;
};

// The titles the score page counts, in its saved order.
enum class Trophy : std::uint8_t { WorldCup, EuroCup, ChampionsLeague, UefaCup, League, Cup, TopScorer, PlayerOfTheYear };
inline constexpr int kTrophyCount = 8;

// The career score page: the score, its parts and verdict, the best-of
// entry and the clubs of the career.
struct CareerScoreState {
    std::string clubs;  // each club the player has played for, in order, kept as "* A * B * "; empty before the set-up
    // The score's parts in points, whole in play (scfr, scki, scve, scbu):
    // the wife's, 60 a child, the fortune over 10 000, and the goals by
    // CompetitionColumn (1 a league goal, 1 a cup goal, 3 in the club
    // cups, 5 for the nation).
    double wife = 0;
    double children = 0;
    double fortune = 0;
    std::array<double, 4> goals{};
    // By Trophy: the points the titles bring and how many were won (wm,
    // euro, champ, uefa, meis, pok, konig, fuja; element 0 and 1).
    std::array<double, kTrophyCount> trophyPoints{}, trophyCount{};
    // The score, whole points: the parts summed in 32 bits when the page
    // comes up; the best-of entry takes its whole part.
    double total = 0;
    // The verdict on the score as last judged; saved games keep its word.
    std::string verdict = "Friegaplatos";
    bool bestOfOpen = true;   // the career may enter the best-of table now
    double weekScore = 0;     // the score as the week's close sums it (nscore)
    double enteredScore = 0;  // the score at the last best-of entry (ascore)
    // Why the career ended, shown on the page with the link to a new one;
    // empty while the career runs. Saved games do not hold it.
    std::string endMessage;
    bool operator==(const CareerScoreState&) const = default;
};

// The best-of table as the score page shows it: ten rows of a name and a
// score as the user's file writes them (a row the file cannot give reads
// "" and "0"), read again each time the page loads. Saved games do not
// hold it.
struct BestOfState {
    static constexpr int kRows = 10;
    std::vector<std::string> lines = std::vector<std::string>(2 * kRows);  // name, score, name, score, ...
    // The user's file could be read; without it the career makes no entry
    // and the file is left alone.
    bool readable = true;
    bool operator==(const BestOfState&) const = default;
};

// The share depot: the four shares' prices, what the player holds of
// each, and the bank and the shares' value as the trades leave them while
// the depot is open.
struct ShareDepotState {
    static constexpr int kShares = 4;  // Varelt, IV Inmuebles, DDM, MMW
    static constexpr std::array<int, kShares> kStartPrices{14, 40, 70, 120};  // a new career's
    // By share: the shares held, 0..2 500 000 (stuck), and the price this
    // week, the highest and the lowest it has had, whole euros, 1 and more
    // in play (tkurs, mkurs, lkurs).
    std::array<int, kShares> held{};
    std::array<int, kShares> price = kStartPrices;
    std::array<int, kShares> highest = kStartPrices;
    std::array<int, kShares> lowest = kStartPrices;
    // The bank and the shares' value in euros while the depot is open (lq,
    // vermogen): opening takes them from the money, each trade moves money
    // between them, closing books them back (life/money.h).
    double cash = 0;
    double value = 0;
    bool operator==(const ShareDepotState&) const = default;
};

// Clubs or nations row by row, each beside its strength: the names as the
// league file writes them, the strengths as text, whole numbers in play
// (readers convert).
struct ClubRows {
    std::vector<std::string> names, strengths;
    bool operator==(const ClubRows&) const = default;
};

// The league's clubs and its table as the season screen lists them, rows
// 0 to the league's last (g.session.lastTeamIndex). A fresh season screen (a
// new career, a loaded game) starts from them as they stand here.
struct LeagueTableState {
    static constexpr int kFreshRows = 18;  // the points rows of a fresh season screen, each "0"

    // The clubs by strength (List1, List2): in the league file's order
    // after a load, strongest first from the season screen's next showing
    // on (equal strengths keep their order); saved games keep the order
    // they stand in. The strength drift and the clubs going up and down
    // change them in place.
    ClubRows byStrength;
    // The clubs in season order, the strength order turned round (List3,
    // List4): the fixtures pair these rows, and the club's row in the
    // league file's order counts from their end.
    ClubRows seasonOrder;
    // Each club's points in season order (punkte), whole points >= 0 as
    // text. Never cleared: a fresh screen's rows stand behind the league's,
    // each league load appends a "0" per club after the rows already here,
    // a load writes the file's rows over the first ones (and appends past
    // them), the season's end sets the league's rows back to "0". The
    // league round adds to the league's rows.
    std::vector<std::string> points = std::vector<std::string>(kFreshRows, "0");
    // The table: the clubs by points, most first, level clubs in season
    // order (tabver), and their points (punkteso). A league load starts both
    // afresh, each club at "0"; the default league's load at the set-up
    // writes the clubs but leaves the points rows as they stand (a fresh
    // screen's "0"s, or those an earlier league load left); a load clears
    // both before the file's rows.
    std::vector<std::string> tableClubs;
    std::vector<std::string> tablePoints = std::vector<std::string>(kFreshRows, "0");
    bool operator==(const LeagueTableState&) const = default;
};

// The pools the European cups, the national team's matches and the summer
// tournaments draw from: pairs 45 to 277 of the default league's file, in
// its order. The set-up and every load fill them afresh; saved games do
// not hold them.
struct InternationalPoolsState {
    ClubRows europeanClubs;    // 30 clubs: the European cups' rivals and winners (int)
    ClubRows worldNations;     // 54 nations: friendlies and the World Cup (na)
    ClubRows europeanNations;  // 34: a European nation's qualifiers and championship (nae)
    ClubRows americanNations;  // 35: an American nation's qualifiers and Copa América (naa)
    ClubRows interCupClubs;    // 40 clubs: the international club cup (ui)
    ClubRows americanCupClubs; // 40: the club cup of a league of the Americas (acu)
    bool operator==(const InternationalPoolsState&) const = default;
};

// The board's verdict at a break, by the goals of the season so far: the
// break screen shows its words (with the new weekly salary where the
// salary changes).
enum class BoardVerdictKind {
    None,          // nothing said yet, or the season's close has dealt with it
    NotSatisfied,  // not satisfied, the salary stays at the bottom
    Cut,           // not satisfied, the salary goes one level down
    Weak,          // weak, the salary stays
    Raise,         // very content, one level up
    Content,       // very content, already at the top
    RaiseTwo,      // thrilled, two levels up
    RaiseToNine,   // thrilled, up to the top level
    Thrilled,      // thrilled, already at the top
};

// The season break: the board's verdict, the transfer offer on the break
// screen and the move it leads to. A new career or a loaded one starts
// without them (state/fresh_career.h), as the break screen starts afresh.
struct SeasonBreakState {
    BoardVerdictKind verdict = BoardVerdictKind::None;
    // 1 = the board's second chance is used (letztechance), 0 before;
    // saved games hold it.
    std::int16_t lastChance = 0;
    // The offer standing on the screen: the club, its strength as the
    // league lists it (a whole number as text) and whether one stands.
    bool hasOffer = false;
    std::string offerClub;
    std::string offerStrength;
    // The offer brings a salary step when taken.
    bool salaryStep = false;
    // The league country of the flag clicked for the offer; empty = the
    // own league's offer.
    std::string offerCountry;
    int offerTierOffset = 0;  // rows taken off the offer row for that country, 0..10
    // An offer was accepted in this break (wechsleja), and the club that
    // takes the player next season (veralt); empty = none.
    bool accepted = false;
    std::string newClub;
    // The own club's strength as text (starke), kept while other matches use
    // the record's; the break screen restarting keeps it.
    std::string ownStrength;
    bool operator==(const SeasonBreakState&) const = default;
};

// The whole career.
struct Career {
    PlayerState player;
    MoneyState money;
    MatchWeekState week;
    CupsState cups;
    NationalTeamState nationalTeam;
    CareerRecordState record;
    ProfileState profile;
    MatchState match;
    WeekCycleState cycle;
    TrainingState training;
    SeasonRunsState runs;
    NextMatchState nextMatch;
    PrivateLifeState life;
    TournamentState nationalTournament, interCup;
    CareerScoreState score;
    MatchSheetState sheet;
    LeagueState league;
    SeasonTitlesState titles;
    NewsState news;
    PressState press;
    PrivateLifeCopyState lifeCopy;
    ShareDepotState depot;
    InternationalPoolsState pools;
    LeagueTableState leagueTable;
    BestOfState bestOf;
    SeasonBreakState seasonBreak;
    bool operator==(const Career&) const = default;
};

}  // namespace quindaro
