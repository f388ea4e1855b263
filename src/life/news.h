#pragma once
// The week's news (Career::news) as the rules write them; the news page
// shows them.

#include <span>
#include <string>

#include "state/news.h"

namespace quindaro {

struct Career;

// The news as they stand. The set-up starts a career's news with the
// signing of its player.
NewsState& News(Career& c);
// The news before a career is set up: the page's own titles.
NewsState NewsBeforeTheSetUp();
// The signing of a career's player, as its news start.
void WriteSigningNews(Career& c);
// A new season's news: its headline, and the player awaiting it. The news
// page shows them.
void WriteSeasonStartNews(Career& c);
// A saved line written with the line the page shows for it where that
// tells more (`shown` not empty and not the same); else none stands beside.
void WriteToldLine(std::string& saved, NewsState::ToldLine& told, std::string line, std::string shown);
// A line told beside `saved` stands while `saved` is still the line it
// was written beside.
bool ToldLineStands(const std::string& saved, const NewsState::ToldLine& told);
// The line the news page shows for a saved one: the line told beside it
// while it stands, else the saved line in the page's words (ShownWords).
std::string ShownLine(const std::string& saved, const NewsState::ToldLine& told = {});
// The news's told lines, each beside its saved line and by the name a
// save's page file keeps it under (savegame/shown_pages.h). A new told line
// joins this list, and saves keep it too.
struct NamedToldLine {
    const char* name;
    std::string NewsState::*saved;
    NewsState::ToldLine NewsState::*told;
};
std::span<const NamedToldLine> ToldLinesOfTheNews();
// The headline the news page shows, as ShownLine.
std::string ShownHeadline(const NewsState& news);
// A saved line in the page's words: the matches a suspension keeps the
// player out of, kept as «los próximos dos partidos», read with the count
// first, as Spain's papers write it: «los dos próximos partidos».
std::string ShownWords(std::string line);
// The week's news start afresh: no lead under the headline, a quiet
// private week, no finance or sport news; the headline stays.
void ClearWeekNews(Career& c);

}  // namespace quindaro
