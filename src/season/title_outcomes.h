#pragma once
// The other leagues' season, drawn each time the title page comes up.

namespace quindaro {

struct Rules;

// The other leagues' season end, drawn into the career's titles: each
// country's champion and cup winner rows, and three relegated and three
// promoted rows (SeasonTitlesState::kNoClub where its league has none).
void DrawOtherLeaguesSeason(Rules& r);
// Each way the title page comes up in play draws it anew: the season end
// without a tournament (CloseSeason), a career's end (ContinueAfterBreak),
// the tournament board's button once the tournament is over, and the quit
// question over the page answered «Seguir jugando»:
void StayOnTitlePage(Rules& r);

}  // namespace quindaro
