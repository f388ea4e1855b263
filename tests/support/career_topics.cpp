/*
 * Checks that two careers match part by part. Each entry of a fixed table pairs a part's name with
 * a comparison of that one member in both careers, so a failure names the part that differs. A
 * final check then compares the careers as wholes.
 */
#include "support/career_topics.h"

#include <gtest/gtest.h>

#include "game/career.h"
#include "state/chance.h"
#include "state/counter_column.h"
#include "state/cups.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/money.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/player.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/score.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "state/setup_choice.h"
#include "state/tournaments.h"
#include "state/training.h"
#include "state/week_cycle.h"
#include "state/world.h"

namespace testing_support {

namespace {

using quindaro::Career;

// Topic is a pointer to a Career member, fixed at compile time. Each instantiation is a plain
// function of the same signature, so all of them fit one function pointer type.
template <auto Topic>
bool Same(const Career& a, const Career& b)
{
    return a.*Topic == b.*Topic;
}
// One row of the table: the name printed on a mismatch and the comparison for that member.
struct Topic {
    const char* name;
    bool (*same)(const Career&, const Career&);
};
// A member added to Career without a row here is still caught by the whole-career check, but
// without a name.
constexpr Topic kTopics[] = {
    {"player", &Same<&Career::player>},
    {"money", &Same<&Career::money>},
    {"depot", &Same<&Career::depot>},
    {"week", &Same<&Career::week>},
    {"cups", &Same<&Career::cups>},
    {"nationalTeam", &Same<&Career::nationalTeam>},
    {"record", &Same<&Career::record>},
    {"profile", &Same<&Career::profile>},
    {"match", &Same<&Career::match>},
    {"chance", &Same<&Career::chance>},
    {"cycle", &Same<&Career::cycle>},
    {"training", &Same<&Career::training>},
    {"runs", &Same<&Career::runs>},
    {"nextMatch", &Same<&Career::nextMatch>},
    {"life", &Same<&Career::life>},
    {"lifeCopy", &Same<&Career::lifeCopy>},
    {"nationalTournament", &Same<&Career::nationalTournament>},
    {"interCup", &Same<&Career::interCup>},
    {"score", &Same<&Career::score>},
    {"bestOf", &Same<&Career::bestOf>},
    {"sheet", &Same<&Career::sheet>},
    {"league", &Same<&Career::league>},
    {"pools", &Same<&Career::pools>},
    {"leagueTable", &Same<&Career::leagueTable>},
    {"titles", &Same<&Career::titles>},
    {"seasonBreak", &Same<&Career::seasonBreak>},
    {"news", &Same<&Career::news>},
    {"press", &Same<&Career::press>},
    {"world", &Same<&Career::world>},
};

}  // namespace

void ExpectSameCareer(const Career& a, const Career& b)
{
    // EXPECT_TRUE does not stop the test, so every differing part is reported in one run.
    for (const Topic& topic : kTopics) EXPECT_TRUE(topic.same(a, b)) << topic.name << " differs";
    EXPECT_TRUE(a == b);
}

}  // namespace testing_support
