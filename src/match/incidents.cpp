// The incidents of a minute: one roll decides whether something happens to
// the player on the pitch (injury, hard foul, diving, praise, a lost ball, a
// card). Each incident is told through the match's view (the match screen's
// message box); its effects follow once the player has closed it.

#include <algorithm>
#include <cstdint>
#include <string>

#include "chance/chance_engine.h"
#include "game/rules.h"
#include "game/sound_cue.h"
#include "match/incident_texts.h"
#include "match/match_engine.h"
#include "platform/text.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/skill.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/training.h"
#include "state/week_cycle.h"
#include "training/skills.h"
#include "training/training.h"

namespace quindaro {

using platform::floorInt;
using platform::numText;
using platform::roundHalfEven;
using platform::val;
using namespace incident;

namespace {

// What a roll value needs besides a player on the pitch.
enum class Need { Nothing, DiveOption, LeagueMatch };
enum class Incident { Injury, HardFoul, RedCardForDiving, DivePenalty, Popularity, Card };

struct RollRow {
    int first, last;  // the roll values of the row
    Need need;
    Incident incident;
};

// In the order the roll tests them; only the first row with the value counts.
constexpr RollRow kRollRows[] = {
    {3000, 3000, Need::Nothing, Incident::Injury},
    {10, 13, Need::Nothing, Incident::HardFoul},
    {2994, 2994, Need::Nothing, Incident::RedCardForDiving},
    {2894, 2894, Need::DiveOption, Incident::RedCardForDiving},
    {2694, 2694, Need::DiveOption, Incident::RedCardForDiving},
    {2594, 2594, Need::DiveOption, Incident::DivePenalty},
    {2494, 2494, Need::DiveOption, Incident::DivePenalty},
    {2988, 2993, Need::Nothing, Incident::Popularity},
    {0, 9, Need::LeagueMatch, Incident::Card},
    {2940, 2943, Need::LeagueMatch, Incident::Card},
};

}  // namespace

bool MatchEngine::RollIncident()
{
    auto& random = r_.random;
    random.randomize();
    const int x = static_cast<int>(roundHalfEven(random.next() * 3000));
    return RunIncident(x);
}

bool MatchEngine::RunIncident(int x)
{
    const RollRow* row = nullptr;
    for (const auto& r : kRollRows) {
        if (x >= r.first && x <= r.last) {
            row = &r;
            break;
        }
    }
    if (row == nullptr) return false;
    if (r_.career.cycle->weeksOut >= 1 || r_.career.sheet->lineUp != LineUpStatus::LinedUp) return false;
    if (row->need == Need::LeagueMatch && r_.career.week->kind != MatchKind::League) return false;
    if (row->need == Need::DiveOption && Training(r_.career).dive != TrainingState::Dive::Yes) return false;

    switch (row->incident) {
    case Incident::Injury: Injury(); break;
    case Incident::HardFoul:
        r_.port.play(SoundCue::HardFoul);
        view_.TellIncident(kHardFoul.text, kHardFoul.title, kSetback);
        break;
    case Incident::RedCardForDiving: RedCardForDiving(x); break;
    case Incident::DivePenalty: DivePenalty(); return true;
    case Incident::Popularity: PopularityEvent(x); break;
    case Incident::Card: Card(x); break;
    }
    return false;
}

// Injured: out for the rest of the match and for some weeks, the stronger
// the longer; no training this week.
void MatchEngine::Injury()
{
    r_.port.play(SoundCue::Injury);
    view_.TellIncident(kInjured.text, kInjured.title, kSetback);
    r_.career.sheet->lineUp = LineUpStatus::NewlyInjured;
    view_.MatchChanged();
    auto& life = *r_.career.life;
    life.health = Health::Injured;
    // At least the next week, as the countdown keeps him out.
    r_.career.cycle->weeksOut = platform::clampTo<std::int16_t>(
        std::max(1LL, roundHalfEven(static_cast<double>(SkillOf(r_.career, Skill::Total)) / 100)));
    life.weeksOut = r_.career.cycle->weeksOut;
    CloseTraining(r_.career);
    view_.TrainingClosed();
}

// Sent off for diving; in a league match suspended for the next one too.
void MatchEngine::RedCardForDiving(int x)
{
    r_.port.play(SoundCue::LongWhistle);
    if (x == 2994) {
        view_.TellIncident(kFouledButSentOff.text, kFouledButSentOff.title, kRedCardProtests);
    } else {
        view_.TellIncident(kDiveSentOff.text, kDiveSentOff.title, kRedCardLooksDown);
    }
    r_.career.sheet->lineUp = LineUpStatus::NewlySuspended;
    view_.MatchChanged();
    if (r_.career.week->kind != MatchKind::League) return;
    auto& life = *r_.career.life;
    life.health = Health::Suspended;
    r_.career.cycle->weeksOut = 1;
    life.weeksOut = 1;
}

// A penalty won by diving: the player takes it on the chance screen; the
// match waits for it.
void MatchEngine::DivePenalty()
{
    r_.port.play(SoundCue::LongWhistle);
    view_.TellIncident(kDivePenalty.text, kDivePenalty.title, kInformation);
    ChanceFor(true);
    view_.MatchChanged();
    ChanceEngine(r_, view_.Chance()).EnterDivePenalty();
}

// Praise from the fans or the coach, or a blunder that costs a goal.
void MatchEngine::PopularityEvent(int x)
{
    for (const auto& row : kPopularityRows) {
        if (row.x != x) continue;
        if (row.sound) r_.port.play(*row.sound);
        view_.TellIncident(row.text, row.title, row.picture);
        auto& record = *r_.career.record;
        record.coach += row.coach;
        record.fans += row.fans;
        if (row.opponentScores) {
            ++r_.career.sheet->opponentGoals;
            view_.MatchChanged();
        }
        return;
    }
}

// A yellow card in a league match; the second of the match is red.
void MatchEngine::Card(int x)
{
    const bool protest = x <= 9;
    const char* title = protest ? kProtestTitle : kFoulTitle;
    auto& life = *r_.career.life;
    r_.port.play(SoundCue::LongWhistle);
    if (r_.career.match->yellowCards == 1) {
        r_.random.randomize();
        view_.TellIncident(kSecondYellow, title, x == 2941 ? kRedCardLooksDown : kRedCardProtests);
        r_.career.sheet->lineUp = LineUpStatus::NewlySuspended;
        view_.MatchChanged();
        life.health = Health::Suspended;
        r_.career.cycle->weeksOut = 1;
        life.weeksOut = r_.career.cycle->weeksOut;
        --life.yellowCards;
    } else {
        view_.TellIncident(protest ? kYellowForProtest : kYellowForFoul,
                    title, kYellowCard);
        ++life.yellowCards;
    }
    r_.career.match->yellowCards = static_cast<std::int16_t>(r_.career.match->yellowCards + 1);
}

}  // namespace quindaro
