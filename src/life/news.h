#pragma once
// The week's news (Career::news) as the rules write them; the news page
// shows them.

#include "state/news.h"

namespace quindaro {

class Game;

// The news as they stand. The set-up starts a career's news with the
// signing of its player.
NewsState& News(Game& g);
// The news before a career is set up: the page's own titles.
NewsState NewsBeforeTheSetUp();
// The signing of a career's player, as its news start.
void WriteSigningNews(Game& g);
// The news page shows the news.
void ShowNews(Game& g);
// A new season's news: its headline, and the player awaiting it; written
// alone, or shown on the news page too.
void WriteSeasonStartNews(Game& g);
void StartSeasonNews(Game& g);
// The week's news start afresh: no lead under the headline, a quiet
// private week, no finance or sport news; the headline stays.
void ClearWeekNews(Game& g);

}  // namespace quindaro
