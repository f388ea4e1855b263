// What the match screen's chance panel says, read from the match's state:
// the side of the chance, the box before the first chance and after the
// final whistle, or nothing. The screen that shows it: match_screen_test.

#include <gtest/gtest.h>

#include <string>

#include "game/career.h"
#include "game/fresh_career.h"
#include "match/chance_panel.h"
#include "match/match_engine.h"
#include "state/match.h"
#include "state/match_sheet.h"

namespace {

using quindaro::ChancePanel;
using Side = quindaro::MatchState::ChanceSide;

// The week's match as the panel reads it, Rapid against Sturm unless the
// case says otherwise; its minute count a running second half.
struct Moment {
    const char* opponent = "Sturm";
    Side side = Side::None;
    const char* outcome = "";
    int twips = 60 * quindaro::bar::kTwipsPerMinute;
    bool nextWeekOffered = false;
    bool chanceCame = false;
};

quindaro::Career CareerAt(const Moment& m)
{
    quindaro::Career c = quindaro::FreshCareer();
    c.sheet->ownSide = "Rapid";
    c.sheet->opponent = m.opponent;
    c.match->chanceSide = m.side;
    c.match->chanceOutcome = m.outcome;
    c.match->minuteTwips = m.twips;
    c.match->nextWeekOffered = m.nextWeekOffered;
    c.match->chanceCame = m.chanceCame;
    return c;
}

TEST(ChancePanel, WhatThePanelSaysAsTheMatchStands)
{
    constexpr int kFresh = quindaro::bar::kFreshMatch;
    constexpr int kFullTime = quindaro::bar::kFullTime;
    const struct {
        const char* what;
        Moment moment;
        ChancePanel panel;
        std::string side;
    } cases[] = {
        {"before the kick-off", {.twips = kFresh, .nextWeekOffered = true}, ChancePanel::NoChanceYet, ""},
        {"in play, no chance yet", {}, ChancePanel::NoChanceYet, ""},
        {"the player's chance", {.side = Side::Own, .chanceCame = true}, ChancePanel::Side, "Rapid"},
        {"the opponent's chance", {.side = Side::Opponent, .chanceCame = true}, ChancePanel::Side, "Sturm"},
        {"a chance's outcome standing", {.outcome = "¡Gol!", .chanceCame = true}, ChancePanel::Nothing, ""},
        {"chances come, the match on", {.chanceCame = true}, ChancePanel::Nothing, ""},
        {"a chance come at a fresh count", {.twips = kFresh, .chanceCame = true}, ChancePanel::NoChanceYet, ""},
        {"over after chances", {.twips = kFullTime, .nextWeekOffered = true, .chanceCame = true},
         ChancePanel::FinalWhistle, ""},
        {"over without a chance", {.twips = kFullTime, .nextWeekOffered = true}, ChancePanel::FinalWhistle, ""},
        {"over, the last outcome standing",
         {.outcome = "Sin gol", .twips = kFullTime, .nextWeekOffered = true, .chanceCame = true},
         ChancePanel::Nothing, ""},
        {"a week without a match", {.opponent = "-", .twips = kFresh, .nextWeekOffered = true}, ChancePanel::Nothing,
         ""},
        {"a sheet without the rival's name", {.opponent = ""}, ChancePanel::Nothing, ""},
        {"the chance of a rival without a name", {.opponent = "", .side = Side::Opponent, .chanceCame = true},
         ChancePanel::Nothing, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const quindaro::Career career = CareerAt(c.moment);
        EXPECT_EQ(quindaro::ChancePanelOf(career), c.panel);
        EXPECT_EQ(quindaro::ChanceSideName(career), c.side);
    }
}

}  // namespace
