// The two entries of a chance: the situation drawn by the match engine's
// chance evaluation, and the penalty after a dive.

#include <cstdint>
#include <string>

#include "chance/chance_bookings.h"
#include "chance/chance_screen.h"
#include "chance/chance_tables.h"
#include "chance/goal_zones.h"
#include "game/game.h"
#include "platform/text.h"
#include "state/match.h"
#include "state/player.h"

namespace quindaro {

using platform::numText;
using namespace chance_tables;

namespace {

}  // namespace

void ChanceScreen::EnterSituation(int r)
{
    if (r < 0 || r > 22) throw platform::GameError("Situación de gol no válida: " + std::to_string(r));
    EnableZones(true);
    const Situation& s = kSituations[r];
    situationTitle.setCaption(s.title);
    situationCode = static_cast<std::int16_t>(s.code);
    situationText.setCaption(s.text);
    if (s.redSkill >= 0) HighlightSkill(SkillAt(s.redSkill));

    auto offerPair = [this](platform::ControlArray<platform::CommandButton>& pair) {
        pair[0].show();
        pair[1].show();
        EnableZones(false);
    };
    switch (s.offer) {
    case Offer::ShotKinds:
        chipShot = true;
        ShowShotKinds(true);
        ChooseDefaultShotKind();
        break;
    case Offer::FoolTheKeeper: Check1.show(); break;
    case Offer::NoTick: Check1.hide(); break;
    case Offer::Dive: Check2.show(); break;
    case Offer::Solo: offerPair(soloPair); break;
    case Offer::Counter: offerPair(counterPair); break;
    case Offer::HighBall: offerPair(highBallPair); break;
    case Offer::Wing: offerPair(wingPair); break;
    case Offer::Offside: offerPair(offsidePair); break;
    case Offer::QuickFreeKick: offerPair(quickFreeKickPair); break;
    case Offer::None: break;
    }
    if (s.code == situation::kThrowInHeader) EnableZones(true);
    ShowScene(s.code == situation::kFreeKick    ? Scene::Wall
              : s.code == situation::kHighBall ? Scene::BicycleKick
              : s.code == situation::kWing     ? Scene::Wing
                                               : Scene::None);
    for (int i : {2, 3, 1, 0, 4, 5}) skillValues[i].setForeColor(Label21[i].foreColor());
    OpenPlayerChance(g_.career);
    entryPending_ = true;
    show();
}

// The penalty won by diving. The skill colours of the last chance stay
// (the match engine has not greyed them), and the match screen stays
// visible beneath.
void ChanceScreen::EnterDivePenalty()
{
    situationTitle.setCaption(kDivePenaltyTitle);
    situationCode = situation::kPenalty;
    situationText.setCaption(kPenaltyText);
    Check1.show();
    CountDivePenalty(g_.career);
    Label1[1].setCaption(numText(g_.career.match->chances));
    HighlightSkill(Skill::SetPieces);
    EnableZones(true);
    ShowScene(Scene::None);
    for (int i : {3, 1, 0, 4, 5}) skillValues[i].setForeColor(Label21[i].foreColor());
    OpenPlayerChance(g_.career);
    entryPending_ = true;
    show();
}

}  // namespace quindaro
