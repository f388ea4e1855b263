// What a chance books in the career, apart from the screen that shows it:
// the chance's column, the ratings by the kind of match, the substitution.

#include <gtest/gtest.h>

#include "chance/chance_bookings.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/record.h"

namespace {

using quindaro::MatchKind;

// A chance in a club-cup match counts with the European matches; every
// other kind stays as it is.
TEST(ChanceBookings, OpeningAChanceCountsAClubCupMatchWithTheEuropeanOnes)
{
    struct Case {
        MatchKind kind;
        MatchKind counted;
    };
    const Case cases[] = {
        {MatchKind::League, MatchKind::League},
        {MatchKind::Cup, MatchKind::Cup},
        {MatchKind::EuropeanCup, MatchKind::EuropeanCup},
        {MatchKind::NationalTeam, MatchKind::NationalTeam},
        {MatchKind::ClubCup, MatchKind::EuropeanCup},
    };
    for (const auto& c : cases) {
        quindaro::Career career;
        career.week->kind = c.kind;
        quindaro::OpenPlayerChance(career);
        EXPECT_EQ(career.week->kind, c.counted) << static_cast<int>(c.kind);
    }
}

// A team-mate's goal pleases the club's coach and fans, or the national
// coach; an angry coach is the club's or the nation's. The other ratings
// stay.
TEST(ChanceBookings, TheRatingsAChanceMovesFollowTheKindOfMatch)
{
    struct Case {
        MatchKind kind;
        bool teammateScores;  // else the coach is angry
        int fans, coach, nationalCoach;
    };
    const Case cases[] = {
        {MatchKind::League, true, 2, 3, 1},      {MatchKind::EuropeanCup, true, 2, 3, 1},
        {MatchKind::NationalTeam, true, 1, 2, 2}, {MatchKind::League, false, 1, 1, 1},
        {MatchKind::Cup, false, 1, 1, 1},         {MatchKind::NationalTeam, false, 1, 2, 0},
    };
    for (const auto& c : cases) {
        quindaro::Career career;
        career.week->kind = c.kind;
        career.record->fans = 1;
        career.record->coach = 2;
        career.record->nationalCoach = 1;
        career.record->press = 5;
        career.sheet->ownGoals = 1;
        if (c.teammateScores) {
            quindaro::CountTeammateGoal(career);
        } else {
            quindaro::AngerCoach(career);
        }
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(career.record->fans, c.fans);
        EXPECT_EQ(career.record->coach, c.coach);
        EXPECT_EQ(career.record->nationalCoach, c.nationalCoach);
        EXPECT_EQ(career.record->press, 5);
        EXPECT_EQ(career.sheet->ownGoals, c.teammateScores ? 2 : 1);
    }
}

// Taken off: all four ratings fall by one and the sheet says substituted.
TEST(ChanceBookings, ASubstitutionCostsEveryRatingOne)
{
    quindaro::Career career;
    career.record->fans = 10;
    career.record->coach = -3;
    career.record->nationalCoach = 0;
    career.record->press = 4;
    career.sheet->lineUp = quindaro::LineUpStatus::LinedUp;
    quindaro::SubstitutePlayer(career);
    EXPECT_EQ(career.record->fans, 9);
    EXPECT_EQ(career.record->coach, -4);
    EXPECT_EQ(career.record->nationalCoach, -1);
    EXPECT_EQ(career.record->press, 3);
    EXPECT_EQ(career.sheet->lineUp, quindaro::LineUpStatus::Substituted);
}

}  // namespace
