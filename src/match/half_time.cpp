// The breaks of normal time: half-time always stops at the screen between
// the periods; minute 70 stops there only when it has something to say about
// a benched player. Both may bring the player on.

#include <string>
#include <string_view>

#include "game/rules.h"
#include "match/half_time_texts.h"
#include "match/match_engine.h"
#include "platform/text.h"
#include "state/counted.h"
#include "state/counter_row.h"
#include "state/match.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/record.h"

namespace quindaro {

using platform::numText;
using platform::roundHalfEven;
using platform::val;
using namespace half_time;

namespace {

// The statuses with which minute 70 has nothing to decide.
constexpr LineUpStatus kNotOnTheBench[] = {
    LineUpStatus::InTheStand, LineUpStatus::Suspended,   LineUpStatus::NewlySuspended, LineUpStatus::NewlyInjured,
    LineUpStatus::Injured,    LineUpStatus::Substituted, LineUpStatus::Spectator,      LineUpStatus::LinedUp,
};

// The fans may demand a benched player from this rating on.
constexpr int kDemandingFans = 5;
}  // namespace

// Brings the benched player on: he is lined up from here, and the period's minute goes into
// cameOnAt for CameOnAt's words. A null message leaves the break's message to the caller. Each
// call counts one game in both record.games and record.careerGames, at the row for the match kind.
void MatchEngine::ComeOn(const char* message, int minute)
{
    r_.career.sheet->lineUp = LineUpStatus::LinedUp;
    r_.career.sheet->cameOnAt = minute;
    view_.MatchChanged();
    if (message != nullptr) {
        r_.career.match->breakMessage = message;
        view_.BreakChanged(false);
    }
    const auto row = static_cast<std::size_t>(CounterRow(r_.career.week->kind));
    auto& record = *r_.career.record;
    CountOn(record.games[row]);
    CountOn(record.careerGames[row]);
}

void MatchEngine::SpectatorsDemand(int minute)
{
    auto& random = r_.random;
    random.randomize();
    // The coach follows when the draw rounds to 1. The message is set after ComeOn, which gets no
    // message here, so it always tells of both the demand and the answer.
    const bool follows = roundHalfEven(random.next()) == 1;
    if (follows) ComeOn(nullptr, minute);
    r_.career.match->breakMessage = std::string(kFansDemand) + (follows ? kCoachFollows : kCoachIgnores);
    view_.BreakChanged(false);
}

void MatchEngine::HalfTimeStep()
{
    // Level or behind at half-time, the benched player always comes on. Ahead, he comes on only
    // when the draw times 100 rounds to 20 or less; for example, 0.18 gives 18 and he comes on.
    if (r_.career.sheet->goalDifference() <= 0) {
        if (r_.career.sheet->lineUp == LineUpStatus::OnTheBench) ComeOn(kComingOn, period::kFirstHalf);
    } else {
        auto& random = r_.random;
        random.randomize();
        const long long x = roundHalfEven(random.next() * 100);
        if (x <= 20 && r_.career.sheet->lineUp == LineUpStatus::OnTheBench) ComeOn(kComingOn, period::kFirstHalf);
    }
    // Tested after the draw: ComeOn has already set him lined up if he came on, so the fans demand
    // him only while he is still on the bench with the side ahead.
    if (r_.career.sheet->goalDifference() > 0 && r_.career.sheet->lineUp == LineUpStatus::OnTheBench && r_.career.record->fans >= kDemandingFans) {
        SpectatorsDemand(period::kFirstHalf);
    }
    ShowBreak(MatchSheetState::Break::HalfTime);
}

void MatchEngine::Minute70Step()
{
    // Set before any branch, so each path plays on to full time.
    r_.career.match->periodEnd = period::kFullTime;
    const LineUpStatus status = r_.career.sheet->lineUp;
    // Any status in the list means there is nobody on the bench to decide about, so play goes on
    // without a break.
    for (auto other : kNotOnTheBench) {
        if (status == other) {
            PlayMinutes();
            return;
        }
    }
    // Level or behind, he comes on at minute 70. Ahead by 3 or more with fans rated 5 or more, the
    // fans demand him. Ahead by 1 or 2, play goes on without a break; for example, 2:0 plays on.
    if (r_.career.sheet->goalDifference() <= 0) {
        ComeOn(kComingOn, period::kToMinute70);
        ShowBreak(MatchSheetState::Break::FinalPhase);
        return;
    }
    if (r_.career.sheet->goalDifference() > 2 && r_.career.record->fans >= kDemandingFans) {
        SpectatorsDemand(period::kToMinute70);
        ShowBreak(MatchSheetState::Break::FinalPhase);
        return;
    }
    PlayMinutes();
}

}  // namespace quindaro
