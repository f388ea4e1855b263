// The national team's weeks: the call-up draw on the player's level,
// friendlies and qualifiers with their opponents, the points of a
// qualifier played without the player, and the qualification verdict.

#include <gtest/gtest.h>

#include "career/season_words.h"
#include "platform/text.h"

#include "state/fixture.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/week_cycle.h"
#include "support/match_sheet.h"
#include "support/national_words.h"
#include "career/season_calendar.h"
#include "state/world.h"
#include "week/weekly_cycle.h"
#include "week_rules_rig.h"

using week_testing::RuleCareer;
namespace calendar = quindaro::calendar;

namespace {

// With this competition name the qualifier matchdays hold qualifiers, as
// TheCalendarsDaysAndNoOthers checks; kNoQualification names the tournament alone, so those days
// hold friendlies or nothing.
constexpr const char* kQualification = "Clasificación para la Eurocopa";
constexpr const char* kNoQualification = "Eurocopa";

// A career whose club stands in the next-match record with strength 80.
void SetClubRecord(RuleCareer& t)
{
    t.rig.career.nextMatch->ownSide = t.rig.career.profile->club;
    t.rig.career.nextMatch->ownStrength = quindaro::RecordStrength::Of(80);
    // Home is the venue a qualifier keeps and a friendly turns into away in
    // FriendliesAndQualifiers.
    t.rig.career.nextMatch->venue = quindaro::Venue::Home;
    // Seven points stand before every test, so each case can check that only a qualifier played
    // without the player changes them, e.g. 7 plus a drawn 4 gives 11.
    t.rig.career.nationalTeam->qualifierPoints = 7;
}

// The table shows the rule: a draw above 0.5 lowers the squad level by one, and a draw of 0.5 or
// less keeps it. The player is called up only when the level afterwards is at least 1. For
// example, level 1 with 0.51 drops to 0 and stays a league week, while level 1 with 0.5 keeps 1
// and plays.
TEST(NationalScheduling, CallUpByLevel)
{
    struct Case {
        int level;
        double r;
        bool calledUp;
        int levelAfter;
    } cases[] = {
        {2, 0.9, true, 1}, {2, 0.1, true, 2}, {4, 0.7, true, 3},   {1, 0.5, true, 1},
        {1, 0.51, false, 0}, {0, 0.6, false, -1}, {0, 0.5, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " r " + std::to_string(c.r));
        RuleCareer t(6, 2);
        SetClubRecord(t);
        t.rig.career.nationalTeam->competition = testing_support::CompetitionNamed(kNoQualification);
        // Matchday 7 is a friendly day, so a called-up case plays a friendly and the qualifier
        // points stay at 7.
        t.rig.career.week->matchday = 7;
        t.rig.career.nationalTeam->squadLevel = static_cast<std::int16_t>(c.level);
        t.rig.random.push({c.r});
        // Only a called-up case consumes a second draw, the opponent's row; the remaining() check
        // fails on any draw left over.
        if (c.calledUp) t.rig.random.push({0.5});
        quindaro::ScheduleNationalMatch(t.rig.rules());
        EXPECT_EQ(t.rig.random.remaining(), 0u);
        EXPECT_EQ(t.rig.career.nationalTeam->squadLevel, c.levelAfter);
        EXPECT_EQ(t.rig.career.week->kind, c.calledUp ? quindaro::MatchKind::NationalTeam : quindaro::MatchKind::League);
        // specialMatchThisWeek is 1 exactly when the week turned into a national match.
        EXPECT_EQ(t.rig.career.cycle->specialMatchThisWeek, c.calledUp ? 1 : 0);
        EXPECT_EQ(t.rig.career.nationalTeam->qualifierPoints, 7);
    }
}

// One scheduled national match: the day and competition, the nation's continent flag, the second
// random draw, the pool row it must land on and the round text expected.
struct MatchCase {
    const char* name;
    int matchday;
    const char* competition;
    // In the checks, 1 picks the American pool for a qualifier and 0 the European one.
    int american;
    double rowDraw;
    int row;              // of the pool below
    bool world;           // world pool, else the continental one
    bool qualifier;
    const char* number;
};

// The cases pin the ends of a range: a European qualifier with draws 0.0 and 0.9999 lands on rows
// 14 and 24.
TEST(NationalScheduling, FriendliesAndQualifiers)
{
    const MatchCase cases[] = {
        {"friendly 1", 7, kQualification, 0, 0.5, 26, true, false, "1"},
        {"friendly 2", 21, kNoQualification, 0, 0.9999, 30, true, false, "2"},
        {"qualifier 1, Europe", 11, kQualification, 0, 0.0, 14, false, true, "1"},
        {"qualifier 1, highest row", 11, kQualification, 0, 0.9999, 24, false, true, "1"},
        {"qualifier 2, America", 21, "Clasificación para el Mundial", 1, 0.35, 14, false, true, "2"},
        {"qualifier 3", 33, "Clasificación para la Copa América", 1, 0.25, 2, false, true, "3"},  // 2.5 rounds to 2
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        RuleCareer t(6, 2);
        auto& rig = t.rig;
        const testing_support::SheetWords m{t.rig.career};
        auto& national = *rig.career.nationalTeam;
        SetClubRecord(t);
        rig.career.world->americanNation = static_cast<std::int16_t>(c.american);
        national.competition = testing_support::CompetitionNamed(c.competition);
        national.nation = "Nación";
        national.strength = 120;
        t.rig.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        t.rig.career.nationalTeam->squadLevel = 3;
        // Cleared first, so the checks see the scheduler set a second leg for a qualifier and
        // offer the kick-off for every national match.
        rig.career.match->secondLegsDue = 0;
        rig.career.match->kickOffOffered = false;
        // The first draw, 0.0, keeps squad level 3 and calls the player up; the second picks the
        // opponent's row.
        t.rig.random.push({0.0, c.rowDraw});

        quindaro::ScheduleNationalMatch(rig.rules());

        EXPECT_EQ(t.rig.random.remaining(), 0u);
        const auto& pools = *rig.career.pools;
        // Mirrors the case's flags: friendlies read the world pool, and qualifiers read the
        // American pool when americanNation is 1, else the European one.
        const auto& pool = c.world ? pools.worldNations : c.american == 1 ? pools.americanNations : pools.europeanNations;
        const auto row = static_cast<std::size_t>(c.row);
        EXPECT_EQ(rig.career.nextMatch->opponent, pool.names.at(row));
        EXPECT_EQ(rig.career.nextMatch->opponentStrength, quindaro::RecordStrength::Of(pool.strengths.at(row)));
        EXPECT_EQ(national.opponent, pool.names.at(row));
        // The national record keeps the strength as text and the next-match record as a
        // RecordStrength, so each is compared in its own form.
        EXPECT_EQ(national.opponentStrength, platform::numText(pool.strengths.at(row)));
        EXPECT_EQ(rig.career.nextMatch->ownSide, "Nación");
        // The nation replaces the club as own side with strength 120, while the club's 80 from
        // SetClubRecord moves to match->clubStrength.
        EXPECT_EQ(rig.career.nextMatch->ownStrength.reckoned(), 120);
        EXPECT_EQ(rig.career.match->clubStrength.value(), 80);
        const char* title = c.qualifier ? "Clasificación" : "Partido amistoso";
        EXPECT_EQ(m.sheetCompetition(), title);
        EXPECT_EQ(std::string(quindaro::NextMatchKindWord(rig.career.nextMatch->kind)), title);
        // The round text counts matches of that kind, so the third qualifier shows 3 whatever its
        // matchday.
        EXPECT_EQ(m.sheetRound(), c.number);
        EXPECT_EQ(quindaro::MatchdayText(rig.career.nextMatch->matchday), c.number);
        EXPECT_EQ(national.match, c.qualifier ? quindaro::NationalMatch::Qualifier : quindaro::NationalMatch::Friendly);
        // A friendly takes the other venue; a qualifier keeps it.
        EXPECT_EQ(std::string(quindaro::VenueWord(rig.career.nextMatch->venue)), c.qualifier ? "Partido en casa" : "Partido fuera de casa");
        // Only a qualifier leaves a second leg due.
        EXPECT_EQ(rig.career.match->secondLegsDue.value(), c.qualifier ? 1 : 0);
        EXPECT_EQ(t.rig.career.week->kind, quindaro::MatchKind::NationalTeam);
        EXPECT_EQ(rig.career.cycle->specialMatchThisWeek, 1);
        EXPECT_TRUE(rig.career.match->kickOffOffered);
        EXPECT_EQ(m.sheetOwnGoals(), "0");
        EXPECT_EQ(m.sheetOpponentGoals(), "0");
        // Neither a friendly nor a qualifier with the player touches the points.
        EXPECT_EQ(national.qualifierPoints, 7);
    }
}

// The own nation drawn: the next row plays. After matchday 7 the step
// repeats; past the world pool's last row it goes round to row 0.
TEST(NationalScheduling, OwnNationDrawn)
{
    struct Case {
        const char* name;
        int matchday;
        const char* competition;
        int ownRow;     // of the drawn pool
        double rowDraw;
        int row;
    } cases[] = {
        {"friendly 1", 7, kNoQualification, 26, 0.5, 27},
        {"friendly 1, own nation last in the pool", 7, kNoQualification, 53, 0.9999, 0},
        {"friendly 2", 21, kNoQualification, 15, 0.5, 16},
        {"qualifier", 11, kQualification, 19, 0.5, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RuleCareer t(6, 2);
        auto& rig = t.rig;
        SetClubRecord(t);
        // americanNation 0 keeps the qualifier in the European pool.
        rig.career.world->americanNation = 0;
        rig.career.nationalTeam->competition = testing_support::CompetitionNamed(c.competition);
        // Among these cases only matchday 11 is a qualifier, so every other day reads the world
        // pool.
        const bool world = c.matchday != 11;
        const auto& names = world ? rig.career.pools->worldNations.names : rig.career.pools->europeanNations.names;
        // 54 rows make row 53 the last, which is why the 0.9999 draw there wraps to row 0.
        ASSERT_EQ(rig.career.pools->worldNations.names.size(), 54u);
        rig.career.nationalTeam->nation = names.at(std::size_t(c.ownRow));
        t.rig.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        // Level 4 with the first draw 0.0 stays at 4, so every case is called up and reaches the
        // row draw.
        t.rig.career.nationalTeam->squadLevel = 4;
        t.rig.random.push({0.0, c.rowDraw});
        quindaro::ScheduleNationalMatch(rig.rules());
        EXPECT_EQ(rig.career.nextMatch->opponent, names.at(std::size_t(c.row)));
        EXPECT_EQ(rig.career.nationalTeam->opponent.value_or(""), names.at(std::size_t(c.row)));
        EXPECT_NE(rig.career.nextMatch->opponent, rig.career.nextMatch->ownSide);
    }
}

// A qualifier day without the player: the nation's points are drawn.
TEST(NationalScheduling, QualifierWithoutThePlayer)
{
    struct Case {
        int matchday;
        double r;
        const char* points;
    } cases[] = {
        {11, 0.0, "8"},     // q = 1
        {11, 0.5, "11"},    // 1.5 rounds to 2, q = 3: 4 points
        {21, 0.9999, "13"}, // q = 4: 6 points
        {21, 0.2, "10"},    // 0.6 rounds to 1, q = 2: 3 points
        {33, 0.0, "7"},     // q = 0
        {33, 0.9999, "13"}, // q = 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.matchday) + " " + std::to_string(c.r));
        RuleCareer t(6, 2);
        SetClubRecord(t);
        t.rig.career.nationalTeam->competition = testing_support::CompetitionNamed(kQualification);
        t.rig.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        t.rig.career.nationalTeam->squadLevel = 0;
        // The first draw, 0.9, drops level 0 to -1, so the player is not called up and the second
        // draw sets the points instead.
        t.rig.random.push({0.9, c.r});
        quindaro::ScheduleNationalMatch(t.rig.rules());
        EXPECT_EQ(t.rig.random.remaining(), 0u);
        // Points are the 7 from SetClubRecord plus the drawn ones, e.g. 7 + 4 = 11.
        EXPECT_EQ(std::to_string(t.rig.career.nationalTeam->qualifierPoints), c.points);
        EXPECT_EQ(t.rig.career.week->kind, quindaro::MatchKind::League);
        EXPECT_EQ(t.rig.career.cycle->specialMatchThisWeek, 0);
        // Without the player the club keeps its place in the next-match record.
        EXPECT_EQ(t.rig.career.nextMatch->ownSide, t.rig.career.profile->club);
    }
}

// Days without a national match change nothing, the level included.
TEST(NationalScheduling, NoMatchDays)
{
    struct Case {
        int matchday;
        // Matchdays 11 and 33 under a competition that is no qualification, and days 8 and 34 that
        // hold no national match in a qualification season.
        const char* competition;
    } cases[] = {{11, "Mundial"}, {33, "Copa América"}, {8, kQualification}, {34, kQualification}};
    for (const auto& c : cases) {
        RuleCareer t(6, 2);
        SetClubRecord(t);
        t.rig.career.nationalTeam->competition = testing_support::CompetitionNamed(c.competition);
        t.rig.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        t.rig.career.nationalTeam->squadLevel = 1;
        // No draws are queued, and neither the level nor the points may move.
        quindaro::ScheduleNationalMatch(t.rig.rules());
        EXPECT_EQ(t.rig.career.nationalTeam->squadLevel, 1) << c.matchday;
        EXPECT_EQ(std::to_string(t.rig.career.nationalTeam->qualifierPoints), "7");
    }
}

// Over the longest season the national team plays after exactly the
// calendar's matchdays: the friendlies, and in a qualification season the
// qualifiers, which take a friendly's day; the numbers count each kind.
TEST(NationalScheduling, TheCalendarsDaysAndNoOthers)
{
    // Each kind of season runs over every matchday of the longest calendar, with a fresh career
    // for each day.
    for (const bool qualification : {false, true}) {
        SCOPED_TRACE(qualification ? "qualification season" : "season without qualifiers");
        std::vector<int> friendlies;
        std::vector<int> qualifiers;
        for (int matchday = 0; matchday <= calendar::LastMatchday(calendar::kLargestLastIndex); ++matchday) {
            RuleCareer t(6, 2);
            const testing_support::SheetWords m{t.rig.career};
            SetClubRecord(t);
            t.rig.career.nationalTeam->competition = testing_support::CompetitionNamed(qualification ? kQualification : kNoQualification);
            t.rig.career.week->matchday = static_cast<std::int16_t>(matchday);
            // Level 4 with draw 0.0 is kept, so each national day calls the player up, and 0.5
            // then picks the row.
            t.rig.career.nationalTeam->squadLevel = 4;
            t.rig.random.push({0.0, 0.5});
            quindaro::ScheduleNationalMatch(t.rig.rules());
            if (t.rig.career.week->kind != quindaro::MatchKind::NationalTeam) {
                // On a day without a national match the level must stay as it was.
                EXPECT_EQ(t.rig.career.nationalTeam->squadLevel, 4) << matchday;
                continue;
            }
            // The match word sorts each played day into qualifiers or friendlies.
            auto& played = testing_support::Said(t.rig.career.nationalTeam->match) == "Partido de clasificación" ? qualifiers : friendlies;
            played.push_back(matchday);
            // The round shown is the count of matches of that kind so far, this one included, e.g.
            // the second friendly shows 2.
            EXPECT_EQ(m.sheetRound(), std::to_string(played.size())) << matchday;
        }
        std::vector<int> expectedFriendlies;
        for (int d : calendar::kFriendlyMatchdays) {
            // In a qualification season a qualifier takes a friendly's day, so that day is dropped
            // from the expected friendlies.
            if (!qualification || !calendar::IsOneOf(calendar::kQualifierMatchdays, d)) expectedFriendlies.push_back(d);
        }
        const std::vector<int> allQualifiers(calendar::kQualifierMatchdays.begin(), calendar::kQualifierMatchdays.end());
        EXPECT_EQ(qualifiers, qualification ? allQualifiers : std::vector<int>{});
        EXPECT_EQ(friendlies, expectedFriendlies);
    }
}

// Nine points qualify: 9, 10 and 12 keep the coach value at -4, while 8, 1 and 0 set it to 1 and
// add the dismissal sentence.
TEST(QualificationVerdict, NinePointsQualify)
{
    struct Case {
        const char* points;
        const char* text;
        const char* state;
        const char* coach;
        // Cases that name no competition judge the European qualifying, whose text ends in «a la
        // Eurocopa».
        quindaro::NationalCompetition competition = quindaro::NationalCompetition::EuroQualifying;
    } cases[] = {
        {"9", "La selección suma nueve puntos en la fase de clasificación y sella su pase a la Eurocopa.",
         "conseguida", "-4"},
        {"12", "La selección suma 12 puntos en la fase de clasificación y sella su pase al Mundial.",
         "conseguida", "-4", quindaro::NationalCompetition::WorldCupQualifying},
        {"10", "La selección suma diez puntos en la fase de clasificación y sella su pase a la Copa América.",
         "conseguida", "-4", quindaro::NationalCompetition::CopaAmericaQualifying},
        {"8",
         "La selección suma ocho puntos en la fase de clasificación y queda eliminada. El seleccionador ha sido "
         "destituido.",
         "no conseguida", "1"},
        {"1",
         "La selección suma un punto en la fase de clasificación y queda eliminada. El seleccionador ha sido "
         "destituido.",
         "no conseguida", "1"},
        {"0",
         "La selección no suma ningún punto en la fase de clasificación y queda eliminada. El seleccionador ha sido "
         "destituido.",
         "no conseguida", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        RuleCareer t(6, 2);
        auto& rig = t.rig;
        rig.career.nationalTeam->qualifierPoints = std::stoi(c.points);
        // The test starts from a state that neither verdict writes, so the check below sees it
        // replaced by «conseguida» or «no conseguida».
        rig.career.nationalTeam->qualification = testing_support::QualificationNamed("*");
        rig.career.nationalTeam->competition = c.competition;
        // -4 must survive a qualification, so the failing cases' 1 shows that the coach line was
        // written.
        rig.career.record->nationalCoach = -4;
        quindaro::JudgeNationalQualification(rig.rules());
        // Each verdict tells exactly one message, with this title, its text and picture 6.
        ASSERT_EQ(t.rig.port.told.size(), 1u);
        EXPECT_EQ(t.rig.port.told[0].title, "Fase de clasificación");
        EXPECT_EQ(t.rig.port.told[0].text, c.text);
        EXPECT_EQ(t.rig.port.told[0].picture, 6);
        EXPECT_EQ(testing_support::Said(rig.career.nationalTeam->qualification), c.state);
        EXPECT_EQ(std::to_string(rig.career.record->nationalCoach), c.coach);
        // The verdict reads the points and leaves them as they were.
        EXPECT_EQ(std::to_string(rig.career.nationalTeam->qualifierPoints), c.points);
    }
}

}  // namespace
