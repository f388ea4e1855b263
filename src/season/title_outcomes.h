#pragma once
// The other leagues' season, drawn each time the title page comes up.

namespace quindaro {

struct Rules;

// The other leagues' season end, drawn into the career's titles: each
// country's champion and cup winner rows, and three relegated and three
// promoted rows (SeasonTitlesState::kNoClub where its league has none).
void DrawOtherLeaguesSeason(Rules& r);
// The title page that comes up draws it anew: BringUpTitlePage
// (season/title_screen.h).

}  // namespace quindaro
