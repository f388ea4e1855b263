// The week's news as the rules write them.

#include "life/news.h"

#include <string>

#include "game/rules.h"
#include "game/news_lines.h"
#include "platform/names.h"
#include "platform/text.h"
#include "state/news.h"
#include "state/profile.h"

namespace quindaro {

void WriteSigningNews(Rules& r)
{
    // A career's news: its player's signing.
    const ProfileState& player = *r.career.profile;
    NewsState& news = News(r);
    news = NewsState{};
    news.paper = kPaperName;
    const std::string club[] = {player.club};
    news.headline = platform::filledNames(kSigningHeadline, club);
    const std::string lead[] = {player.name, platform::numText(player.age)};
    news.lead = platform::filledNames(kSigningLead, lead);
    news.privateOpening = kQuietPrivateWeek;
}

NewsState& News(Rules& r) { return *r.career.news; }

NewsState NewsBeforeTheSetUp()
{
    NewsState news;
    news.paper = kPaperName;
    news.headline = kBeforeTheSetUp;
    news.lead = kBeforeTheSetUp;
    news.privateOpening = kQuietPrivateWeek;
    return news;
}

void WriteSeasonStartNews(Rules& r)
{
    NewsState& news = News(r);
    news.headline = kSeasonStartHeadline;
    news.paper = kPaperName;
    news.lead = r.career.profile->name + kAwaitsTheSeason;
    news.lead2.clear();
}

const std::string& ShownHeadline(const NewsState& news)
{
    const NewsState::ToldHeadline& told = news.toldHeadline;
    return told.beside == news.headline && !told.text.empty() ? told.text : news.headline;
}

void ClearWeekNews(Rules& r)
{
    NewsState& news = News(r);
    news.lead2.clear();
    news.privateOpening = kQuietPrivateWeek;
    news.privateNews.clear();
    news.proposal = false;
    news.finance.reset();
    news.sport.reset();
}

}  // namespace quindaro
