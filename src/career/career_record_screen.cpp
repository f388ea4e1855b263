/*
 * Lays out and fills the career record screen. design places the fixed captions, value labels,
 * framed panels and four scorer lists once. Each activation then copies the career's record state
 * into them through ShowRecord, so the numbers that design writes are only placeholders until the
 * first activation.
 */
#include "career/career_record_screen.h"

#include "frame/pictures.h"
#include "frame/field_layout.h"
#include "frame/list_box_rows.h"
#include "game/game.h"
#include "platform/text.h"
#include "state/record.h"

namespace quindaro {

using layout::frame;
using colors::kCaption;
using colors::kText;
using colors::kValueRed;
using layout::text;

using platform::Align;
using platform::Font;

namespace {

// Replaces the list's rows with the numbers as text, in order. An empty vector leaves the list
// empty, because the list is cleared first.
void Fill(platform::ListBox& list, const std::vector<int>& rows)
{
    list.clear();
    for (const int row : rows) list.addItem(platform::numText(row));
}

}  // namespace

// The arrays are built with their counts: four columns each for games and goals, four scorer lists
// and 17 season captions. careerCaptions is given {0, 15}, the only two indices design touches,
// for the two Total headings.
CareerRecordScreen::CareerRecordScreen(Game& g)
    : FramedScreen(g, "Form4"), fansRating(*this, "fabo"), coachRating(*this, "trbo"), nationalCoachRating(*this, "nabo"), pressRating(*this, "prbo"),
      seasonNumber(*this, "saison"), seasonGames(*this, "spi", 4), careerGames(*this, "spito", 4), seasonGoals(*this, "Tor", 4),
      careerGoals(*this, "Torto", 4), List1(*this, "List1", 4), seasonCaptions(*this, "Torl", 17), careerCaptions(*this, "Torlto", {0, 15}),
      Shape1(*this, "Shape1"), Shape2(*this, "Shape2", 4), goalsHeading(*this, "goalsHeading")
{
}

void CareerRecordScreen::design()
{
    designFrame(std::string(pic::kCareerBack.file));

    // scorer table, upper left
    frame(Shape1, 10, 162, 496, 300);
    text(seasonCaptions[0], 26, 172, 400, 26, "Máximos goleadores", 14.25, kCaption);
    text(goalsHeading, 402, 204, 86, 18, "Goles", 9, kCaption);
    // Lists 0 and 1 sit under list 2 and stay hidden, so only the ranked goals and ranked names
    // are seen. The hidden pair still receives its rows from ShowRecord.
    List1.forEach([](int k, platform::ListBox& l) {
        l.setFont(Font{"Arial", 9.75, true});
        l.setForeColor(kText);
        l.setBackColor(colors::kWhite);
        if (k == 3) l.move(26, 224, 370, 222);
        if (k == 2) l.move(400, 224, 90, 222);
        if (k == 0 || k == 1) {
            l.move(400, 224, 90, 222);
            l.hide();
        }
    });

    // popularity, upper right, and the season in a panel of its own below it
    frame(Shape2[0], 516, 162, 498, 224);
    text(seasonCaptions[9], 532, 172, 440, 26, "Popularidad (de -20 a 20)", 14.25, kCaption);
    const char* raters[4] = {"Afición", "Entrenador", "Seleccionador", "Prensa"};
    platform::Label* ratings[4] = {&fansRating, &coachRating, &nationalCoachRating, &pressRating};
    // These are starting captions only, and Form_Activate overwrites each with the record's value.
    // Rows step 36 down, so k = 3 puts the value label at 212 + 108 = 320.
    const char* starts[4] = {"1", "2", "1", "1"};
    for (int k = 0; k < 4; ++k) {
        text(seasonCaptions[10 + k], 540, 214 + 36 * k, 260, 22, raters[k], 11.25, kText);
        text(*ratings[k], 820, 212 + 36 * k, 60, 24, starts[k], 12, kValueRed, Align::Right);
    }
    frame(Shape2[3], 516, 394, 498, 68);
    text(seasonCaptions[16], 540, 416, 260, 24, "Temporada", 12, kCaption);
    text(seasonNumber, 820, 416, 60, 24, "1", 12, kValueRed, Align::Right);

    // games and goals, lower left and lower right
    frame(Shape2[1], 10, 472, 496, 264);
    frame(Shape2[2], 516, 472, 498, 264);
    text(seasonCaptions[14], 325, 482, 80, 22, "Temporada", 9.75, kCaption, Align::Center);
    text(careerCaptions[15], 410, 482, 70, 22, "Total", 9.75, kCaption, Align::Center);
    text(seasonCaptions[15], 835, 482, 80, 22, "Temporada", 9.75, kCaption, Align::Center);
    text(careerCaptions[0], 920, 482, 70, 22, "Total", 9.75, kCaption, Align::Center);
    const char* games[4] = {"Partidos de liga", "Partidos de copa", "Partidos en competiciones internacionales",
                            "Partidos con la selección"};
    const char* goals[4] = {"Goles de liga", "Goles de copa", "Goles en competiciones internacionales", "Goles con la selección"};
    // Row c holds competition column c on both panels. For example, c = 3 gives y = 522 + 150 =
    // 672, inside the panels that span 472 to 736.
    for (int c = 0; c < 4; ++c) {
        const int y = 522 + 50 * c;
        text(seasonCaptions[1 + c], 26, y, 296, 22, games[c], 9.75, kText);
        text(seasonGames[c], 330, y, 70, 24, "0", 12, kValueRed, Align::Center);
        text(careerGames[c], 410, y, 70, 24, "0", 12, kValueRed, Align::Center);
        text(seasonCaptions[5 + c], 532, y, 296, 22, goals[c], 9.75, kText);
        text(seasonGoals[c], 840, y, 70, 24, "0", 12, kValueRed, Align::Center);
        text(careerGoals[c], 920, y, 70, 24, "0", 12, kValueRed, Align::Center);
    }
}

void CareerRecordScreen::Form_Activate()
{
    ShowRecord();
    ShowHeader();
}

// Copies every rating, the season and the four competition columns as whole-number text, then
// refills the four scorer lists. The names go through ShowRows and the goals through Fill, and
// each list is wholly replaced.
void CareerRecordScreen::ShowRecord()
{
    using platform::numText;
    const CareerRecordState& r = *g_.career.record;
    fansRating.setCaption(numText(r.fans));
    coachRating.setCaption(numText(r.coach));
    nationalCoachRating.setCaption(numText(r.nationalCoach));
    pressRating.setCaption(numText(r.press));
    seasonNumber.setCaption(numText(r.season));
    for (int c = 0; c < 4; ++c) {
        const auto k = static_cast<std::size_t>(c);
        seasonGames[c].setCaption(numText(r.games[k]));
        careerGames[c].setCaption(numText(r.careerGames[k]));
        seasonGoals[c].setCaption(numText(r.goals[k]));
        careerGoals[c].setCaption(numText(r.careerGoals[k]));
    }
    ShowRows(List1[0], r.scorerNames);
    Fill(List1[1], r.scorerGoals);
    Fill(List1[2], r.rankedGoals);
    ShowRows(List1[3], r.rankedNames);
}

}  // namespace quindaro
