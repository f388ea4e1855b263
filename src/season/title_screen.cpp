/*
 * Builds and fills the season-end title page. The left side shows the player's league titles, the
 * cups, the awards and the clubs going up and down. On the right, a strip of league-country flags
 * sits above a panel that shows one country's champion, cup winner, and promoted and relegated
 * clubs. design places every control once and then calls ShowTitles, which refreshes everything
 * from g_.career.titles; Form_Activate and the free functions call it again. Clicking a flag maps
 * that country's drawn rows to club names through the world's league records, and Command1 starts
 * the new season.
 */
#include "season/title_screen.h"

#include "career/league_files.h"
#include "frame/field_layout.h"
#include "frame/framed_screen.h"
#include "frame/pictures.h"
#include "game/game.h"
#include "game/stored_words.h"
#include "platform/error.h"
#include "season/awards_screen.h"
#include "season/career_end.h"
#include "season/club_exchange.h"
#include "season/season_break_screen.h"
#include "season/season_start.h"
#include "season/title_outcomes.h"
#include "state/league.h"
#include "state/season.h"
#include "state/world.h"
#include "training/career_score_screen.h"

namespace quindaro {

namespace {
// What the title screen shows for a league that names no club going up or
// down: it has no promotion.
constexpr const char* kNoPromotionShown = "Liga sin ascensos";
constexpr const char* kNoRelegationShown = "Liga sin descensos";

// A promoted or relegated club's mark at x, y.
void Mark(platform::Image& image, int x, int y, const PictureSpec& picture)
{
    image.move(x, y, picture.width, picture.height);
    image.setPicture(std::string(picture.file));
}

// The club of a rolled row.
const std::string& Team(const LeagueRecord& league, int row)
{
    // The rows come from the other leagues' draw, so a row beyond the team list throws a GameError
    // naming the row instead of reading out of range.
    if (row < 0 || row >= static_cast<int>(league.teams.size())) {
        throw platform::GameError("Fila fuera de rango en la lista de equipos: " + std::to_string(row));
    }
    return league.teams[static_cast<std::size_t>(row)];
}

// The same, or the text for no club.
std::string TeamOrNone(const LeagueRecord& league, int row, const char* none)
{
    // kNoClub, which the draw writes where a league has no such place, becomes the given none
    // word; every other row goes through Team's range check.
    return row == TitleScreen::kNoClub ? std::string(none) : Team(league, row);
}

}  // namespace

// Image1 holds 22 images: flags 0..9 and marks 10..21. Label2 is built with exactly the indices
// that design and TitleLines use; Label1 holds the panel's eight labels.
TitleScreen::TitleScreen(Game& g) : Form(g.stage(), "titel"), Command1(*this, "Command1"), Image1(*this, "Image1", 22),
      leagueChampion(*this, "tme"), cupWinner(*this, "tpo"), championsLeagueWinner(*this, "tch"), uefaCupWinner(*this, "tue"), playerOfTheYear(*this, "tfu"), topScorer(*this, "ttor"),
      promotedLines(*this, "tauf", 3), relegatedLines(*this, "tab", 3), tournamentName(*this, "weltu"), tournamentWinner(*this, "welt"),
      Label2(*this, "Label2", {0, 1, 2, 3, 4, 5, 6, 8, 10, 14}), Label1(*this, "Label1", 8), g_(g)
{
    Command1.onClick = [this] { Command1_Click(); };
    Image1.onClick = [this](int i) { Image1_Click(i); };
}

void TitleScreen::ShowColumn(std::array<platform::Label*, 3> column, std::array<platform::Image*, 3> marks,
                             const std::array<std::string, 3>& lines)
{
    // The none words mark a league without promotion or relegation. They are never shown as they
    // are; they become the longer kNoPromotionShown or kNoRelegationShown text, or nothing.
    const auto none = [](const std::string& line) { return line == kNonePromoted || line == kNoneRelegated; };
    bool namesAClub = false;
    for (const std::string& line : lines) namesAClub = namesAClub || (!line.empty() && !none(line));
    for (std::size_t k = 0; k < column.size(); ++k) {
        const std::string& line = lines[k];
        std::string shown = line;
        if (none(line)) {
            // The column's one line says the league has none.
            const std::string said = line == kNonePromoted ? kNoPromotionShown : kNoRelegationShown;
            // Example: three kNonePromoted lines show the notice on the first label and blanks on
            // the other two. A club followed by two kNonePromoted lines shows the club and two
            // blanks.
            shown = namesAClub || k > 0 ? std::string() : said;
        }
        column[k]->setCaption(shown);
        // A mark shows only beside a real club; an empty line or a none word hides it.
        marks[k]->setVisible(!line.empty() && !none(line));
    }
}

void TitleScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kTitleBack.file));
    setBackColor(colors::kPaper);
    setKeyPreview(true);
    layout::button(Command1, 744, 690, 260, 40, kSeasonStartCaption);

    // The player's league and the cups on the left, his league's champion
    // and cup winner also in the panel.
    for (const TitleLine& t : TitleLines()) {
        layout::text(t.heading, t.x, t.y, t.width, 22, t.text, 11, colors::kCaption);
        // The value sits 22 pixels under its heading, sized by t.points, and stays empty until
        // ShowTitles fills it.
        layout::text(t.value, t.x, t.y + 22, t.width, 24, "", t.points, colors::kValueRed);
    }
    layout::text(Label2[14], 40, 356, 440, 22, "Ascensos y descensos", 11, colors::kCaption);
    for (int k = 0; k < 3; ++k) {
        // Rows stack 24 pixels apart from 382 (382, 406, 430). Each mark sits 3 pixels lower than
        // its label and 20 pixels to its left.
        const int rowTop = 382 + 24 * k;
        layout::text(promotedLines[k], 56, rowTop, 192, 22, "", 10, colors::kValueRed);
        layout::text(relegatedLines[k], 286, rowTop, 200, 22, "", 10, colors::kValueRed);
        Mark(Image1[10 + k], 36, rowTop + 3, pic::kPromotedMark);
        Mark(Image1[13 + k], 266, rowTop + 3, pic::kRelegatedMark);
        Image1[10 + k].hide();  // until its line names a club
        Image1[13 + k].hide();
    }
    layout::text(tournamentName, 40, 466, 440, 22, words::kWorldChampion, 11, colors::kCaption);
    layout::text(tournamentWinner, 40, 488, 440, 24, "", 13, colors::kValueRed);
    // Both stay hidden until ShowTitles finds titles.tournamentShown set.
    tournamentName.hide();
    tournamentWinner.hide();

    // The flags of the ten league countries, and one country's outcome.
    for (int i = 0; i < kLeagueCountryCount; ++i) {
        auto& flag = Image1[i];
        const auto& picture = pic::kLeagueFlags[i];
        // Flags step 48 pixels from x 522, so flag 9 starts at 954.
        flag.move(522 + 48 * i, 26, picture.width, picture.height);
        flag.setPicture(std::string(picture.file));
        flag.setToolTip(ShownCountryName(kLeagueCountries[static_cast<std::size_t>(i)].text));
    }
    layout::text(Label2[5], 530, 194, 466, 22, "Ascensos y descensos", 11, colors::kCaption);
    for (int k = 0; k < 3; ++k) {
        // The panel's rows start at 220 with the same 24-pixel steps and the same mark offsets.
        const int rowTop = 220 + 24 * k;
        layout::text(Label1[2 + k], 550, rowTop, 206, 22, "", 10, colors::kValueRed);
        layout::text(Label1[5 + k], 790, rowTop, 210, 22, "", 10, colors::kValueRed);
        Mark(Image1[16 + k], 530, rowTop + 3, pic::kPromotedMark);
        Mark(Image1[19 + k], 770, rowTop + 3, pic::kRelegatedMark);
        Image1[16 + k].hide();
        Image1[19 + k].hide();
    }
    // Filling the controls here means the page shows the career's state as soon as it is built.
    ShowTitles();
}

// The table is rebuilt on each call because its entries hold references to this screen's labels.
// The last two entries (inPanel true) are the panel's own-league champion and cup winner, in
// Label1[0] and Label1[1].
std::array<TitleScreen::TitleLine, 8> TitleScreen::TitleLines()
{
    using T = SeasonTitlesState;
    return {{
        {Label2[1], leagueChampion, "Campeón de liga", &T::champion, false, 40, 26, 440, 13},
        {Label2[2], cupWinner, "Campeón de copa", &T::cupWinner, false, 40, 80, 440, 13},
        {Label2[6], championsLeagueWinner, "Campeón de la Liga de Campeones", &T::championsLeague, false, 40, 134, 440, 13},
        {Label2[4], uefaCupWinner, "Campeón de la Copa UEFA", &T::uefaCup, false, 40, 188, 440, 13},
        {Label2[8], playerOfTheYear, kPlayerOfTheYearHeading, &T::playerOfTheYear, false, 40, 242, 440, 13},
        {Label2[10], topScorer, "Máximo goleador", &T::topScorer, false, 40, 296, 440, 13},
        {Label2[0], Label1[0], "Campeón de liga", &T::champion, true, 530, 84, 466, 12},
        {Label2[3], Label1[1], "Campeón de copa", &T::cupWinner, true, 530, 140, 466, 12},
    }};
}

// A framed row never stands empty: a title nobody holds yet says so.
void TitleScreen::ShowTitle(platform::Label& value, const std::string& holder)
{
    value.setCaption(holder.empty() ? std::string(kUndecided) : holder);
}

void TitleScreen::ShowOwnTitles(bool inPanel)
{
    for (const TitleLine& t : TitleLines()) {
        // The pointer-to-member t.title picks the string from the career's titles; for example,
        // &T::champion reads titles.champion.
        if (t.inPanel == inPanel) ShowTitle(t.value, *g_.career.titles.*t.title);
    }
}

void TitleScreen::ShowOwnColumns(const std::array<std::string, 3>& promoted, const std::array<std::string, 3>& relegated)
{
    // Marks 10..12 pair with promotedLines and marks 13..15 with relegatedLines, as design placed
    // them.
    ShowColumn({&promotedLines[0], &promotedLines[1], &promotedLines[2]}, {&Image1[10], &Image1[11], &Image1[12]}, promoted);
    ShowColumn({&relegatedLines[0], &relegatedLines[1], &relegatedLines[2]}, {&Image1[13], &Image1[14], &Image1[15]},
               relegated);
}

void TitleScreen::ShowPanelColumns(const std::array<std::string, 3>& promoted, const std::array<std::string, 3>& relegated)
{
    // The panel's marks 16..18 and 19..21 pair with Label1[2..4] and Label1[5..7].
    ShowColumn({&Label1[2], &Label1[3], &Label1[4]}, {&Image1[16], &Image1[17], &Image1[18]}, promoted);
    ShowColumn({&Label1[5], &Label1[6], &Label1[7]}, {&Image1[19], &Image1[20], &Image1[21]}, relegated);
}

void TitleScreen::ShowTitles()
{
    const SeasonTitlesState& titles = *g_.career.titles;
    ShowOwnTitles(false);
    ShowOwnColumns(titles.promoted, titles.relegated);
    if (titles.tournamentShown) {
        // the winner headed as its champion, as the other titles are
        tournamentName.setCaption(std::string(words::ChampionOf(titles.tournament)));
        tournamentWinner.setCaption(titles.tournamentWinner);
    }
    tournamentName.setVisible(titles.tournamentShown);
    tournamentWinner.setVisible(titles.tournamentShown);
    // careerEnded switches the button's caption to the end caption; startOpen alone decides
    // whether the button can be pressed.
    Command1.setCaption(titles.careerEnded ? kCareerEndCaption : kSeasonStartCaption);
    Command1.setEnabled(titles.startOpen);
    // Each refresh resets the panel to the player's own league, replacing any country picked by
    // flag.
    ShowOwnLeague();
}

void TitleScreen::Command1_Click()
{
    // BeginNewSeason runs first, so every screen refreshed after it shows its result.
    const SeasonStart start = BeginNewSeason(g_.rules());
    g_.seasonBreakScreen->ShowSeasonStart();
    // For an ended career, the score page keeps only its restart link.
    if (start.careerEnded) g_.careerScoreScreen->ShowOnlyRestartLink();
    ShowSeasonAwards(start);
    ShowTitles();
}

void TitleScreen::ShowSeasonAwards(const SeasonStart& start)
{
    // The return means only one of the two pages comes up: the awards or the career score.
    if (start.awardToPlayer) {
        auto& awards = *g_.awardsScreen;
        awards.ShowAwards(start.playerOfTheYear, start.champion, start.cupWinner);
        awards.show();
        return;
    }
    g_.careerScoreScreen->show();
}

void ShowSeasonTitles(Game& g) { g.titleScreen->ShowTitles(); }

void OpenTitleScreen(Game& g)
{
    // The titles are refreshed before show, so the page never appears with old values.
    g.titleScreen->ShowTitles();
    g.titleScreen->show();
}

void ShowCareerEnd(Game& g)
{
    g.careerScoreScreen->ShowScore();
    OpenTitleScreen(g);
}

void AskToQuitOverTitlePage(Game& g)
{
    AskToQuit(g);
    // StayOnTitlePage redraws the other leagues' season once AskToQuit has returned.
    StayOnTitlePage(g.rules());
}

void TitleScreen::ShowOwnLeague()
{
    const SeasonTitlesState& titles = *g_.career.titles;
    ShowPanelColumns(titles.promoted, titles.relegated);
    ShowOwnTitles(true);
}

void TitleScreen::Form_Activate() { ShowTitles(); }

void TitleScreen::Image1_Click(int index)
{
    if (index < 0 || index >= kLeagueCountryCount) return;  // a mark, not a flag
    const std::string_view country = kLeagueCountries[static_cast<std::size_t>(index)].text;
    const SeasonTitlesState& titles = *g_.career.titles;
    const auto& leagues = g_.career.world->leagues;
    // The matching record's index i also indexes the drawn rows, so a country's rows are read by
    // its league's place in world->leagues.
    for (std::size_t i = 0; i < leagues.size(); ++i) {
        const LeagueRecord& league = leagues[i];
        if (league.name != country) continue;
        // Champion and cup-winner rows are never kNoClub, since the draw gives 0 or a ladder row,
        // so they go straight through Team.
        ShowTitle(Label1[0], Team(league, titles.championRow[i]));
        ShowTitle(Label1[1], Team(league, titles.cupWinnerRow[i]));
        ShowPanelColumns({TeamOrNone(league, titles.promotedRow1[i], kNonePromoted),
                          TeamOrNone(league, titles.promotedRow2[i], kNonePromoted),
                          TeamOrNone(league, titles.promotedRow3[i], kNonePromoted)},
                         {TeamOrNone(league, titles.relegatedRow1[i], kNoneRelegated),
                          TeamOrNone(league, titles.relegatedRow2[i], kNoneRelegated),
                          TeamOrNone(league, titles.relegatedRow3[i], kNoneRelegated)});
    }
    // For the player's own league, the career's titles replace the drawn rows just shown.
    if (country == g_.career.league->country) ShowOwnLeague();
}

void TitleScreen::Form_KeyPress(int keyAscii)
{
    // Key code 27 is Escape.
    if (keyAscii == 27) AskToQuitOverTitlePage(g_);
}

}  // namespace quindaro
