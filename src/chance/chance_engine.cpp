// The chance engine's own steps: the pictures and answers it keeps, the
// tick boxes and the shot kind, and "Continuar" with the substitution.

#include "chance/chance_engine.h"

#include <string>
#include <utility>

#include "chance/chance_bookings.h"
#include "chance/goal_zones.h"
#include "game/rules.h"
#include "platform/text.h"
#include "state/match.h"
#include "state/match_week.h"
#include "state/skill.h"
#include "state/profile.h"
#include "state/record.h"

namespace quindaro {

ChanceEngine::ChanceEngine(Rules& r, ChanceView& view) : r_(r), view_(view), s_(*r.career.chance) {}

void ChanceEngine::Show(ChancePicture p, bool shown) { s_.pictures[static_cast<std::size_t>(p)] = shown; }

void ChanceEngine::HideAnswers(Answers pair) { s_.answers[static_cast<std::size_t>(pair)] = {false, false}; }
void ChanceEngine::ShowAnswers(Answers pair) { s_.answers[static_cast<std::size_t>(pair)] = {true, true}; }
void ChanceEngine::HideAllAnswers() { s_.answers = {}; }

void ChanceEngine::OfferAnswers(Answers pair)
{
    ShowAnswers(pair);
    s_.zonesOpen = false;
}

void ChanceEngine::ClearResults()
{
    Set(ChanceText::FirstResult, "");
    Set(ChanceText::SecondResult, "");
    Set(ChanceText::Verdict, "");
}

void ChanceEngine::Set(ChanceText t, std::string text)
{
    s_.texts[static_cast<std::size_t>(t)] = std::move(text);
    view_.ShowText(t);
}

// The keeper catching the ball at the zone's group; other values show no
// picture.
void ChanceEngine::ShowZonePicture(int zone)
{
    using enum ChancePicture;
    for (ChancePicture p : {KeeperTopRight, KeeperLowRight, KeeperTopLeft, KeeperLowLeft, KeeperMidRight,
                            KeeperFeetLeft, KeeperFeetRight, KeeperUpLeft, KeeperUpRight, KeeperAtRest}) {
        Show(p, false);
    }
    constexpr ChancePicture byZone[goal::kZones] = {KeeperTopLeft,  KeeperTopLeft,   KeeperLowLeft,
                                                    KeeperUpLeft,   KeeperUpLeft,    KeeperFeetLeft,
                                                    KeeperUpRight,  KeeperUpRight,   KeeperFeetRight,
                                                    KeeperTopRight, KeeperMidRight,  KeeperLowRight};
    if (zone >= 0 && zone < goal::kZones) Show(byZone[zone], true);
}

void ChanceEngine::HideOutcomePictures()
{
    s_.pictures = {};
    Show(ChancePicture::KeeperAtRest, true);
}

// The shot kind of code 0: the chip counts on cleverness, the normal shot
// on shot power.
void ChanceEngine::ChooseShotKind(bool chip)
{
    s_.chipShot = chip;
    view_.MarkSkill(chip ? Skill::Cleverness : Skill::ShotPower, SkillMark::Counts);
    view_.MarkSkill(chip ? Skill::ShotPower : Skill::Cleverness, SkillMark::Plain);
}

void ChanceEngine::TickFoolTheKeeper(bool ticked)
{
    s_.foolTicked = ticked;
    s_.trickChosen = ticked ? 1 : 0;
}

void ChanceEngine::TickDive(bool ticked)
{
    s_.diveTicked = ticked;
    s_.trickChosen = ticked ? 1 : 0;
}

void ChanceEngine::BeginChance()
{
    s_.trickChosen = 0;
    s_.texts = {};
    HideAllAnswers();
    s_.foolShown = s_.foolTicked = false;
    s_.diveShown = s_.diveTicked = false;
    s_.shotKindsShown = false;
    s_.zonesOpen = true;
    s_.continueEnabled = true;
    s_.scene = ChanceScene::None;
    HideOutcomePictures();
    s_.power = 0;
}

void ChanceEngine::SetOutcome(std::string outcome)
{
    r_.career.match->chanceOutcome = std::move(outcome);
    view_.MatchChanged();
}

// "Continuar": the chance is cleared, the player may be substituted, and
// the match goes on.
void ChanceEngine::Continue()
{
    HideOutcomePictures();
    s_.trickChosen = 0;
    s_.diveTicked = s_.foolTicked = false;
    s_.diveShown = s_.foolShown = false;
    s_.shotKindsShown = false;
    s_.chipShot = false;
    HideAllAnswers();
    s_.scene = ChanceScene::None;
    view_.ShowChance();

    if (SubstitutionDue()) Substitute();

    s_.power = 0;
    view_.ShowPower();
    ClearResults();
    view_.ShowChance();
    // The match clock plays on once the match is back in front.
    r_.career.match->clock = MatchState::Clock::ChanceClosed;
    view_.ChanceOver();
}

// Tired or done: after the sixth chance, after five goals, or after a third
// chance without a goal, four times in five.
bool ChanceEngine::SubstitutionDue()
{
    auto& random = r_.random;
    random.randomize();
    const bool draw = platform::roundHalfEven(random.next() + 0.3) >= 1;
    const int n = r_.career.match->chances;
    const int goals = r_.career.week->playerGoals;
    return draw && (n >= 6 || goals >= 5 || (goals < 1 && n >= 3));
}

void ChanceEngine::Substitute()
{
    const int fans = r_.career.record->fans;
    std::string reaction = fans >= 3                          ? "¡La afición te despide con una gran ovación!"
                           : r_.career.week->playerGoals >= 1 ? "La afición te aplaude con cariño."
                                                              : "La afición te pita.";
    if (fans >= 10) {
        // The crowd sings his surname.
        const std::string& full = r_.career.profile->name;
        const auto space = full.find_last_of(' ');
        const std::string name = space == std::string::npos ? full : full.substr(space + 1);
        reaction = "La afición corea tu nombre: «¡" + name + "! ¡" + name + "! ¡" + name + "! ¡" + name +
                   "!». Te despide como a un dios del fútbol.";
    }
    view_.TellSubstitution("Te sustituyen. " + reaction);
    SubstitutePlayer(r_.career);
    view_.MatchChanged();
}

}  // namespace quindaro
