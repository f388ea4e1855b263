// The league's scorer list after a league week: the computer scorers score
// by chance, the player's entry is his league tally, and the list is ranked
// highest first.

#include <array>
#include <string>
#include <utility>

#include "career/career_record.h"
#include "career/list_rows.h"
#include "game/game.h"
#include "platform/text.h"
#include "week/weekly_cycle.h"

namespace quindaro {

using platform::numText;
using platform::roundHalfEven;
using platform::val;

namespace {

constexpr int kScorers = 13;  // twelve computer scorers, then the player
constexpr int kPlayerEntry = 12;

}  // namespace

void UpdateLeagueScorers(Game& g)
{
    auto& lists = g.Form4->List1;
    std::array<long long, kScorers> goals{};
    std::array<std::string, kScorers> names{};
    for (int i = 0; i < kPlayerEntry; ++i) {
        g.random().randomize();
        const double r = g.random().next();
        const double before = val(RowOrEmpty(lists[1], i));
        if (r > 0.6) {
            goals[i] = roundHalfEven(before);
        } else {
            g.random().randomize();
            const long long scored = roundHalfEven(2.1 * g.random().next());
            goals[i] = roundHalfEven(before + static_cast<double>(scored));
        }
        names[i] = RowOrEmpty(lists[0], i);
    }
    names[kPlayerEntry] = RowOrEmpty(lists[0], kPlayerEntry);
    goals[kPlayerEntry] = roundHalfEven(val(g.Form4->Tor[0].caption()));

    for (int i = 0; i < kScorers; ++i) WriteRow(lists[1], i, numText(goals[i]));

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
        WriteRow(lists[2], i, numText(goals[i]));
        WriteRow(lists[3], i, names[i]);
    }
}

}  // namespace quindaro
