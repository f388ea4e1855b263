/*
 * Draws the weekly newspaper page once in design and then, on each load, each activation and after
 * a wedding, copies the career's NewsState into its labels. The headline, both leads and the sport
 * news go through ShownLine, so told lines and reordered counts show; the finance text shows as it
 * was saved. PrivateSentence decides whether the private opening and the rest read as one joined
 * sentence in the opening label, stretched over both lines' room, or stand apart. The marriage
 * button shows only while the news carry a proposal.
 */
#include "life/news_page_screen.h"

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "frame/framed_screen.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "game/stored_words.h"
#include "life/news.h"
#include "life/partner_candidates.h"
#include "life/private_life.h"
#include "state/news.h"

namespace quindaro {

NewsPage::NewsPage(Game& g)
    : FramedScreen(g, "erg"), Label2(*this, "Label2", 4), headline(*this, "ueber"), lead(*this, "spa"),
      secondLead(*this, "spaz"), privateOpening(*this, "frau"), privateNews(*this, "priv"), sportNews(*this, "sportl"), financeNews(*this, "fin"),
      Command1(*this, "Command1"), Image2(*this, "Image2"), Shape3(*this, "Shape3", 3)
{
    Command1.onClick = [this] { Command1_Click(); };
}

void NewsPage::design()
{
    designFrame(std::string(pic::kNewsBack.file));
    using platform::Font;
    // Positions in twips, as the page was laid out.
    using layout::textTwips;
    // Every twips position below is divided by this, and integer division drops any remainder.
    constexpr int kTwips = layout::kTwipsPerPixel;

    // The boxes of the private, finance and sports news.
    struct Box {
        int left, top, width, height;
    };
    // Index 0 frames the finance news, 1 the sports news and 2 the full-width private news above
    // both. Shape3 is built with three shapes, so kBoxes[i] stays in range.
    constexpr Box kBoxes[3] = {{555, 8055, 6015, 2055}, {6675, 8055, 5535, 2055}, {555, 6495, 11655, 1455}};
    Shape3.forEach([&](int i, platform::Shape& s) {
        const Box& b = kBoxes[i];
        s.move(b.left / kTwips, b.top / kTwips, b.width / kTwips, b.height / kTwips);
        s.setShape(platform::ShapeKind::RoundedRectangle);
        s.setBorderColor(colors::kAccentGold);
        s.setBorderWidth(1);
        s.setFilled(false);
    });

    textTwips(Label2[0], 945, 2955, 10995, 1095, kPaperName, Font{"Verdana", 36, true}, colors::kNewsTitle);
    Image2.move(11025 / kTwips, 3225 / kTwips, 480 / kTwips, 480 / kTwips);
    Image2.setStretch(true);
    Image2.setPicture(std::string(pic::kLogo.file));
    // The headline has room for two lines: a report's names and score.
    textTwips(headline, 945, 3915, 11235, 600, kBeforeTheSetUp, Font{"Verdana", 11.25}, colors::kText);
    headline.setWordWrap(true);
    textTwips(lead, 945, 4560, 11295, 255, kBeforeTheSetUp, Font{"Verdana", 9.75}, colors::kText);
    textTwips(secondLead, 945, 4830, 10935, 600, "", Font{"Verdana", 9.75}, colors::kText);
    secondLead.setWordWrap(true);
    textTwips(Label2[1], 675, 6615, 6855, 1095, "Vida privada", Font{"Arial", 21.75, true}, colors::kWhite);
    textTwips(privateOpening, 675, 7095, 10935, 255, kQuietPrivateWeek, Font{"Arial", 9.75, true}, colors::kWhite);
    privateOpening.setWordWrap(true);
    textTwips(privateNews, 675, 7335, 10935, 495, "", Font{"Arial", 9.75, true}, colors::kWhite);
    privateNews.setWordWrap(true);
    textTwips(Label2[2], 675, 8055, 4215, 495, "Finanzas", Font{"Arial", 21.75, true}, colors::kWhite);
    textTwips(financeNews, 675, 8535, 5655, 1335, kNoNews, Font{"Arial", 9.75, true}, colors::kWhite);
    financeNews.setWordWrap(true);
    textTwips(Label2[3], 6795, 8055, 2655, 1095, "Deportes", Font{"Arial", 21.75, true}, colors::kWhite);
    textTwips(sportNews, 6795, 8535, 5295, 1215, kNoNews, Font{"Arial", 9.75, true}, colors::kWhite);
    sportNews.setWordWrap(true);
    Command1.move(3495 / kTwips, 6615 / kTwips, 2760 / kTwips, 495 / kTwips);  // wide enough for its caption
    Command1.setCaption("Contraer matrimonio");
    Command1.setFont(Font{"Arial", 9, true});
    // It stays hidden until ShowNews finds a proposal in the news.
    Command1.hide();
}

void NewsPage::ShowNews()
{
    const NewsState& news = *g_.career.news;
    Label2[0].setCaption(news.paper);
    headline.setCaption(ShownHeadline(news));
    lead.setCaption(ShownLine(news.lead, news.toldLead));
    // lead2 has no told line, and the default empty one never stands, so only its counts are
    // reordered.
    secondLead.setCaption(ShownLine(news.lead2));
    // An event is one sentence the paper keeps in two lines: it is read as
    // one, over both lines' room. A proposal under the woman's name and a
    // birth's two sentences stand as they are.
    const std::optional<std::string> sentence = PrivateSentence(news.privateOpening, news.privateNews);
    privateOpening.setCaption(sentence.value_or(news.privateOpening));
    // When the lines are joined, the opening label grows to 735 twips, reaching down to the bottom
    // of the private news label (7335 + 495 = 7830). Otherwise it is set back to one line of 255.
    privateOpening.setHeight((sentence ? 7830 - 7095 : 255) / layout::kTwipsPerPixel);
    // The rest's label is emptied while joined, so the sentence is not shown twice.
    privateNews.setCaption(sentence ? std::string() : news.privateNews);
    Command1.setVisible(news.proposal);
    // The finance text shows as saved; the sport news, or kNoNews when there is none, is read
    // through ShownLine.
    financeNews.setCaption(news.finance.value_or(kNoNews));
    sportNews.setCaption(ShownLine(news.sport.value_or(kNoNews)));
}

std::optional<std::string> PrivateSentence(const std::string& opening, const std::string& rest)
{
    // Each case below ends with the two lines shown apart: an empty line, a candidate's name (a
    // proposal), or an opening that already ends a sentence (a birth).
    if (rest.empty() || opening.empty()) return std::nullopt;
    for (const PartnerCandidate& c : PartnerCandidateTable) {
        if (opening == c.name) return std::nullopt;
    }
    const char last = opening.back();
    // The punctuation test looks at the very last character, before any trailing blanks are
    // trimmed.
    if (last == '.' || last == '!' || last == '?') return std::nullopt;
    std::string joined = opening;
    while (!joined.empty() && joined.back() == ' ') joined.pop_back();
    return joined + " " + rest;
}

// Rules code that holds only the Game reaches the page's member through this.
void ShowNews(Game& g) { g.newsPage->ShowNews(); }

// A screen loaded shows the career as it stands.
void NewsPage::Form_Load() { ShowNews(); }

void NewsPage::Form_Activate()
{
    ShowHeader();
    // The header is shown before the news, each time the page becomes active.
    ShowNews();
}

void NewsPage::Command1_Click()
{
    RequestSound(g_, SoundCue::WeddingBells);
    MarryTheProposer(g_.career);
    // The page is redrawn from whatever news the marriage left, so the button follows `proposal`.
    ShowNews();
}

}  // namespace quindaro
