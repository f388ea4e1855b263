// Through on the wing or past the offside trap: pass to a team-mate or run
// on alone. Both choices are decided at once; the wing and the offside trap
// differ only in the constants of their tables.

#include "chance/chance_bookings.h"
#include "chance/chance_screen.h"
#include "chance/chance_tables.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "match/match_view.h"
#include "platform/text.h"
#include "state/match.h"
#include "state/player.h"

namespace quindaro {

using platform::fix;
using platform::numText;
using platform::roundHalfEven;
using namespace chance_tables;

namespace {
constexpr int kTeammateGoalSound = 2;
}  // namespace


namespace {
}  // namespace

void ChanceScreen::wingPair_Click(int index)
{
    wingPair[0].hide();
    wingPair[1].hide();
    if (index == 0) {
        StartDash(kBreakaway);
        auto& random = g_.random();
        random.randomize();
        const double r1 = random.next();
        const double r2 = random.next();
        const long long score = fix(static_cast<double>(SkillValue(Skill::Speed)) * static_cast<double>(roundHalfEven(r1 + 1.0))) *
                                roundHalfEven(r2 + 0.3);
        FinishDash(kBreakaway, score);
    } else if (index == 1) {
        PassChoice(kCross);
    }
}

void ChanceScreen::offsidePair_Click(int index)
{
    offsidePair[0].hide();
    offsidePair[1].hide();
    if (index == 0) {
        PassChoice(kChipPass);
    } else if (index == 1) {
        StartDash(kDribble);
        auto& random = g_.random();
        random.randomize();
        const double r1 = random.next();
        const double r2 = random.next();
        const double r3 = random.next();
        const double m1 = static_cast<double>(roundHalfEven(r1 + 1.0));
        const double m2 = static_cast<double>(roundHalfEven(r2 + 1.0));
        const double z = static_cast<double>(roundHalfEven(r3 + 0.2));
        const double clever = static_cast<double>(fix(static_cast<double>(SkillValue(Skill::Cleverness)) * m2));
        const long long score = fix(clever * z + static_cast<double>(SkillValue(Skill::Speed)) * m1);
        FinishDash(kDribble, score);
    }
}

void ChanceScreen::PassChoice(const PassTable& pass)
{
    const long long m = roundHalfEven(2.0 * Draw() + 1.0);
    const long long score = fix(static_cast<double>(SkillValue(SkillAt(pass.skill))) * static_cast<double>(m));
    if (score <= pass.needs) {
        secondResult.setCaption(pass.tooFar);
        if (pass.fansAngry) {
            Image13.hide();
            Image22.show();
        }
        verdict.setCaption(pass.tooFarVerdict);
        if (pass.fansAngry) RateChance(g_.career, {.fans = -1});
        else AngerCoach(g_.career);
        return;
    }
    secondResult.setCaption(pass.good);
    if (roundHalfEven(1.4 * Draw()) >= 1) {
        verdict.setCaption(pass.teammateScores);
        BookTeammateGoal(pass.outcome);
    } else {
        verdict.setCaption(pass.teammateMisses);
    }
    ReturnChance();
}

void ChanceScreen::StartDash(const DashTable& dash)
{
    situationTitle.setCaption(dash.title);
    situationText.setCaption(dash.text);
    firstResult.setCaption("");
    secondResult.setCaption("");
    verdict.setCaption("");
}

void ChanceScreen::FinishDash(const DashTable& dash, long long score)
{
    if (score < dash.needs) {
        secondResult.setCaption(dash.caught);
        verdict.setCaption(dash.caughtVerdict);
        if (dash.losesSpeed) LowerSkill(Skill::Speed, Floor::AtLeast15, 2);
        else AngerCoach(g_.career);
        return;
    }
    secondResult.setCaption(dash.past);
    // The keeper's draw is judged in single precision.
    if (static_cast<float>(Draw()) <= 0.6F) {
        verdict.setCaption(dash.keeperSaves);
        if (dash.keeperAtZone0) {
            ShowZonePicture(0);
        } else {
            Image13.hide();
            Image22.show();
        }
        return;
    }
    verdict.setCaption(dash.goal);
    BookPlayerGoal();
    RaiseSkill(Skill::Speed, 2, 90);
}

void ChanceScreen::BookTeammateGoal(const std::string& outcome)
{
    CountTeammateGoal(g_.career);
    auto& match = MatchViewOf(g_);
    match.ShowChanceOutcome(outcome);
    Image13.hide();
    Image2.show();
    match.ShowSheet();
    RequestSound(g_, kTeammateGoalSound);
}

void ChanceScreen::ReturnChance()
{
    GiveChanceAway(g_.career);
    Label1[1].setCaption(numText(g_.career.match->chances));
}

}  // namespace quindaro
