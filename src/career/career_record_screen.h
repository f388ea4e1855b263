#pragma once
// The career record's screen: the four popularity ratings, the season
// number, games and goals per competition, and the league's scorer table,
// as the career's record holds them.

#include "frame/framed_screen.h"

namespace quindaro {

class CareerRecordScreen : public FramedScreen {
public:
    explicit CareerRecordScreen(Game& g);

    // Popularity ratings.
    platform::Label fansRating, coachRating, nationalCoachRating, pressRating;  // fans, coach, national coach, press
    platform::Label seasonNumber;                  // season number, from 1
    // Games and goals by CompetitionColumn: this season and the whole career.
    platform::ControlArray<platform::Label> seasonGames, careerGames, seasonGoals, careerGoals;
    // Scorer table: 0 names in file order (hidden), 1 their goals (hidden),
    // 2 goals ranked, 3 names ranked.
    platform::ControlArray<platform::ListBox> List1;
    // Fixed captions.
    platform::ControlArray<platform::Label> seasonCaptions, careerCaptions;
    platform::Shape Shape1;
    platform::ControlArray<platform::Shape> Shape2;
    platform::Label goalsHeading;  // over the scorers' goals

    // The record as it stands into the captions and lists.
    void ShowRecord();

protected:
    void design() override;
    void Form_Activate() override;
};

}  // namespace quindaro
