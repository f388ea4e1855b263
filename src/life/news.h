#pragma once
// The week's news (Career::news) as the rules write them; the news page
// shows them.

#include <string>

#include "state/news.h"

namespace quindaro {

struct Rules;

// The news as they stand. The set-up starts a career's news with the
// signing of its player.
NewsState& News(Rules& r);
// The news before a career is set up: the page's own titles.
NewsState NewsBeforeTheSetUp();
// The signing of a career's player, as its news start.
void WriteSigningNews(Rules& r);
// A new season's news: its headline, and the player awaiting it. The news
// page shows them.
void WriteSeasonStartNews(Rules& r);
// The headline the news page shows: the one told beside the saved line
// while it stands, else the saved line.
const std::string& ShownHeadline(const NewsState& news);
// The week's news start afresh: no lead under the headline, a quiet
// private week, no finance or sport news; the headline stays.
void ClearWeekNews(Rules& r);

}  // namespace quindaro
