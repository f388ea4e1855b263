// The two entries of a chance: the situation drawn by the match engine's
// chance evaluation, and the penalty after a dive.

#include <cstdint>
#include <string>

#include "chance/chance_bookings.h"
#include "chance/chance_engine.h"
#include "chance/chance_tables.h"
#include "game/rules.h"
#include "platform/error.h"
#include "platform/text.h"
#include "state/skill.h"

namespace quindaro {

using namespace chance_tables;

namespace {
// Maps the six answer offers to their button pairs. Any other offer falls through to
// QuickFreeKick, but EnterSituation calls this only for those six.
Answers PairOf(Offer offer)
{
    switch (offer) {
    case Offer::Solo: return Answers::Solo;
    case Offer::Counter: return Answers::Counter;
    case Offer::HighBall: return Answers::HighBall;
    case Offer::Wing: return Answers::Wing;
    case Offer::Offside: return Answers::Offside;
    default: break;
    }
    return Answers::QuickFreeKick;
}
}  // namespace

void ChanceEngine::EnterSituation(int r)
{
    // r indexes kSituations, and it is checked before BeginChance, so an index outside 0..22
    // throws before any chance state changes.
    if (r < 0 || r > 22) throw platform::GameError("Situación de gol no válida: " + std::to_string(r));
    BeginChance();
    s_.zonesOpen = true;
    const Situation& sit = kSituations[r];
    Set(ChanceText::Title, sit.title);
    s_.code = static_cast<std::int16_t>(sit.code);
    Set(ChanceText::Text, sit.text);
    // A negative redSkill marks no skill.
    if (sit.redSkill >= 0) view_.MarkSkill(SkillAt(sit.redSkill), SkillMark::Counts);

    switch (sit.offer) {
    // The chip is preselected: chipShot is set and ChooseShotKind(true) runs, so a release without
    // a further choice resolves as the chipped goal-kick row.
    case Offer::ShotKinds:
        s_.chipShot = true;
        s_.shotKindsShown = true;
        view_.ShowChance();
        view_.ChooseChip();
        ChooseShotKind(true);
        break;
    case Offer::FoolTheKeeper: s_.foolShown = true; break;
    case Offer::NoTick: s_.foolShown = false; break;
    case Offer::Dive: s_.diveShown = true; break;
    case Offer::Solo:
    case Offer::Counter:
    case Offer::HighBall:
    case Offer::Wing:
    case Offer::Offside:
    case Offer::QuickFreeKick: OfferAnswers(PairOf(sit.offer)); break;
    case Offer::None: break;
    }
    if (sit.code == situation::kThrowInHeader) s_.zonesOpen = true;
    // Only the free kick, the high ball and the wing have a scene of their own; every other code
    // clears it.
    s_.scene = sit.code == situation::kFreeKick    ? ChanceScene::Wall
               : sit.code == situation::kHighBall ? ChanceScene::BicycleKick
               : sit.code == situation::kWing     ? ChanceScene::Wing
                                                   : ChanceScene::None;
    view_.ShowChance();
    OpenPlayerChance(r_.career);
    SetOutcome(kNoGoal);
    view_.OpenChance(false);
}

// The penalty won by diving. The skill marks of the last chance stay (the
// match engine has not greyed them).
void ChanceEngine::EnterDivePenalty()
{
    // Follows EnterSituation's order, but without an index check or offers. It also counts the
    // dive penalty, refreshes the chance count and passes true to OpenChance.
    BeginChance();
    Set(ChanceText::Title, kDivePenaltyTitle);
    s_.code = situation::kPenalty;
    Set(ChanceText::Text, kPenaltyText);
    s_.foolShown = true;
    CountDivePenalty(r_.career);
    view_.ShowChanceCount();
    view_.MarkSkill(Skill::SetPieces, SkillMark::Counts);
    s_.zonesOpen = true;
    s_.scene = ChanceScene::None;
    view_.ShowChance();
    OpenPlayerChance(r_.career);
    SetOutcome(kNoGoal);
    view_.OpenChance(true);
}

}  // namespace quindaro
