/*
 * Lays out the season-break screen and runs the season's turnover from its button. design() puts
 * the season-end tables, hidden, on the right, and the newspaper, break training, finances and
 * transfer controls on the left; ShowSeasonEndTables later fills and reveals those tables.
 * Command1 applies the break training, then either resumes after the winter break or closes the
 * season, and sets up the national tournament only when the close did not end the career.
 * CloseSeason runs its steps in a fixed order and returns true at the first step that ends the
 * career. ShowBoardVerdict and ShowTransferOffer write captions from the career's season-break
 * state.
 */
#include "season/season_break.h"

#include "career/list_rows.h"
#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "game/game.h"
#include "game/news_lines.h"
#include "platform/text.h"
#include "season/break_texts.h"
#include "season/season_turnover.h"

namespace quindaro {

namespace {

// The league countries' flags for offers from abroad, by nation picture.
constexpr int kLeagueCountryFlags[10] = {1, 5, 4, 2, 3, 7, 8, 9, 11, 13};

// The season-end tables stay hidden until the season's end shows them.
void list(platform::ListBox& l, int x, int y, int w, int h)
{
    // The list is hidden right after placing; in this file only ShowSeasonEndTables reveals it.
    layout::list(l, x, y, w, h);
    l.hide();
}

void heading(platform::Label& l, int x, int y, const char* text)
{
    layout::text(l, x, y, 300, 26, text, 14.25, colors::kWhite);
    l.hide();
}

// A light panel behind a table, over the stadium.
void panel(platform::Shape& s, int x, int y, int w, int h)
{
    layout::frame(s, x, y, w, h);
    s.setFilled(true);
    // The panel is filled with the panel colour so the table reads over the stadium picture.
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
    // Word wrap lets the longer texts run over several lines within the given height.
    l.setWordWrap(true);
}

}  // namespace

SeasonBreakScreen::SeasonBreakScreen(Game& g)
    : Form(g.stage(), "saison"), Shape3(*this, "Shape3"), tabver(*this, "tabver"), punkteso(*this, "punkteso"), List1(*this, "List1", {2, 3}),
      Label1(*this, "Label1", {1}), Torl(*this, "Torl", {0}), Shape1(*this, "Shape1", 2), Command1(*this, "Command1"),
      Label2(*this, "Label2", 5), ueber(*this, "ueber"), spa(*this, "spa"), frau(*this, "frau", 2), Frame1(*this, "Frame1"),
      Option1(*this, "Option1", 2), fin(*this, "fin"), gehaltab(*this, "gehaltab"), gehalt(*this, "gehalt"),
      we(*this, "we", 4), wechsel(*this, "wechsel"), Image1(*this, "Image1", 10),
      Image2(*this, "Image2"), g_(g)
{
    // The option and flag arrays pass the clicked index to their handlers.
    Command1.onClick = [this] { Command1_Click(); };
    Option1.onClick = [this](int i) { Option1_Click(i); };
    Image1.onClick = [this](int i) { Image1_Click(i); };
    wechsel.onClick = [this] { wechsel_Click(); };
}

void SeasonBreakScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kSeasonBreakBack.file));
    setBackColor(colors::kNight);
    // right, over the stadium at the season end: the five best scorers and
    // the final table on light panels, their headings on the sky above
    heading(Torl[0], 632, 16, "Máximos goleadores");
    // Each table is two lists side by side, names at x 640 and figures at x 934, on a panel placed
    // behind them.
    panel(Shape1[1], 624, 46, 390, 120);
    list(List1[3], 640, 54, 290, 104);
    list(List1[2], 934, 54, 64, 104);
    heading(Label1[1], 632, 176, "Clasificación");
    panel(Shape1[0], 624, 206, 390, 546);
    list(tabver, 640, 214, 290, 530);
    list(punkteso, 934, 214, 64, 530);

    // left: the break's title under the crest
    layout::text(Label2[4], 130, 34, 460, 56, "Parón de invierno", 24, colors::kWhite);
    // the newspaper
    layout::frame(Shape3, 16, 120, 588, 156);
    Shape3.setBorderColor(colors::kPanelEdge);
    Shape3.setBorderWidth(1);
    layout::text(Label2[0], 30, 126, 500, 26, kPaperName, 16, colors::kInk);
    layout::text(ueber, 30, 164, 560, 26, "Termina la primera vuelta", 13, colors::kValueRed);
    note(spa, 30, 192, 560, 78, "");
    // the break training, with the private coach beside his offer
    groupTitle(Label2[1], 32, 292, 280, "Entrenador personal");
    note(frau[0], 32, 316, 290, 48, kWinterBreakWords.coachOffer);
    note(frau[1], 32, 372, 290, 22, "Coste: " + platform::amountText(kBreakCoachCost));
    Image2.move(330, 296, 104, 104);
    Image2.setStretch(true);
    Image2.setPicture(std::string(pic::kTrainingCoach[1].file));
    Frame1.move(444, 298, 152, 100);
    Frame1.setTransparent(true);
    Option1[0].move(450, 318, 146, 26);
    Option1[0].setCaption("Entrenador personal");
    Option1[1].move(450, 352, 146, 26);
    Option1[1].setCaption("Sin entrenamiento");
    // "Sin entrenamiento" starts selected, so Form_Load reads choice 1 unless the player picks the
    // coach.
    Option1[1].setValue(true);
    Option1.forEach([](int, platform::OptionButton& o) { o.setBackColor(colors::kPanel); });
    // finances
    groupTitle(Label2[2], 32, 426, 500, "Finanzas");
    note(fin, 32, 450, 500, 40, "Tu sueldo no cambia.");
    note(gehaltab, 32, 496, 330, 22, kWinterBreakWords.salary);
    layout::text(gehalt, 370, 494, 140, 24, "7.500", 12, colors::kValueRed);
    // transfers: the news, an offer, and the countries for an offer abroad
    groupTitle(Label2[3], 32, 544, 500, "Ofertas de fichaje");
    note(we[0], 32, 566, 520, 36, "No hay noticias");
    note(we[3], 32, 602, 124, 22, "");
    layout::text(we[1], 156, 600, 270, 22, "", 11, colors::kValueRed);
    layout::text(we[2], 426, 600, 110, 22, "", 11, colors::kValueRed);
    for (int i = 0; i < 10; ++i) {
        Image1[i].move(32 + 44 * i, 628, 40, 30);
        Image1[i].setStretch(true);
        // Flag numbers start at 1, hence the - 1: i = 1 takes number 5 and so kFlags[4].
        Image1[i].setPicture(std::string(pic::kFlags[kLeagueCountryFlags[i] - 1].file));
        Image1[i].hide();
    }
    layout::button(wechsel, 480, 624, 112, 36, "Cambiar");
    wechsel.hide();

    layout::button(Command1, 60, 696, 520, 40, kStartSecondHalf);
}

void SeasonBreakScreen::Form_Load()
{
    // Choice 1 means no training and 0 means the private coach.
    breakTrainingChoice = Option1[1].value() ? 1 : 0;
}

void SeasonBreakScreen::Option1_Click(int index)
{
    // Any other index leaves the choice as it was.
    if (index == 0 || index == 1) breakTrainingChoice = static_cast<std::int16_t>(index);
}

// The season turnover: at the winter break only the break training, at the
// season end the whole close of the season. The three career ends finish
// the turnover themselves and show the title screen reading "Terminar".
void SeasonBreakScreen::Command1_Click()
{
    // The break training is applied at both breaks, before anything else.
    ApplyBreakTraining(g_);
    // Returns true at the winter break, and the turnover stops after the training.
    if (ResumeAfterWinterBreak(g_)) return;
    // Returns true when the close ended the career; the national tournament is then not set up.
    if (CloseSeason(g_)) return;
    SetupNationalTournament(g_);
}

void SeasonBreakScreen::ShowBoardVerdict()
{
    // Both breaks say the same words.
    const BoardVerdictTexts& texts = SeasonEndBoardVerdict();
    // Appends the weekly salary for the current salary level, floored to a whole amount and
    // followed by " por semana.".
    const auto withSalary = [this](const char* text) {
        const auto level = static_cast<std::size_t>(g_.career.cycle.salaryLevel);
        return text + platform::amountText(platform::floorInt(kSalaryByLevel.at(level))) + " por semana.";
    };
    // Only the cut and the three raises name the new salary; None empties the caption.
    switch (g_.career.seasonBreak.verdict) {
    case BoardVerdictKind::None: fin.setCaption(""); break;
    case BoardVerdictKind::NotSatisfied: fin.setCaption(texts.notSatisfied); break;
    case BoardVerdictKind::Cut: fin.setCaption(withSalary(texts.cut)); break;
    case BoardVerdictKind::Weak: fin.setCaption(texts.weak); break;
    case BoardVerdictKind::Raise: fin.setCaption(withSalary(texts.raise)); break;
    case BoardVerdictKind::Content: fin.setCaption(texts.content); break;
    case BoardVerdictKind::RaiseTwo: fin.setCaption(withSalary(texts.raiseTwo)); break;
    case BoardVerdictKind::RaiseToNine: fin.setCaption(withSalary(texts.raiseToNine)); break;
    case BoardVerdictKind::Thrilled: fin.setCaption(texts.thrilled); break;
    }
}

void SeasonBreakScreen::ShowTransferOffer()
{
    const SeasonBreakState& offer = g_.career.seasonBreak;
    // With no offer, all three captions are emptied rather than left over from an earlier offer.
    we[1].setCaption(offer.hasOffer ? offer.offerClub : "");
    we[2].setCaption(offer.hasOffer ? OfferStrength(offer.offerStrength) : "");
    we[3].setCaption(offer.hasOffer ? kWantsToSignYou : "");
}

bool CloseSeason(Game& g)
{
    // Relegation and the board verdict can end the career before clubs are exchanged or strengths
    // drift, and aging can end it after the competitions reset. AdvanceSeasonNumber runs last, so
    // an ended career keeps its season number.
    ResetSeasonCounters(g);
    DecideSeasonTitles(g);
    if (CheckRelegationEnd(g)) return true;
    if (ApplyBoardVerdict(g)) return true;
    ExchangeRelegatedClubs(g);
    DriftClubStrengths(g);
    ResetCompetitions(g);
    if (AgePlayer(g)) return true;
    AssignEuropeanPlaces(g);
    AdvanceSeasonNumber(g);
    return false;
}

void ShowSeasonEndTables(Game& g)
{
    auto& target = *g.seasonBreakScreen;
    const auto& table = g.career.leagueTable;
    const auto& record = g.career.record;
    target.tabver.clear();
    target.punkteso.clear();
    target.List1[3].clear();
    target.List1[2].clear();
    // The bound is inclusive: lastTeamIndex 17 gives 18 rows, 0 to 17, leader first.
    for (int i = 0; i <= g.session.lastTeamIndex; ++i) {
        target.tabver.addItem(RowAt(table.tableClubs, i, "clasificación"));
        target.punkteso.addItem(RowAt(table.tablePoints, i, "puntos de la clasificación"));
    }
    // Exactly five scorer rows are added, names into List1[3] and goals into List1[2].
    for (int i = 0; i < 5; ++i) {
        target.List1[3].addItem(RowAt(record.rankedNames, i, "Máximos goleadores"));
        target.List1[2].addItem(platform::numText(RowAt(record.rankedGoals, i, "Goles")));
    }
    // The lists, headings and panels stay hidden until they are filled, then all show at once.
    target.List1[3].show();
    target.List1[2].show();
    target.tabver.show();
    target.punkteso.show();
    target.Label1[1].show();
    target.Torl[0].show();
    target.Shape1[0].show();
    target.Shape1[1].show();
}

}  // namespace quindaro
