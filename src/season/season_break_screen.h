#pragma once
// The season-break screen, shown at the winter break and at the season end.
// A small newspaper, the board's verdict and the break salary, transfer
// news and offers, the break training, and at the season end the final
// table and the best scorers.

#include <array>
#include <cstdint>
#include <string>

#include "platform/form.h"
#include "season/break_news.h"

namespace quindaro {

class Game;

// The winter break's button.
inline constexpr const char* kStartSecondHalf = "Empezar la segunda vuelta";

// What the break is called in the private coach's offer and the salary's
// row: the winter's «parón», the summer's holidays at the season end.
struct BreakWords {
    const char* coachOffer;
    const char* salary;
};
inline constexpr BreakWords kWinterBreakWords{
    "¿Quieres aprovechar el parón para trabajar con un entrenador personal?", "Sueldo durante el parón"};
inline constexpr BreakWords kSummerBreakWords{
    "¿Quieres aprovechar las vacaciones para trabajar con un entrenador personal?", "Sueldo durante las vacaciones"};

class SeasonBreakScreen : public platform::Form {
public:
    explicit SeasonBreakScreen(Game& g);


    // The newspaper's panel, beneath every text of the left half.
    platform::Shape Shape3;
    // Final table: club names and points, leader first.
    platform::ListBox finalTableClubs, finalTablePoints;
    // The five best scorers: 3 names, 2 goals.
    platform::ControlArray<platform::ListBox> List1;
    platform::ControlArray<platform::Label> Label1;  // 1: "Clasificación"
    platform::ControlArray<platform::Label> topScorersHeading;  // 0: "Máximos goleadores"
    platform::ControlArray<platform::Shape> Shape1;  // 0 around the table, 1 around the scorers
    platform::CommandButton Command1;                // the season turnover
    // Over the scorers' goals and the table's points.
    platform::Label goalsHeading, pointsHeading;

    // The break training chosen with Option1.
    std::int16_t breakTrainingChoice = 1;  // 0 private coach, 1 none

    // 4 screen title, 0 newspaper, 1 training, 2 "Finanzas", 3 "Ofertas de fichaje"
    platform::ControlArray<platform::Label> Label2;
    platform::Label headline, newsText;                      // headline and text
    platform::ControlArray<platform::Label> coachOffer;    // the break training's offer
    platform::Frame Frame1;
    platform::ControlArray<platform::OptionButton> Option1;  // 0 private coach, 1 none
    platform::Label boardVerdict, breakSalaryHeading, breakSalary;           // the board's verdict, break salary
    platform::ControlArray<platform::Label> transferNews;      // transfer news and the offer
    platform::CommandButton acceptOfferButton;                 // "Fichar": take the offer
    platform::ControlArray<platform::Image> Image1;  // the countries' flags, for an offer abroad
    platform::Image Image2;

    // The season turnover: the break training at both breaks, then back to
    // the news page after the winter break, or the season's close and the
    // title screen at the season end.
    void Command1_Click();
    void Option1_Click(int index);
    // Transfer offers: a flag moves the offer abroad, "Fichar" accepts it,
    // and the season start carries the move out.
    void Image1_Click(int index);
    void acceptOfferButton_Click();

    // Shows the board's verdict and the transfer offer as the career holds
    // them (g.career.seasonBreak).
    void ShowBoardVerdict();
    void ShowTransferOffer();
    // At the season start: no offer, and no transfer news.
    void ShowSeasonStart();
    // A week's news; a break brings the screen up with the board's verdict
    // when it spoke.
    void ShowBreakNews(const BreakNews& news);

protected:
    void design() override;
    void Form_Load() override;

private:
    // The break is over: its tables, flags and news go, and the screen.
    void CloseBreak();

    Game& g_;

private:
    void ShowCountryFlags();
};

// Copies the final table and the five best scorers onto the season-break
// screen and shows them.
void ShowSeasonEndTables(Game& g);

}  // namespace quindaro
