// The league's scorer list after a league week: the computer scorers score
// by chance, the player's entry is his league tally, and the list is ranked
// highest first.

#include <array>
#include <string>
#include <utility>

#include "career/list_rows.h"
#include "game/rules.h"
#include "platform/text.h"
#include "state/counted.h"
#include "state/counter_column.h"
#include "state/record.h"
#include "week/weekly_cycle.h"

namespace quindaro {

using platform::roundHalfEven;

namespace {

constexpr int kScorers = CareerRecordState::kScorers;  // twelve computer scorers, then the player
constexpr int kPlayerEntry = kScorers - 1;

}  // namespace

void UpdateLeagueScorers(Rules& r)
{
    auto& record = *r.career.record;
    std::array<int, kScorers> goals{};
    std::array<std::string, kScorers> names{};
    for (int i = 0; i < kPlayerEntry; ++i) {
        r.random.randomize();
        const double draw = r.random.next();
        goals[i] = RowOrEmpty(record.scorerGoals, i);
        if (draw <= 0.6) {
            r.random.randomize();
            CountOn(goals[i], roundHalfEven(2.1 * r.random.next()));
        }
        names[i] = RowOrEmpty(record.scorerNames, i);
    }
    names[kPlayerEntry] = RowOrEmpty(record.scorerNames, kPlayerEntry);
    goals[kPlayerEntry] = record.goals[kLeagueColumn];

    for (int i = 0; i < kScorers; ++i) WriteRow(record.scorerGoals, i, goals[i]);

    // Equal neighbours change places too: that, and the thirteen passes,
    // decide the order of equal totals from the load order alone.
    for (int pass = 0; pass < kScorers; ++pass) {
        for (int i = 1; i < kScorers; ++i) {
            if (goals[i] >= goals[i - 1]) {
                std::swap(goals[i], goals[i - 1]);
                std::swap(names[i], names[i - 1]);
            }
        }
    }
    for (int i = 0; i < kScorers; ++i) {
        WriteRow(record.rankedGoals, i, goals[i]);
        WriteRow(record.rankedNames, i, names[i]);
    }
}

}  // namespace quindaro
