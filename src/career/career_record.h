#pragma once
// The career record: the four popularity ratings, the season number, games
// and goals per competition, and the league's scorer table.

#include "frame/screen_frame.h"

namespace quindaro {

// Column of the game and goal counters: 0 league, 1 national cup,
// 2 European club cups and the international club cup, 3 national team.
enum CompetitionColumn { kLeagueColumn = 0, kCupColumn = 1, kEuropeColumn = 2, kNationalColumn = 3 };

class CareerRecordScreen : public FramedScreen {
public:
    explicit CareerRecordScreen(Game& g);

    // Popularity ratings, whole numbers as text, kept within -20..20 by ClampRatings.
    platform::Label fabo, trbo, nabo, prbo;  // fans, coach, national coach, press
    platform::Label saison;                  // season number, from 1
    // Games and goals by CompetitionColumn: this season and the whole career.
    platform::ControlArray<platform::Label> spi, spito, Tor, Torto;
    // Scorer table: 0 names in file order (hidden), 1 their goals (hidden),
    // 2 goals ranked, 3 names ranked.
    platform::ControlArray<platform::ListBox> List1;
    // Fixed captions.
    platform::ControlArray<platform::Label> Torl, Torlto;
    platform::Shape Shape1;
    platform::ControlArray<platform::Shape> Shape2;

    // Brings each rating back into -20..20: the weekly cycle after every
    // match, and the statistics link before the screen shows.
    void ClampRatings();

protected:
    void design() override;
    void Form_Activate() override;
};

}  // namespace quindaro
