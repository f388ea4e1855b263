#pragma once
// The weekly news page: the week's report and the private, sport and
// finance news.

#include <optional>
#include <string>

#include "frame/framed_screen.h"
#include "game/news_lines.h"

namespace quindaro {

// The private news as one sentence, where the paper keeps one sentence in
// its two lines («Te metes en una pelea » and «y, claro, ganas tú…»);
// nothing where the lines stand apart: a proposal under the woman's name, a
// birth's two sentences, a quiet week's one line.
std::optional<std::string> PrivateSentence(const std::string& opening, const std::string& rest);

// The news page shows the news as the rules wrote them.
void ShowNews(Game& g);

class NewsPage : public FramedScreen {
public:
    explicit NewsPage(Game& g);

    platform::ControlArray<platform::Label> Label2;  // magazine title, section captions
    // The week's news (Career::news), as ShowNews shows them.
    platform::Label headline;   // headline
    platform::Label lead;     // first lead line
    platform::Label secondLead;    // second lead line
    platform::Label privateOpening;    // the private news' opening: the woman who proposed, or a quiet week
    platform::Label privateNews;    // private news
    platform::Label sportNews;  // sports news
    platform::Label financeNews;     // finance news
    platform::CommandButton Command1;  // "Contraer matrimonio", while a proposal stands
    platform::Image Image2;            // the paper's icon beside the title
    platform::ControlArray<platform::Shape> Shape3;  // boxes: finance, sports, private

    // The page shows the week's news.
    void ShowNews();
    // The marriage button: the player marries the woman who proposed.
    void Command1_Click();
    // Each time the page becomes active: the header and the week's news.
    void Form_Load() override;
    void Form_Activate() override;

protected:
    void design() override;
};

}  // namespace quindaro
