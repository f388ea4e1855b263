// The week's news as the rules write them.

#include "life/news.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "game/rules.h"
#include "game/news_lines.h"
#include "platform/counts.h"
#include "platform/names.h"
#include "platform/text.h"
#include "state/news.h"
#include "state/profile.h"

namespace quindaro {

// Assigning a fresh NewsState first clears every field, told lines, the second lead and the
// finance and sport news included; the signing then fills only the paper, the headline, the lead
// and the private opening.
void WriteSigningNews(Career& c)
{
    // A career's news: its player's signing.
    const ProfileState& player = *c.profile;
    NewsState& news = News(c);
    news = NewsState{};
    news.paper = kPaperName;
    const std::string club[] = {player.club};
    // The club is the one name filled into the headline, and the lead takes the player's name and
    // then his age as text, in that order.
    news.headline = platform::filledNames(kSigningHeadline, club);
    const std::string lead[] = {player.name, platform::numText(player.age)};
    news.lead = platform::filledNames(kSigningLead, lead);
    news.privateOpening = kQuietPrivateWeek;
}

NewsState& News(Career& c) { return *c.news; }

NewsState NewsBeforeTheSetUp()
{
    NewsState news;
    news.paper = kPaperName;
    news.headline = kBeforeTheSetUp;
    news.lead = kBeforeTheSetUp;
    news.privateOpening = kQuietPrivateWeek;
    return news;
}

// Unlike the signing, this keeps the told lines and the private, finance and sport news. A told
// headline or lead written beside the old text stops standing once the line changes here, because
// ToldLineStands compares it with the new saved line.
void WriteSeasonStartNews(Career& c)
{
    NewsState& news = News(c);
    news.headline = kSeasonStartHeadline;
    news.paper = kPaperName;
    news.lead = c.profile->name + kAwaitsTheSeason;
    news.lead2.clear();
}

void WriteToldLine(std::string& saved, NewsState::ToldLine& told, std::string line, std::string shown)
{
    // Resetting first means an old told line never outlives a new write. For example, line "A"
    // with shown "B" keeps "B" beside "A"; shown "" or "A" leaves nothing beside it.
    told = {};
    if (!shown.empty() && shown != line) told = {line, std::move(shown)};
    saved = std::move(line);
}

bool ToldLineStands(const std::string& saved, const NewsState::ToldLine& told)
{
    // A saved line rewritten by a plain assignment, as the season start does, no longer matches
    // `beside`, so the page falls back to the saved line. Empty told text never stands.
    return told.beside == saved && !told.text.empty();
}

std::string ShownLine(const std::string& saved, const NewsState::ToldLine& told)
{
    // Both choices pass through ShownWords, so a told line has its counts reordered too.
    return ShownWords(ToldLineStands(saved, told) ? told.text : saved);
}

namespace {
// Member pointers let a save read and write each saved line and its told line by name, without
// naming NewsState's fields itself.
constexpr NamedToldLine kToldLines[] = {
    {"titular", &NewsState::headline, &NewsState::toldHeadline},
    {"goles", &NewsState::lead, &NewsState::toldLead},
};
}  // namespace

std::span<const NamedToldLine> ToldLinesOfTheNews() { return kToldLines; }

std::string ShownHeadline(const NewsState& news) { return ShownLine(news.headline, news.toldHeadline); }

namespace {

// A count of two and more as the saved lines say it: in words up to ten,
// in figures past it.
bool IsManyCount(std::string_view word)
{
    if (word.empty()) return false;
    // Any run of digits counts as many, whatever its value.
    if (std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
    for (int n = 2; n <= 10; ++n) {
        if (word == platform::countWord(std::to_string(n), false)) return true;
    }
    return false;
}

}  // namespace

std::string ShownWords(std::string line)
{
    // «los próximos dos partidos»: the count moves before «próximos».
    constexpr std::string_view kThe = "los ";
    constexpr std::string_view kNext = "próximos";
    const std::string saved = std::string(kThe) + std::string(kNext) + " ";
    const std::string matches = " " + std::string(platform::nouns::kMatch.many);
    // For example, in "fuera los próximos dos " followed by the plural match noun, the word
    // between is "dos", and "próximos dos" becomes "dos próximos". The swap keeps the byte length,
    // so the search can go on from at + 1.
    for (auto at = line.find(saved); at != std::string::npos; at = line.find(saved, at + 1)) {
        const auto count = at + saved.size();
        const auto end = line.find(' ', count);
        // Only a word that is directly followed by the plural match noun is a count. Any other
        // "los próximos" is left alone.
        if (end == std::string::npos || line.compare(end, matches.size(), matches) != 0) continue;
        const std::string word = line.substr(count, end - count);
        if (!IsManyCount(word)) continue;
        line.replace(at + kThe.size(), end - at - kThe.size(), word + " " + std::string(kNext));
    }
    return line;
}

// The paper, headline, lead and told lines stay as they were, so the headline carries over until
// it is written again.
void ClearWeekNews(Career& c)
{
    NewsState& news = News(c);
    news.lead2.clear();
    news.privateOpening = kQuietPrivateWeek;
    news.privateNews.clear();
    news.proposal = false;
    news.finance.reset();
    news.sport.reset();
}

}  // namespace quindaro
