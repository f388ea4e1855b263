#pragma once
// The season-break screen, shown at the winter break and at the season end.
// Here: the final table and the best scorers that the season end adds.

#include "platform/form.h"

namespace quindaro {

class Game;

class SeasonBreakScreen : public platform::Form {
public:
    explicit SeasonBreakScreen(Game& g);

    // Final table: club names and points, leader first.
    platform::ListBox tabver, punkteso;
    // The five best scorers: 3 names, 2 goals.
    platform::ControlArray<platform::ListBox> List1;
    platform::ControlArray<platform::Label> Label1;  // 1: "Tabla"
    platform::ControlArray<platform::Label> Torl;    // 0: "Tabla de goleadores"
    platform::ControlArray<platform::Shape> Shape1;  // 0 around the table, 1 around the scorers
    platform::CommandButton Command1;                // the season turnover

    // The season turnover. Here: after the winter break the news page comes
    // back; at the season end the match screen's season counters, the
    // Champions-league group points and the clubs' points go back for the
    // new season, and the news page comes back; the rest of the turnover
    // comes with the seasons.
    void Command1_Click();

protected:
    void design() override;

    Game& g_;
};

}  // namespace quindaro
