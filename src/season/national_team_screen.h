#pragma once
// The national-team screen: the nation, its strength and competition, and
// what the national coach thinks of the player.

#include "frame/screen_frame.h"

namespace quindaro {

class NationalTeamScreen : public FramedScreen {
public:
    explicit NationalTeamScreen(Game& g);

    platform::Image Picture1;      // the nation's flag
    platform::Label nation;        // the nation
    platform::Label nast;          // the national team's strength
    platform::Label team;          // the player's standing in the national team
    platform::Label wmem;          // the competition of the season
    platform::Label butrainer;     // the national coach's opinion
    platform::Image Picture2;      // its picture
    platform::ImageList ImageList1;  // 1..5 the coach's attitude, 5 the best
    platform::CommandButton Command1;  // contact with the national coach
    // This week's national match: "Partido amistoso" or "Partido de
    // clasificación"; the qualification points; the next opponent's name
    // (0) and strength (1), "-" when there is none.
    platform::Label freund, punktena;
    platform::ControlArray<platform::Label> nagegner;
    // The season's qualification: "*" while open, "conseguido" or
    // " no conseguido" once judged.
    platform::Label qual;

    void Command1_Click();

protected:
    void design() override;
    void Form_Activate() override;
};

// The national coach's attitude for the rating n (floor of the national
// coach's popularity): text and picture; below 1 nothing changes.
void NationalCoachAttitude(NationalTeamScreen& national, long long n);

}  // namespace quindaro
