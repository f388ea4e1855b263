#pragma once
// The pieces the tables of older saved words are put together from: the
// holes a wording leaves for names and numbers, and today's sentences the
// game writes them from. For the tables under savegame/ only.

#include <string>
#include <string_view>
#include <vector>

#include "platform/counts.h"
#include "savegame/old_words.h"

namespace quindaro {
struct GoalsRow;
struct NewsRowTexts;
struct ResultHeadline;
struct StatusRow;
}  // namespace quindaro

namespace quindaro::old_wording {

// A wording's holes, "{}": the names and numbers the game filled in; a
// club's hole in today's words names it with its article.
inline constexpr std::string_view kHole = "{}";
inline constexpr std::string_view kClubHole = "{el}";
inline constexpr std::string_view kOfClubHole = "{del}";
// A count today's words say in words up to ten, before a masculine or a
// feminine noun («dos partidos», «tres semanas»), which an older save
// wrote in figures.
inline constexpr std::string_view kCountHole = "{uno}";
inline constexpr std::string_view kFeminineCountHole = "{una}";
// The blank the league's paper puts after the status sentence, where the
// scorer list may go on.
inline constexpr std::string_view kLeagueGoesOn = " ";

template <class... Parts>
std::string Cat(Parts... parts)
{
    std::string out;
    (out.append(std::string_view(parts)), ...);
    return out;
}

// A headline as the paper fills it: the own side, the other side, the score.
std::string Said(const ResultHeadline& h);
// The report's sentences by the player's line-up status.
const StatusRow& Status(std::string_view key);
// A status sentence that tells the weeks, at no week, one, or a number the
// game filled in; an injury counts weeks, a suspension matches.
enum WeeksSaid { kNone, kOne, kMany };
std::string WeeksIn(const platform::CountForms& forms, WeeksSaid weeks, platform::Noun noun = platform::nouns::kWeek);
std::string Weeks(std::string_view key, WeeksSaid weeks);
// The matches of a suspension for foul play, as the sport line says them.
std::string FollowingMatches(WeeksSaid matches);
// The league paper's sentences about the goals, by row.
const GoalsRow& Goals(std::size_t row);
// The league paper's scorer-list sentence of each wording: sigue en, sube a,
// suma (said with its noun) and the top scorer's.
std::string ScorerList(int wording);
// A news row's two halves, and the row around what it inserts.
std::string First(const std::vector<NewsRowTexts>& rows, std::size_t row);
std::string Second(const std::vector<NewsRowTexts>& rows, std::size_t row);
std::string Around(const std::vector<NewsRowTexts>& rows, std::size_t row, std::string_view middle);
// «1 semana», and a number of weeks the game filled in.
std::string OneWeek();
std::string WeeksHole();
// Today's words with their counts in figures, as the game wrote them
// before it said them in words: each count hole a plain hole.
std::string InFigures(std::string now);
// An old wording put together from its pieces, kept for the table's life.
std::string_view Kept(std::string wording);

// The oldest wordings, up to the game's first read for Spain's Spanish, and
// those of every reading since, in the order they are tried.
std::vector<OldWords> FirstWordings();
std::vector<OldWords> LaterWordings();

}  // namespace quindaro::old_wording
