#pragma once
// Private life and finances: money, health, family, the shop of possessions
// and the doors to the casino, the share depot and the paid actions.

#include <cstdint>
#include <string>

#include "frame/framed_screen.h"

namespace quindaro {

enum class Health : std::uint8_t;

// The health row as the screen shows it: «Sano», «Lesionado (2 semanas)»,
// «Sancionado (1 partido)».
std::string HealthShown(Health health, int weeksOut);

class PrivateLifeScreen : public FramedScreen {
public:
    explicit PrivateLifeScreen(Game& g);
    // Its copy of the player's age (Career::lifeCopy).
    void ShowAge();
    // The salary, the bank, the possessions, the shares and the fortune
    // (Career::money), as the screen shows them each time it comes up.
    void ShowMoney();
    // What the player owns: each place its possession's picture from the
    // shop, or the blank; the baby and the partner's mood when there.
    void ShowPossessions();

    // (6) weekly salary, (7) bank, (8) possessions, (9) fortune, shown from
    // the career's money (life/money.h); (11) marital status, (15) children,
    // (16) partner, (18) the coach's weekly charge, shown from its private
    // life; (12) age, a copy of the header's; the other
    // elements are captions. There is no (21) or (22).
    platform::ControlArray<platform::Label> Label1;
    platform::Label sharesValue;  // shows the value of the shares held
    // (0) the health, with what it still counts, shown from the career; (1)
    // empty: the weeks still out are said in (0).
    platform::ControlArray<platform::Label> healthRow;
    platform::Label yellowCards;  // yellow cards collected in league matches, shown from the career
    platform::Label partnerMood;     // the partner's mood, shown from the career
    platform::ControlArray<platform::Label> moodCaption;  // (1) "Ánimo:", the partner's mood
    // (0) car, (1) home, (2) the partner's mood, (3) children, (4) plane.
    platform::ControlArray<platform::Image> Picture1;
    // (0) jewels, (1) watch.
    platform::ControlArray<platform::Image> Picture2;
    platform::ImageList ImageList1;
    // (0) "Ir al casino", (1)..(10) the shop.
    platform::ControlArray<platform::CommandButton> Command1;
    platform::CommandButton Command2;  // "Ir a la bolsa": the share depot
    platform::CommandButton Command3;  // "Cuidar tu imagen": the paid actions
    platform::CheckBox Check1;         // "Contratar": the private coach
    platform::CheckBox Check2;         // "Inversión arriesgada"
    platform::Label shopHeading;       // "Comprar", over the shop's buttons
    // The stripes under the private card's five rows, each drawn only while
    // its row holds something.
    platform::ControlArray<platform::Image> rowPanel;

    // Ticking or unticking the private coach or the risky investments by
    // hand; the screen showing the career's choice changes nothing.
    void Check1_Click();
    void Check2_Click();
    // (0) the casino; (1)..(10) a purchase in the shop.
    void Command1_Click(int index);
    void Command2_Click();  // the share depot
    void Command3_Click();  // the paid actions

protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void designMoney();
    void designButtons();
    void designCondition();
    void designPrivate();
    void designPictures();
    // The health and the cards as the career holds them.
    void ShowCondition();
    // The family, the partner, the coach and what the player owns.
    void ShowPrivate();
    // The age and children rows follow the partner's rows, or for a single
    // player take their places.
    void placeFamilyRows(bool married);
};

}  // namespace quindaro
