// Through on the wing or past the offside trap: pass to a team-mate or run
// on alone. Both choices are decided at once; the wing and the offside trap
// differ only in the constants of their tables.

#include "chance/chance_bookings.h"
#include "chance/chance_engine.h"
#include "chance/chance_tables.h"
#include "game/rules.h"
#include "game/sound_cue.h"
#include "platform/text.h"
#include "state/skill.h"

namespace quindaro {

using platform::fix;
using platform::roundHalfEven;
using namespace chance_tables;

void ChanceEngine::WingChoice(int index)
{
    HideAnswers(Answers::Wing);
    if (index == 0) {
        StartDash(kBreakaway);
        auto& random = r_.random;
        // The generator is reseeded here rather than drawn through Draw, and both numbers come
        // from the new sequence.
        random.randomize();
        const double r1 = random.next();
        const double r2 = random.next();
        // The speed part is truncated before the second factor, which is 0 for r2 at most 0.2. For
        // example, speed 40 with r1 = 0.6 gives 80, times 1 is 80, reaching 72; with r2 = 0.1 the
        // score is 0 and the player is caught.
        const long long score = fix(static_cast<double>(SkillValue(Skill::Speed)) * static_cast<double>(roundHalfEven(r1 + 1.0))) *
                                roundHalfEven(r2 + 0.3);
        FinishDash(kBreakaway, score);
    } else if (index == 1) {
        PassChoice(kCross);
    }
}

void ChanceEngine::OffsideChoice(int index)
{
    HideAnswers(Answers::Offside);
    // The offside pair has its answers the other way round from the wing: here index 0 is the pass
    // and index 1 the run.
    if (index == 0) {
        PassChoice(kChipPass);
    } else if (index == 1) {
        StartDash(kDribble);
        auto& random = r_.random;
        random.randomize();
        const double r1 = random.next();
        const double r2 = random.next();
        const double r3 = random.next();
        const double m1 = static_cast<double>(roundHalfEven(r1 + 1.0));
        const double m2 = static_cast<double>(roundHalfEven(r2 + 1.0));
        // z is 0 for r3 up to 0.3, which drops the cleverness part entirely.
        const double z = static_cast<double>(roundHalfEven(r3 + 0.2));
        const double clever = static_cast<double>(fix(static_cast<double>(SkillValue(Skill::Cleverness)) * m2));
        // For example, cleverness 30 and speed 50 with m1 = m2 = 2 and z = 1 give 60 + 100 = 160,
        // which reaches 120.
        const long long score = fix(clever * z + static_cast<double>(SkillValue(Skill::Speed)) * m1);
        FinishDash(kDribble, score);
    }
}

void ChanceEngine::PassChoice(const PassTable& pass)
{
    // m is 1 to 3 as the draw grows; the cross needs more than 70 on shot power, so 30 × 3 = 90
    // gets through while 30 × 2 = 60 does not.
    const long long m = roundHalfEven(2.0 * Draw() + 1.0);
    const long long score = fix(static_cast<double>(SkillValue(SkillAt(pass.skill))) * static_cast<double>(m));
    // A failed pass returns before ReturnChance, so the chance is not given away.
    if (score <= pass.needs) {
        Set(ChanceText::SecondResult, pass.tooFar);
        if (pass.fansAngry) {
            Show(ChancePicture::KeeperAtRest, false);
            Show(ChancePicture::KeeperHolds, true);
        }
        Set(ChanceText::Verdict, pass.tooFarVerdict);
        if (pass.fansAngry) RateChance(r_.career, {.fans = -1});
        else AngerCoach(r_.career);
        return;
    }
    Set(ChanceText::SecondResult, pass.good);
    // The team-mate scores once 1.4r is above one half, that is, r above about 0.36.
    if (roundHalfEven(1.4 * Draw()) >= 1) {
        Set(ChanceText::Verdict, pass.teammateScores);
        BookTeammateGoal(pass.outcome);
    } else {
        Set(ChanceText::Verdict, pass.teammateMisses);
    }
    // ReturnChance runs only after a good pass, whether or not the team-mate scores.
    ReturnChance();
}

void ChanceEngine::StartDash(const DashTable& dash)
{
    Set(ChanceText::Title, dash.title);
    Set(ChanceText::Text, dash.text);
    ClearResults();
}

void ChanceEngine::FinishDash(const DashTable& dash, long long score)
{
    // The comparison is strict, so a score exactly equal to needs gets past the defender.
    if (score < dash.needs) {
        Set(ChanceText::SecondResult, dash.caught);
        Set(ChanceText::Verdict, dash.caughtVerdict);
        // The dribble costs 2 speed, and only when speed is at least 15; the breakaway instead
        // angers the coach.
        if (dash.losesSpeed) LowerSkill(Skill::Speed, SkillFloor::AtLeast15, 2);
        else AngerCoach(r_.career);
        return;
    }
    Set(ChanceText::SecondResult, dash.past);
    // The keeper's draw is judged in single precision.
    if (static_cast<float>(Draw()) <= 0.6F) {
        Set(ChanceText::Verdict, dash.keeperSaves);
        if (dash.keeperAtZone0) {
            ShowZonePicture(0);
        } else {
            Show(ChancePicture::KeeperAtRest, false);
            Show(ChancePicture::KeeperHolds, true);
        }
        return;
    }
    Set(ChanceText::Verdict, dash.goal);
    BookPlayerGoal();
    RaiseSkill(Skill::Speed, 2, 90);
}

// Unlike BookPlayerGoal, this books no goal for the player and does not redraw the chance itself;
// Answer redraws afterwards.
void ChanceEngine::BookTeammateGoal(const std::string& outcome)
{
    CountTeammateGoal(r_.career);
    SetOutcome(outcome);
    Show(ChancePicture::KeeperAtRest, false);
    Show(ChancePicture::Goal, true);
    r_.port.play(SoundCue::CrowdCheer);
}

void ChanceEngine::ReturnChance()
{
    // The chance count line is refreshed right after the chance is given away, so it matches the
    // new count.
    GiveChanceAway(r_.career);
    view_.ShowChanceCount();
}

}  // namespace quindaro
