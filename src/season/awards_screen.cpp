#include "season/awards_screen.h"

#include "career/league_fixtures.h"
#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "game/game.h"
#include "life/news_page_screen.h"
#include "season/title_screen.h"

namespace quindaro {

using platform::Align;

AwardsScreen::AwardsScreen(Game& g)
    : Form(g.stage(), "Form8"), Label1(*this, "Label1"), Label2(*this, "Label2"), Label3(*this, "Label3"),
      Label4(*this, "Label4"), Label5(*this, "Label5"), championTitle(*this, "championTitle"),
      cupTitle(*this, "cupTitle"), Image1(*this, "Image1"), Command1(*this, "Command1"), g_(g)
{
    Command1.onClick = [this] { Command1_Click(); };
}

void AwardsScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kAwardsBack.file));
    setBackColor(colors::kNight);
    // the title over the stage, the award in the spotlight
    layout::text(Label5, 112, 54, 800, 44, "", 26, colors::kAccentGold, Align::Center);
    Image1.move(402, 110, pic::kAward.width, pic::kAward.height);
    Image1.setPicture(std::string(pic::kAward.file));
    // the name card: the "1" in its disc, the name, the champion and the
    // cup winner beside their cups
    layout::text(Label4, 242, 376, 52, 36, "1", 22, colors::kCaption, Align::Center);
    layout::text(Label1, 318, 372, 480, 44, "", 24, colors::kValueRed);
    layout::text(championTitle, 300, 446, 496, 18, "Campeón de liga", 10, colors::kText);
    layout::text(Label2, 300, 462, 496, 26, "", 15, colors::kCaption);
    layout::text(cupTitle, 300, 494, 496, 18, "Campeón de copa", 10, colors::kText);
    layout::text(Label3, 300, 510, 496, 26, "", 15, colors::kCaption);
    layout::button(Command1, 412, 600, 200, 44, "Continuar");
}

void AwardsScreen::ShowAwards(const std::string& playerOfTheYear, const std::string& champion,
                             const std::string& cupWinner)
{
    Label5.setCaption(TitleScreen::kPlayerOfTheYearHeading);
    Label1.setCaption(playerOfTheYear);
    Label2.setCaption(champion);
    Label3.setCaption(cupWinner);
    // A title's name stands only over a club that won it.
    championTitle.setVisible(!champion.empty());
    cupTitle.setVisible(!cupWinner.empty());
}

void AwardsScreen::Command1_Click()
{
    CompleteLeagueMatchRecord(g_.career);
    g_.newsPage->show();
}

}  // namespace quindaro
