// What the week's match sheet says of the week: a match with a named rival,
// and a heading that names the round but for the league outside its
// season. The screen's heading: match_screen_test.

#include <gtest/gtest.h>

#include "game/career.h"
#include "game/fresh_career.h"
#include "match/sheet_reads.h"
#include "state/fixture.h"
#include "state/match_sheet.h"
#include "state/world.h"

namespace {

using quindaro::NextMatchKind;

// A league of eighteen (34 matchdays, the season ending on the 35th) or of
// ten (36, four rounds).
TEST(SheetReads, TheRoundIsNamedInAWeekWithAMatch)
{
    const struct {
        const char* what;
        const char* opponent;
        NextMatchKind competition;
        int round;
        int lastClubRow;
        bool rival, named;
    } cases[] = {
        {"a league matchday", "Celta", NextMatchKind::League, 12, 17, true, true},
        {"the league's last matchday", "Celta", NextMatchKind::League, 34, 17, true, true},
        {"the season's end", "Celta", NextMatchKind::League, 35, 17, true, false},
        {"a small league's last matchday", "Celta", NextMatchKind::League, 36, 9, true, true},
        {"a small league's end", "Celta", NextMatchKind::League, 37, 9, true, false},
        {"before the first matchday", "Celta", NextMatchKind::League, 0, 17, true, false},
        {"a cup tie", "Celta", NextMatchKind::Cup, 2, 17, true, true},
        {"a friendly before the season", "Celta", NextMatchKind::International, 0, 17, true, true},
        {"a European tie at the season's end", "Ajax", NextMatchKind::UefaCup, 40, 17, true, true},
        {"a week without a match", "-", NextMatchKind::League, 12, 17, false, false},
        {"a sheet without the rival's name", "", NextMatchKind::Cup, 2, 17, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        quindaro::Career career = quindaro::FreshCareer();
        career.sheet->opponent = c.opponent;
        career.sheet->competition = c.competition;
        career.sheet->round = c.round;
        career.world->lastClubRow = static_cast<std::int16_t>(c.lastClubRow);
        EXPECT_EQ(quindaro::SheetHasRival(*career.sheet), c.rival);
        EXPECT_EQ(quindaro::SheetRoundNamed(career), c.named);
    }
}

}  // namespace
