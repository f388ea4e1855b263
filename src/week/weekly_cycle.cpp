// The weekly cycle behind the match screen's next-week button.

#include "game/game.h"
#include "match/match_screen.h"
#include "platform/text.h"

namespace quindaro {

void MatchScreen::Command1_Click()
{
    // The ratings go back into -20..20 at the start of every week.
    g_.Form4->ClampRatings();
    // Before anything else of the week: the match screen starts afresh.
    ClearForNewWeek();

    // A new week: the next press of "JUEGO" prepares it again.
    weekPrepared = false;
    g_.Form1->ResetWeek();
    if (ausf < 1) {
        g_.Form1->Command1.setEnabled(true);
        g_.Form5->verletzt[0].setCaption("sano");
    }
    // The evaluation of the week and the scheduling of the next match come
    // with the weekly cycle; until then every week is the next league
    // matchday, its match starting at 0 : 0.
    Spieltag = static_cast<std::int16_t>(Spieltag + 1);
    auto& next = *g_.Form3;
    next.Label1[7].setCaption(platform::numText(Spieltag));
    next.Label1[6].setCaption("Partido");
    tb.setCaption("0");
    ta.setCaption("0");
    g_.erg->show();
}

}  // namespace quindaro
