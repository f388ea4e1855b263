#pragma once
// The week's news page and the press screen.

#include <array>
#include <optional>
#include <string>

namespace quindaro {

// The week's news page, line by line as saved games keep them. A
// career's news start with the set-up (life/news.h): the signing of its
// player, a quiet week, no finance or sport news.
struct NewsState {
    std::string paper;     // the paper's title: the sports paper, or the national one in national weeks
    std::string headline;  // the week's headline: a report's names and score
    // A line as the page shows it where it tells more than the saved line
    // does. It was written beside the saved line and stands only while that
    // is still the same line. The saved file holds no line of it: the
    // save's page file beside it keeps it (savegame/shown_pages.h), and a
    // game loaded without one shows the saved line (life/news.h ShownLine).
    struct ToldLine {
        std::string beside;  // the saved line it was written beside
        std::string text;
        bool operator==(const ToldLine&) const = default;
    };
    ToldLine toldHeadline;  // a tie decided in extra time
    std::string lead;      // the first line under it: the player's goals
    ToldLine toldLead;     // a player who came on from the bench, a match without a chance
    std::string lead2;     // the second: how the player played, the scorers
    // The private news: the line that opens it, the name of the woman who
    // proposed in a proposal's week, and the rest.
    std::string privateOpening;
    std::string privateNews;
    bool proposal = false;  // a woman proposed this week: the page offers the marriage
    // The finance and the sport news of the week; none is kept as «No hay
    // noticias».
    std::optional<std::string> finance;
    std::optional<std::string> sport;
    bool operator==(const NewsState&) const = default;
};

// The press screen: what the player may still say to the press
// this half season, and the report of what he said last.
struct PressState {
    // By statement: 0 the resignation from the national team (or taking it
    // back), 1..4 the coach and the fans, 5 the television; each once a half.
    std::array<bool, 6> open{true, true, true, true, true, true};
    std::string report;  // the press's answer to the last statement; empty at each half's start
    bool operator==(const PressState&) const = default;
};

}  // namespace quindaro
