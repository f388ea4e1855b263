// The week's news as the rules write them.

#include "life/news.h"

#include <string>

#include "game/game.h"
#include "game/news_lines.h"
#include "life/news_page.h"
#include "platform/names.h"
#include "platform/text.h"
#include "state/news.h"
#include "state/profile.h"

namespace quindaro {

void WriteSigningNews(Game& g)
{
    // A career's news: its player's signing.
    const ProfileState& player = *g.career.profile;
    NewsState& news = News(g);
    news = NewsState{};
    news.paper = kPaperName;
    const std::string club[] = {player.club};
    news.headline = platform::filledNames(kSigningHeadline, club);
    const std::string lead[] = {player.name, platform::numText(player.age)};
    news.lead = platform::filledNames(kSigningLead, lead);
    news.privateOpening = kQuietPrivateWeek;
    ShowNews(g);
}

NewsState& News(Game& g) { return *g.career.news; }

NewsState NewsBeforeTheSetUp()
{
    NewsState news;
    news.paper = kPaperName;
    news.headline = kBeforeTheSetUp;
    news.lead = kBeforeTheSetUp;
    news.privateOpening = kQuietPrivateWeek;
    return news;
}

void ShowNews(Game& g) { g.newsPage->ShowNews(); }

void WriteSeasonStartNews(Game& g)
{
    NewsState& news = News(g);
    news.headline = kSeasonStartHeadline;
    news.paper = kPaperName;
    news.lead = g.career.profile->name + kAwaitsTheSeason;
    news.lead2.clear();
}

void StartSeasonNews(Game& g)
{
    WriteSeasonStartNews(g);
    ShowNews(g);
}

void ClearWeekNews(Game& g)
{
    NewsState& news = News(g);
    news.lead2.clear();
    news.privateOpening = kQuietPrivateWeek;
    news.privateNews.clear();
    news.proposal = false;
    news.finance.reset();
    news.sport.reset();
    ShowNews(g);
}

}  // namespace quindaro
