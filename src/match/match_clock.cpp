// The match clock and the chance: the waits after a chance, its evaluation,
// the hand-over to the chance screen, and the resumption of play.

#include "chance/chance_screen.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "game/stored_words.h"
#include "match/match_screen.h"
#include "platform/text.h"

namespace quindaro {

using platform::floorInt;
using platform::numText;
using platform::roundHalfEven;
using platform::val;

double MatchScreen::Now() const { return g_.clock().monotonic(); }

void MatchScreen::Timer1_Timer()
{
    const double wait = g_.waitingTime();
    if (zeitgeht == clock_state::kChance) {
        clockMark = Now();
        zeitgeht = clock_state::kWaitChance;
    } else if (zeitgeht == clock_state::kWaitChance) {
        if (Now() > clockMark + wait) {
            zeitgeht = clock_state::kIdle;
            cok_Click();
        }
    } else if (zeitgeht == clock_state::kChanceClosed) {
        clockMark = Now();
        zeitgeht = clock_state::kWaitResume;
    } else if (zeitgeht == clock_state::kWaitResume) {
        if (Now() > clockMark + 1) {
            zeitgeht = clock_state::kIdle;
            weiter_Click();
        }
    } else if (autoResume == 1) {
        clockNow = Now();
        if (static_cast<double>(roundHalfEven(clockNow - clockMark)) >= wait) {
            cok.hide();
            toran.setCaption("");
            cf.setCaption("");
            weiter.hide();
            autoResume = 0.0;
            clockNow = 0.0;
            start_Click();
        }
    }
}

void MatchScreen::weiter_Click()
{
    toran.setCaption("");
    start_Click();
}

void MatchScreen::cok_Click()
{
    cok.hide();
    g_.career.match.nextMinute = static_cast<std::int16_t>(g_.career.match.nextMinute + 1);
    auto& chanceScreen = *g_.action;
    for (int i = 0; i <= 6; ++i) {
        chanceScreen.nT[i].setForeColor(colors::kMuted);
        chanceScreen.Label21[i].setForeColor(colors::kMuted);
    }

    bool scene = false;
    if (opponentChance != 1 && g_.career.sheet.lineUp == LineUpStatus::LinedUp) {
        auto& random = g_.random();
        random.randomize();
        scene = floorInt(random.next() + 0.6) == 1;
    }
    if (!scene) {
        QuickResolution();
        return;
    }

    g_.career.match.chances = static_cast<std::int16_t>(g_.career.match.chances + 1);
    chanceScreen.Label1[1].setCaption(numText(g_.career.match.chances));
    hide();
    HandOverChance();
}

void MatchScreen::QuickResolution()
{
    auto& random = g_.random();
    random.randomize();
    if (floorInt(random.next() + 0.3) == 1) {
        toran.setCaption("¡Gol!");
        if (opponentChance == 1) {
            ++g_.career.sheet.opponentGoals;
            ShowSheet();
        } else {
            ++g_.career.sheet.ownGoals;
            ShowSheet();
            RequestSound(g_, 2);
        }
    } else {
        toran.setCaption(kNoGoal);
    }
    clockMark = Now();
    autoResume = 1.0;
}

// The player's chance goes to the chance screen with a drawn situation;
// its "Continuar" sets zeitgeht to 3 and shows this screen again.
void MatchScreen::HandOverChance()
{
    auto& random = g_.random();
    random.randomize();
    g_.action->EnterSituation(static_cast<int>(roundHalfEven(random.next() * 22)));
}

bool MatchScreen::ChanceScreenUp() { return g_.action.object().isVisible(); }

}  // namespace quindaro
