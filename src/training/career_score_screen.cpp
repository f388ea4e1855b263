/*
 * Builds and fills the career score page. design lays out the captions, the value labels, the
 * best-of columns, the entry button and the restart link. ShowScore, run on load and on
 * activation, fills them from a recomputed copy of Career::score and from the best-of lines, so
 * the stored total is never touched by showing it. The entry button hands the career to the
 * best-of rules and reports the outcome. When the state carries an end-of-career message, the page
 * shows it, reveals the restart link and disables navigation areas 0 to 9.
 */
#include "training/career_score_screen.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "frame/field_layout.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "frame/screen_frame.h"
#include "frame/framed_screen.h"
#include "game/game.h"
#include "game/stored_words.h"
#include "platform/counts.h"
#include "platform/names.h"
#include "platform/text.h"
#include "state/score.h"
#include "state/world.h"
#include "training/best_of_entry.h"
#include "training/career_score.h"

namespace quindaro {

namespace {
// The titles' rows by Trophy: element 0 the points, element 1 the count.
using TitleRow = platform::ControlArray<platform::Label> CareerScoreScreen::*;
// This order must match Trophy's values, because ShowScore indexes this array with the same number
// as trophyPoints and trophyCount. A swapped entry would show one title's figures in another
// title's row.
constexpr TitleRow kTrophyRows[kTrophyCount] = {&CareerScoreScreen::worldCupTitles,   &CareerScoreScreen::continentalTitles,
                                                &CareerScoreScreen::championsLeagueTitles, &CareerScoreScreen::uefaCupTitles,
                                                &CareerScoreScreen::leagueTitles,  &CareerScoreScreen::cupTitles,
                                                &CareerScoreScreen::topScorerTitles, &CareerScoreScreen::playerOfTheYearTitles};
}  // namespace

// The kept text is split at each star, each part is trimmed of spaces, and blank parts are
// dropped. For example, "* A * B * " yields "", " A ", " B " and " ", which leaves the names A and
// B for listedAnd.
std::string ClubsSaid(std::string_view kept)
{
    std::vector<std::string> names;
    std::size_t from = 0;
    // Using <= lets the part after the last star be read. Because mark is clamped to the size,
    // from passes the size after that part and the loop ends.
    while (from <= kept.size()) {
        const std::size_t mark = std::min(kept.find('*', from), kept.size());
        const std::string_view part = kept.substr(from, mark - from);
        const std::size_t first = part.find_first_not_of(' ');
        // Since part has a non-space character at first, find_last_not_of also finds one, so the
        // length cannot be negative.
        if (first != std::string_view::npos) names.emplace_back(part.substr(first, part.find_last_not_of(' ') - first + 1));
        from = mark + 1;
    }
    return platform::listedAnd(names);
}

CareerScoreScreen::CareerScoreScreen(Game& g)
    : FramedScreen(g, "Form6"), wifeScore(*this, "scfr"), childrenScore(*this, "scki"), fortuneScore(*this, "scve"),
      goalScores(*this, "scbu", 4), worldCupTitles(*this, "wm", 2), continentalTitles(*this, "euro", 2), championsLeagueTitles(*this, "champ", 2),
      uefaCupTitles(*this, "uefa", 2), leagueTitles(*this, "meis", 2), cupTitles(*this, "pok", 2), topScorerTitles(*this, "konig", 2),
      playerOfTheYearTitles(*this, "fuja", 2), titleCount(*this, "titleCount"),
      titlePoints(*this, "titlePoints"), score(*this, "score"), clubs(*this, "clubs"), Label10(*this, "Label10"),
      Label1(*this, "Label1", 23), careerEndMessage(*this, "endb"), Label2(*this, "Label2", 22), Command1(*this, "Command1")
{
    Label10.onClick = [this] { Label10_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void CareerScoreScreen::design()
{
    designFrame(std::string(pic::kScoreBack.file));
    // Value labels are 60 wide and right-aligned, so the figures line up under their column
    // heading.
    auto value = [](platform::Label& l, int x, int y) {
        layout::label(l, x, y, 60, "0", 11, true);
        l.setAlignment(platform::Align::Right);
    };
    auto row = [&](int caption, const char* text, platform::Label& v, int y) {
        layout::label(Label1[caption], 60, y, 310, text, 11);
        value(v, 380, y);
    };
    // Label1's caption indices do not follow screen order: the goal rows use 6, 8, 9 and 7, and
    // the titles use 11 to 18 in their own order. Each call's y coordinate sets the position.
    layout::label(Label1[0], 60, 170, 260, "Puntuación actual", 14, true);
    value(score, 380, 170);
    layout::label(Label1[1], 60, 200, 260, "Vida privada", 12, true, colors::kText);
    row(2, "Esposa", wifeScore, 222);
    row(3, "Hijos", childrenScore, 244);
    row(4, "Patrimonio", fortuneScore, 266);
    layout::label(Label1[5], 60, 292, 260, "Deporte", 12, true, colors::kText);
    // The goal rows go in goalScores order 0 to 3, which matches the index ShowScore fills them
    // by.
    row(6, "Goles de liga", goalScores[0], 314);
    row(8, "Goles de copa", goalScores[1], 336);
    row(9, "Goles en competiciones internacionales", goalScores[2], 358);
    row(7, "Goles con la selección", goalScores[3], 380);
    layout::label(Label1[10], 60, 406, 220, "Títulos", 12, true, colors::kText);
    // The two columns of the titles: how many, and the points they bring.
    auto heading = [&](platform::Label& l, int x, const char* text) {
        value(l, x, 408);
        l.setCaption(text);
        l.setFont(platform::Font{"Arial", 10, true});
        l.setForeColor(colors::kText);
    };
    heading(titleCount, 300, "Veces");
    heading(titlePoints, 380, "Puntos");
    const struct {
        int caption;
        const char* text;
        platform::ControlArray<platform::Label>* title;
    } titles[] = {
        {12, words::kWorldChampion, &worldCupTitles},
        {13, words::kEuroCupChampion, &continentalTitles},
        {16, "Campeón de la Liga de Campeones", &championsLeagueTitles},
        {15, "Campeón de la Copa UEFA", &uefaCupTitles},
        {11, "Campeón de liga", &leagueTitles},
        {14, "Campeón de copa", &cupTitles},
        {17, "Máximo goleador", &topScorerTitles},
        {18, "Jugador del año", &playerOfTheYearTitles},
    };
    // The eight title rows start at 428 and step by 22, so y ends at 604 and the verdict line sits
    // at 612.
    int y = 428;
    for (const auto& t : titles) {
        layout::label(Label1[t.caption], 60, y, 240, t.text, 11);
        // Element 1, the count, goes in the 300 column under "Veces"; element 0, the points, goes
        // at 380 under "Puntos".
        value((*t.title)[1], 300, y);
        value((*t.title)[0], 380, y);
        y += 22;
    }
    layout::label(Label1[19], 60, y + 8, 120, "Veredicto:", 12, true);
    layout::label(Label1[20], 180, y + 8, 420, "Tuercebotas", 12, true, colors::kValueRed);
    layout::label(Label1[21], 560, 170, 400, kBestOfTitle, 14, true);
    // The best-of rows: a name, and a score as wide as the table's reader
    // takes one (a minus and eighteen digits).
    for (int r = 0; r < 11; ++r) {
        // Eleven pairs create all twenty-two labels, and the last pair is then hidden, so ten rows
        // show.
        layout::label(Label2[2 * r], 560, 204 + 28 * r, 220, "", 12);
        layout::label(Label2[2 * r + 1], 790, 204 + 28 * r, 160, "0", 11, true);
        Label2[2 * r + 1].setAlignment(platform::Align::Right);
    }
    Label2[20].hide();
    Label2[21].hide();
    layout::button(Command1, 560, 510, 400, 36, "Entrar en la lista de los mejores");
    // The end of a career, beside the medals under the card.
    layout::label(careerEndMessage, 210, 662, 320, "", 12, true, colors::kValueRed, 72);
    careerEndMessage.setWordWrap(true);
    careerEndMessage.hide();
    layout::label(Label1[22], 560, 560, 400, "Tus equipos:", 12, true);
    layout::label(clubs, 560, 584, 420, "", 11, false, colors::kInk, 60);
    clubs.setWordWrap(true);
    layout::label(Label10, 560, 660, 420, "Nueva partida", 12, true);
    Label10.hide();
}

void CareerScoreScreen::Form_Activate()
{
    ShowHeader();
    ShowScore();
}

void CareerScoreScreen::ShowScore()
{
    // ShowScore works on a recomputed copy, so the career's own total and verdict stay as the
    // rules left them.
    const CareerScoreState s = ScoreAsItStands(*g_.career.score);
    using platform::numText;
    // A nation of the Americas plays the Copa América for the continent.
    Label1[13].setCaption(g_.career.world->americanNation == 1 ? words::kCopaAmericaChampion : words::kEuroCupChampion);
    wifeScore.setCaption(numText(s.wife));
    childrenScore.setCaption(numText(s.children));
    fortuneScore.setCaption(numText(s.fortune));
    for (int i = 0; i < 4; ++i) goalScores[i].setCaption(numText(s.goals[static_cast<std::size_t>(i)]));
    for (int t = 0; t < kTrophyCount; ++t) {
        const auto k = static_cast<std::size_t>(t);
        (this->*kTrophyRows[k])[0].setCaption(numText(s.trophyPoints[k]));
        (this->*kTrophyRows[k])[1].setCaption(numText(s.trophyCount[k]));
    }
    score.setCaption(numText(s.total));
    Label1[20].setCaption(s.verdict);
    // The entry button is enabled exactly when the state's bestOfOpen is set.
    Command1.setEnabled(s.bestOfOpen);
    clubs.setCaption(ClubsSaid(s.clubs));
    const auto& bestOf = g_.career.bestOf->lines;
    // Only as many lines as the table holds are copied, up to 2 * kRows. Labels past a short table
    // keep their earlier captions.
    for (int i = 0; i < static_cast<int>(bestOf.size()) && i < 2 * BestOfState::kRows; ++i) {
        Label2[i].setCaption(bestOf[static_cast<std::size_t>(i)]);
    }
    careerEndMessage.setCaption(s.endMessage);
    // The message and the restart link appear together, and only when there is a message.
    careerEndMessage.setVisible(!s.endMessage.empty());
    Label10.setVisible(!s.endMessage.empty());
    if (!s.endMessage.empty()) ShowOnlyRestartLink();
}

void CareerScoreScreen::ShowOnlyRestartLink()
{
    // This disables navigation areas 0 through 9 of the frame; nothing on this page enables them
    // again.
    for (int i = 0; i <= 9; ++i) screenFrame().navigationAreas[i].setEnabled(false);
}

void CareerScoreScreen::Label10_Click() { g_.newGame(); }

void CareerScoreScreen::Form_Load() { ShowScore(); }

void CareerScoreScreen::TellBestOfOutOfReach()
{
    // The score as entered, against the tenth row's, which a tie does not beat.
    const auto& lines = g_.career.bestOf->lines;
    // The last line is the last row's score. An empty table quotes "0".
    const std::string last = lines.empty() ? "0" : lines.back();
    ShowMessage(g_,
                "Te quedas fuera de la lista de los mejores: sumas " +
                    platform::counted(static_cast<long long>(g_.career.score->enteredScore), platform::nouns::kPoint) +
                    " y el décimo tiene " + last + ". Para entrar tienes que superarlo.",
                kBestOfTitle, MessagePicture::OnePlayer);
}

void CareerScoreScreen::Command1_Click()
{
    // Closed falls through to ShowScore with no message, which leaves the button disabled. Entered
    // and EnteredUnsaved also refresh the page so the new row shows.
    const BestOfEntry entry = EnterTheCareerInBestOf(g_.rules());
    if (entry == BestOfEntry::BeatsNone) {
        TellBestOfOutOfReach();
        return;
    }
    if (entry == BestOfEntry::EnteredUnsaved) {
        ShowMessage(g_, "No se ha podido guardar la lista de los mejores en el archivo «" + BestOfFileName(g_.rules().files) +
                            "». Tu entrada aparece en la lista de esta pantalla, pero no queda guardada.",
                    kBestOfTitle, MessagePicture::OnePlayer);
    }
    ShowScore();
}

}  // namespace quindaro
