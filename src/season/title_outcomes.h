#pragma once
// The other leagues' season, drawn each time the title page comes up.

namespace quindaro {

class Game;

// The other leagues' season end, drawn into the career's titles: each
// country's champion and cup winner rows, and three relegated and three
// promoted rows (SeasonTitlesState::kNoClub where its league has none).
void DrawOtherLeaguesSeason(Game& g);
// The title page comes to the front for the player: its titles shown and
// the other leagues' season drawn anew. Each way the page comes up in play
// ends with it: the season end without a tournament, a career's end, the
// tournament board's button once the tournament is over.
void BringUpTitlePage(Game& g);

}  // namespace quindaro
