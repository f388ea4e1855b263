/*
 * Runs the season-break screen at the winter break and at the season end. It lays out the hidden
 * season-end tables and the newspaper, break training, finances and transfer controls, fills them
 * from the break's news, and carries the player through the turnover. ShowBreakNews shows the
 * screen with captions for the kind of break and for the state of transfer interest; the flags
 * then let the player pick a country, and acceptOfferButton takes the offer. Command1 clears the
 * screen with CloseBreak and hands the training choice to ContinueAfterBreak. By its result, it
 * goes to the news page, the career's end, or the new season's title screen and summer tournament.
 */
#include "season/season_break_screen.h"

#include <initializer_list>

#include "career/league_files.h"
#include "career/list_rows.h"
#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "game/game.h"
#include "game/news_lines.h"
#include "life/money.h"
#include "life/news_page_screen.h"
#include "platform/names.h"
#include "platform/text.h"
#include "season/break_texts.h"
#include "season/break_training.h"
#include "season/career_end.h"
#include "season/national_tournament_screen.h"
#include "season/season_turnover.h"
#include "season/title_screen.h"
#include "season/top_scorers.h"
#include "season/transfer_offers.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "training/training_screen.h"

namespace quindaro {

namespace {

// The league countries' flags for offers from abroad, by nation picture.
constexpr int kLeagueCountryFlags[10] = {1, 5, 4, 2, 3, 7, 8, 9, 11, 13};

// The season-end tables stay hidden until the season's end shows them.
void list(platform::ListBox& l, int x, int y, int w, int h)
{
    // The list is placed, then hidden; only ShowSeasonEndTables reveals the season-end lists.
    layout::list(l, x, y, w, h);
    l.hide();
}

void heading(platform::Label& l, int x, int y, const char* text)
{
    layout::text(l, x, y, 300, 26, text, 14.25, colors::kWhite);
    l.hide();
}

// A column's heading on its panel, over the figures.
void columnHeading(platform::Label& l, int x, int y, const char* text)
{
    // Column headings are 16 high; the lists below start at y 68 and 228, under the headings at 50
    // and 210.
    layout::text(l, x, y, 62, 16, text, 9, colors::kCaption);
    l.hide();
}

// A light panel behind a table, over the stadium.
void panel(platform::Shape& s, int x, int y, int w, int h)
{
    layout::frame(s, x, y, w, h);
    s.setFilled(true);
    s.setFillColor(colors::kPanel);
    s.hide();
}

void groupTitle(platform::Label& l, int x, int y, int w, const char* text)
{
    layout::text(l, x, y, w, 22, text, 12, colors::kCaption);
}

void note(platform::Label& l, int x, int y, int w, int h, const std::string& text)
{
    layout::text(l, x, y, w, h, text, platform::Font{"Arial", 10, false}, colors::kText);
    // Word wrap lets the longer texts run over several lines within the set height.
    l.setWordWrap(true);
}

}  // namespace

SeasonBreakScreen::SeasonBreakScreen(Game& g)
    : Form(g.stage(), "saison"), Shape3(*this, "Shape3"), finalTableClubs(*this, "tabver"), finalTablePoints(*this, "punkteso"), List1(*this, "List1", {2, 3}),
      Label1(*this, "Label1", {1}), topScorersHeading(*this, "Torl", {0}), Shape1(*this, "Shape1", 2), Command1(*this, "Command1"),
      goalsHeading(*this, "goalsHeading"), pointsHeading(*this, "pointsHeading"),
      Label2(*this, "Label2", 5), headline(*this, "ueber"), newsText(*this, "spa"), coachOffer(*this, "frau", 2), Frame1(*this, "Frame1"),
      Option1(*this, "Option1", 2), boardVerdict(*this, "fin"), breakSalaryHeading(*this, "gehaltab"), breakSalary(*this, "gehalt"),
      transferNews(*this, "we", 4), acceptOfferButton(*this, "wechsel"), Image1(*this, "Image1", 10),
      Image2(*this, "Image2"), g_(g)
{
    // The option and flag arrays pass the clicked index on.
    Command1.onClick = [this] { Command1_Click(); };
    Option1.onClick = [this](int i) { Option1_Click(i); };
    Image1.onClick = [this](int i) { Image1_Click(i); };
    acceptOfferButton.onClick = [this] { acceptOfferButton_Click(); };
}

void SeasonBreakScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kSeasonBreakBack.file));
    setBackColor(colors::kNight);
    // right, over the stadium at the season end: the five best scorers and
    // the final table on light panels, their headings on the sky above
    heading(topScorersHeading[0], 632, 16, "Máximos goleadores");
    panel(Shape1[1], 624, 46, 390, 120);
    columnHeading(goalsHeading, 936, 50, "Goles");
    // The list pairs line up row by row, names in the wider list and figures in the narrow one at
    // x 934.
    list(List1[3], 640, 68, 290, 90);
    list(List1[2], 934, 68, 64, 90);
    heading(Label1[1], 632, 176, "Clasificación");
    panel(Shape1[0], 624, 206, 390, 546);
    columnHeading(pointsHeading, 936, 210, "Pts");
    list(finalTableClubs, 640, 228, 290, 516);
    list(finalTablePoints, 934, 228, 64, 516);

    // left: the break's title under the crest
    layout::text(Label2[4], 130, 34, 460, 56, "Parón de invierno", 24, colors::kWhite);
    // the newspaper
    layout::frame(Shape3, 16, 120, 588, 156);
    Shape3.setBorderColor(colors::kPanelEdge);
    Shape3.setBorderWidth(1);
    layout::text(Label2[0], 30, 126, 500, 26, kPaperName, 16, colors::kInk);
    layout::text(headline, 30, 164, 560, 26, "Termina la primera vuelta", 13, colors::kValueRed);
    note(newsText, 30, 192, 560, 78, "");
    // the break training, with the private coach beside his offer
    groupTitle(Label2[1], 32, 292, 280, "Entrenador personal");
    note(coachOffer[0], 32, 316, 290, 48, kWinterBreakWords.coachOffer);
    // Later only the offer text above changes; the cost line stays as laid out here.
    note(coachOffer[1], 32, 372, 290, 22, "Coste: " + MoneyText(static_cast<double>(kBreakCoachCost)));
    Image2.move(330, 296, 104, 104);
    Image2.setStretch(true);
    Image2.setPicture(std::string(pic::kTrainingCoach[1].file));
    Frame1.move(444, 298, 152, 100);
    Frame1.setTransparent(true);
    Option1[0].move(450, 318, 146, 26);
    Option1[0].setCaption("Entrenador personal");
    Option1[1].move(450, 352, 146, 26);
    Option1[1].setCaption("Sin entrenamiento");
    // "Sin entrenamiento" starts selected, so Form_Load reads choice 1 until the player picks the
    // coach.
    Option1[1].setValue(true);
    Option1.forEach([](int, platform::OptionButton& o) { o.setBackColor(colors::kPanel); });
    // finances
    groupTitle(Label2[2], 32, 426, 500, "Finanzas");
    note(boardVerdict, 32, 450, 500, 40, "Tu sueldo no cambia.");
    note(breakSalaryHeading, 32, 496, 330, 22, kWinterBreakWords.salary);
    layout::text(breakSalary, 370, 494, 140, 24, "7.500 €", 12, colors::kValueRed);
    // transfers: the news, an offer, and the countries for an offer abroad
    groupTitle(Label2[3], 32, 544, 500, "Ofertas de fichaje");
    note(transferNews[0], 32, 566, 520, 36, "No hay noticias");
    note(transferNews[3], 32, 602, 124, 22, "");
    layout::text(transferNews[1], 156, 600, 270, 22, "", 11, colors::kValueRed);
    layout::text(transferNews[2], 426, 600, 110, 22, "", 11, colors::kValueRed);
    for (int i = 0; i < 10; ++i) {
        Image1[i].move(32 + 44 * i, 628, 40, 30);
        Image1[i].setStretch(true);
        // Flag numbers start at 1, hence the - 1; ShowCountryFlags later sets these pictures again
        // from kLeagueCountries.
        Image1[i].setPicture(std::string(pic::kFlags[kLeagueCountryFlags[i] - 1].file));
        Image1[i].hide();
    }
    layout::button(acceptOfferButton, 480, 624, 112, 36, "Fichar");
    acceptOfferButton.hide();

    layout::button(Command1, 60, 696, 520, 40, kStartSecondHalf);
}

void SeasonBreakScreen::Form_Load()
{
    // Choice 1 means rest and 0 means the private coach, as Command1_Click maps them.
    breakTrainingChoice = Option1[1].value() ? 1 : 0;
}

void SeasonBreakScreen::Option1_Click(int index)
{
    // Any other index keeps the previous choice.
    if (index == 0 || index == 1) breakTrainingChoice = static_cast<std::int16_t>(index);
}

// The season turnover: at the winter break only the break training, at the
// season end the whole close of the season. The three career ends stop the
// turnover; the career's end is shown then, the title screen reading
// "Terminar".
void SeasonBreakScreen::Command1_Click()
{
    // The screen is cleared first, so the next break starts with no tables, flags or old captions.
    CloseBreak();
    // Choice 0 is the private coach; anything else rests.
    const BreakContinued on =
        ContinueAfterBreak(g_.rules(), breakTrainingChoice == 0 ? BreakTraining::PrivateCoach : BreakTraining::Rest);
    // The training screen refreshes when the break training gained a skill.
    if (on.skillGained) ShowTraining(g_);
    // After the winter break only the news page returns; on.closed is not read.
    if (on.winterBreak) {
        g_.newsPage->show();
        return;
    }
    const SeasonClosed& closed = on.closed;
    // The board verdict caption is rewritten only when the close spent one.
    if (closed.boardVerdictSpent) ShowBoardVerdict();
    if (closed.skillsWeakened) ShowTraining(g_);
    // A career end shows its own screen and skips the title screen and the summer.
    if (closed.careerEnded) {
        ShowCareerEnd(g_);
        return;
    }
    // The new season's number: no rival on the match sheet, the season's
    // outcome on the title screen.
    g_.showMatchSheet();
    // The title screen opens first; ShowSummer then opens the drawn tournament over it or, when
    // there is none, opens the title screen again.
    OpenTitleScreen(g_);
    ShowSummer(g_, closed.nationalTournament);
}

void SeasonBreakScreen::CloseBreak()
{
    // the season-end tables
    List1[3].hide();
    List1[2].hide();
    finalTableClubs.hide();
    finalTablePoints.hide();
    Label1[1].hide();
    topScorersHeading[0].hide();
    goalsHeading.hide();
    pointsHeading.hide();
    Shape1[0].hide();
    Shape1[1].hide();
    // All ten flags are hidden, whether or not ShowCountryFlags showed them.
    for (int k = 0; k < 10; ++k) Image1[k].hide();
    acceptOfferButton.hide();
    hide();
    // The newspaper, the break pay and the first two transfer captions are emptied for the next
    // break.
    for (auto* l : {&headline, &newsText, &breakSalary, &transferNews[0], &transferNews[1]}) l->setCaption("");
}

void SeasonBreakScreen::Image1_Click(int index)
{
    // An index outside the league countries does nothing.
    if (index < 0 || index >= kLeagueCountryCount) return;
    // Returns true when the chosen country produced an offer; the offer captions are refreshed
    // either way.
    const bool offered = ChooseOfferCountry(g_.career, index);
    ShowTransferOffer();
    // back after a flag that found somebody, gone after one that found nobody
    acceptOfferButton.setVisible(offered);
}

void SeasonBreakScreen::acceptOfferButton_Click()
{
    // Once the offer is taken, the flags, the strength, the signing line and the button all hide.
    for (int i = 0; i < 10; ++i) Image1[i].hide();
    transferNews[2].hide();
    transferNews[3].hide();
    acceptOfferButton.hide();
    // A raise shows the break's pay at the new salary.
    if (const auto salary = AcceptTransferOffer(g_.career)) {
        breakSalary.setCaption(MoneyText(static_cast<double>(kBreakPayWeeks * *salary)));
    }
}

void SeasonBreakScreen::ShowBoardVerdict()
{
    // Both breaks say the same words.
    const BoardVerdictTexts& texts = SeasonEndBoardVerdict();
    // Appends the weekly salary for the current salary level, floored to a whole amount and
    // followed by " por semana.".
    const auto withSalary = [this](const char* text) {
        const auto level = static_cast<std::size_t>(g_.career.cycle->salaryLevel);
        return text + MoneyText(static_cast<double>(platform::floorInt(kSalaryByLevel.at(level)))) + " por semana.";
    };
    // Only the cut and the three raises name the new salary; None empties the caption.
    switch (g_.career.seasonBreak->verdict) {
    case BoardVerdictKind::None: boardVerdict.setCaption(""); break;
    case BoardVerdictKind::NotSatisfied: boardVerdict.setCaption(texts.notSatisfied); break;
    case BoardVerdictKind::Cut: boardVerdict.setCaption(withSalary(texts.cut)); break;
    case BoardVerdictKind::Weak: boardVerdict.setCaption(texts.weak); break;
    case BoardVerdictKind::Raise: boardVerdict.setCaption(withSalary(texts.raise)); break;
    case BoardVerdictKind::Content: boardVerdict.setCaption(texts.content); break;
    case BoardVerdictKind::RaiseTwo: boardVerdict.setCaption(withSalary(texts.raiseTwo)); break;
    case BoardVerdictKind::RaiseToNine: boardVerdict.setCaption(withSalary(texts.raiseToNine)); break;
    case BoardVerdictKind::Thrilled: boardVerdict.setCaption(texts.thrilled); break;
    }
}

void SeasonBreakScreen::ShowTransferOffer()
{
    const SeasonBreakState& offer = *g_.career.seasonBreak;
    // With no offer, all three captions are emptied rather than keeping an earlier offer's words.
    transferNews[1].setCaption(offer.hasOffer ? offer.offerClub : "");
    transferNews[2].setCaption(offer.hasOffer ? OfferStrength(offer.offerStrength) : "");
    transferNews[3].setCaption(offer.hasOffer ? kWantsToSignYou : "");
}

void SeasonBreakScreen::ShowSeasonStart()
{
    // The offer captions are refreshed and the transfer news line is emptied.
    ShowTransferOffer();
    transferNews[0].setCaption("");
}

void SeasonBreakScreen::ShowBreakNews(const BreakNews& news)
{
    const bool seasonEnd = news.kind == BreakNews::Break::SeasonEnd;
    // With no break only the transfer part below updates; the screen is not shown here.
    if (news.kind != BreakNews::Break::None) {
        // The season-end tables fill and show only at the season end.
        if (seasonEnd) ShowSeasonEndTables(g_);
        show();
        const BreakWords& words = seasonEnd ? kSummerBreakWords : kWinterBreakWords;
        // The title, coach offer, salary heading and button caption all follow the break kind, so
        // a winter break after a season end gets its own words back.
        Label2[4].setCaption(seasonEnd ? "Fin de la temporada" : "Parón de invierno");
        coachOffer[0].setCaption(words.coachOffer);
        breakSalaryHeading.setCaption(words.salary);
        Command1.setCaption(seasonEnd ? "Continuar" : kStartSecondHalf);
        // The leader is row 0 of the table.
        const std::string leader = platform::clubNamed(RowOrEmpty(g_.career.leagueTable->tableClubs, 0));
        headline.setCaption((seasonEnd ? "El campeón es " : "El campeón de invierno es ") + leader);
        // The paper starts with the top scorers' line and a space, then the fans' vote when there
        // is one.
        std::string paper = TopScorersLine(*g_.career.record, seasonEnd) + " ";
        if (news.fansVote) {
            paper += "La afición elige a " + g_.career.profile->name + " mejor jugador de " +
                     (seasonEnd ? "la temporada." : "la primera vuelta.");
        }
        newsText.setCaption(paper);
        breakSalary.setCaption(MoneyText(static_cast<double>(news.breakPay)));
        // The board's words show only when the board spoke at this break.
        if (news.boardSpoke) ShowBoardVerdict();
    }
    transferNews[0].setCaption(news.transferLine);
    // Interest hides only the accept button; NoInterest hides the offer's three captions; NoOffer
    // leaves everything as it is; Offer fills and shows the captions, the button and the country
    // flags.
    switch (news.transfer) {
    case BreakNews::Transfer::Interest: acceptOfferButton.hide(); break;
    case BreakNews::Transfer::NoInterest:
        for (int i = 1; i <= 3; ++i) transferNews[i].hide();
        break;
    case BreakNews::Transfer::NoOffer: break;
    case BreakNews::Transfer::Offer:
        ShowTransferOffer();
        acceptOfferButton.show();
        for (int i = 1; i <= 3; ++i) transferNews[i].show();
        ShowCountryFlags();
        break;
    }
}

void SeasonBreakScreen::ShowCountryFlags()
{
    // Each country's flag number from kLeagueCountries starts at 1, hence kFlags[flag - 1]; only
    // the first kLeagueCountryCount images are shown.
    for (int k = 0; k < kLeagueCountryCount; ++k) {
        const int flag = kLeagueCountries[static_cast<std::size_t>(k)].flag;
        Image1[k].setPicture(std::string(pic::kFlags[flag - 1].file));
        Image1[k].show();
    }
}

void ShowSeasonEndTables(Game& g)
{
    auto& target = *g.seasonBreakScreen;
    const auto& table = *g.career.leagueTable;
    const auto& record = *g.career.record;
    target.finalTableClubs.clear();
    target.finalTablePoints.clear();
    target.List1[3].clear();
    target.List1[2].clear();
    // The bound is inclusive: lastClubRow 17 gives 18 rows, leader first, with points added as
    // text.
    for (int i = 0; i <= g.career.world->lastClubRow; ++i) {
        target.finalTableClubs.addItem(RowAt(table.tableClubs, i, "clasificación"));
        target.finalTablePoints.addItem(platform::numText(RowAt(table.tablePoints, i, "puntos de la clasificación")));
    }
    // Exactly five scorer rows are added, names into List1[3] and goals into List1[2].
    for (int i = 0; i < 5; ++i) {
        target.List1[3].addItem(RowAt(record.rankedNames, i, "Máximos goleadores"));
        target.List1[2].addItem(platform::numText(RowAt(record.rankedGoals, i, "Goles")));
    }
    // Everything is filled before any of it shows.
    target.List1[3].show();
    target.List1[2].show();
    target.finalTableClubs.show();
    target.finalTablePoints.show();
    target.Label1[1].show();
    target.topScorersHeading[0].show();
    target.goalsHeading.show();
    target.pointsHeading.show();
    target.Shape1[0].show();
    target.Shape1[1].show();
}

}  // namespace quindaro
