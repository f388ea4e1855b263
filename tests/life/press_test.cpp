// What the player says to the press: each statement's outcome by the draw,
// the resignation back and forth, and television's invitation.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/stored_words.h"
#include "life/press.h"
#include "state/counter_column.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/record.h"
#include "support/rules_rig.h"

using testing_support::RulesRig;

namespace {

// The change a statement makes to each of the three ratings, which every case plants at 10 before
// the statement.
struct Ratings {
    int coach, fans, press;
};

// By the case comments, statement 1 adds 0.2 to the draw, statement 2 adds nothing, statement 3
// adds 0.2 and statement 4 subtracts 0.2. With round half to even, 0.5 falls to 0 and gives the
// first outcome, while 0.51 (statement 3 on 0.31) rounds to 1 and gives the second.
TEST(PressStatements, TheDrawAndEachStatementsLeaningPickTheOutcome)
{
    const auto reports = quindaro::PressStatementReports();
    // u + leaning, rounded half to even, below 1 gives the first outcome.
    const struct Case {
        int statement;
        double draw;
        int outcome;  // 0 the first, 1 the second
        Ratings change;
    } cases[] = {
        {1, 0.2, 0, {2, 1, 0}},    // 0.4
        {1, 0.4, 1, {-1, 0, 1}},   // 0.6
        {2, 0.5, 0, {-1, 0, 1}},   // 0.5 rounds to 0
        {2, 0.6, 1, {1, 0, -1}},
        {3, 0.3, 0, {0, -1, 1}},   // 0.5 rounds to 0
        {3, 0.31, 1, {0, 2, 1}},
        {4, 0.7, 0, {0, -2, -1}},  // 0.5 rounds to 0
        {4, 0.8, 1, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        const std::string what = "statement " + std::to_string(c.statement) + " on " + std::to_string(c.draw);
        RulesRig rig;
        rig.loadSetUp();
        auto& record = *rig.career.record;
        record.coach = 10;
        record.fans = 10;
        record.press = 10;
        rig.random.push({c.draw});
        quindaro::MakePressStatement(rig.rules(), c.statement);
        // The reports run two per statement in order, so statement 3's second outcome is at 2 * 2
        // + 1 = 5.
        EXPECT_EQ(rig.career.press->report, reports.at(static_cast<std::size_t>(2 * (c.statement - 1) + c.outcome))) << what;
        EXPECT_EQ(record.coach, 10 + c.change.coach) << what;
        EXPECT_EQ(record.fans, 10 + c.change.fans) << what;
        EXPECT_EQ(record.press, 10 + c.change.press) << what;
        // Of the six slots, a statement closes only its own slot, 1 to 4. Slot 0 belongs to the
        // resignation and slot 5 to television, as the other tests show.
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(rig.career.press->open[static_cast<std::size_t>(k)], k != c.statement) << what << ", statement " << k;
        }
    }
}

// The first announcement resigns: the standing drops to no national team and the national coach's
// rating halves from 10 to 5. The second, once slot 0 is open again, withdraws: resigned goes back
// to 0, the standing stays empty and the rating loses one more, 5 to 4. Both announcements close
// slot 0.
TEST(PressStatements, AResignationIsTakenBackAtTheNextHalf)
{
    RulesRig rig;
    rig.loadSetUp();
    rig.career.record->nationalCoach = 10;
    rig.career.nationalTeam->standing = "titular";
    quindaro::AnnounceResignation(rig.career);
    EXPECT_EQ(rig.career.nationalTeam->resigned, 1);
    EXPECT_EQ(rig.career.nationalTeam->standing, std::optional<std::string>(quindaro::words::kNoNationalTeam));
    EXPECT_EQ(rig.career.record->nationalCoach, 5);
    EXPECT_EQ(rig.career.press->report, quindaro::kResignationAcceptedReport);
    EXPECT_FALSE(rig.career.press->open[0]);

    // Without reopening slot 0, the second announcement would not stand for a new half.
    rig.career.press->open[0] = true;  // the next half
    quindaro::AnnounceResignation(rig.career);
    EXPECT_EQ(rig.career.nationalTeam->resigned, 0);
    // Taken back, he waits for the coach's next judgement.
    EXPECT_EQ(rig.career.nationalTeam->standing, std::optional<std::string>(quindaro::words::kNoNationalTeam));
    EXPECT_EQ(rig.career.record->nationalCoach, 4);
    EXPECT_EQ(rig.career.press->report, quindaro::kResignationWithdrawnReport);
    EXPECT_FALSE(rig.career.press->open[0]);
}

// Press at 4 answers PressDislikesHim even with 20 goals, so the press test comes before the
// goals. With press at 5, 8 league goals are too few and 9 are enough.
TEST(PressStatements, TelevisionInvitesAPlayerThePressLikesWhoScores)
{
    using quindaro::TvInvitation;
    const struct Case {
        int press, leagueGoals;
        TvInvitation answer;
    } cases[] = {
        {4, 20, TvInvitation::PressDislikesHim},
        {4, 0, TvInvitation::PressDislikesHim},
        {5, 8, TvInvitation::TooFewGoals},
        {5, 9, TvInvitation::Invited},
        {20, 30, TvInvitation::Invited},
    };
    for (const Case& c : cases) {
        const std::string what = "press " + std::to_string(c.press) + ", goals " + std::to_string(c.leagueGoals);
        RulesRig rig;
        rig.loadSetUp();
        rig.career.record->press = c.press;
        // Only the league column is planted, so only league goals count toward the invitation.
        rig.career.record->goals[quindaro::kLeagueColumn] = c.leagueGoals;
        EXPECT_EQ(quindaro::AcceptTvInvitation(rig.career), c.answer) << what;
        // Only an invitation taken closes the door till the next half.
        EXPECT_EQ(rig.career.press->open[5], c.answer != TvInvitation::Invited) << what;
    }
}

}  // namespace
