#pragma once
// Private life and finances: money, health, family, the shop of possessions
// and the doors to the casino, the share depot and the paid actions.

#include <cstdint>

#include "frame/framed_screen.h"
#include "match/health_record.h"

namespace quindaro {

struct PartnerMood {
    const char* mood;
    int image;  // in the screen's image list
};
// What the private coach costs a week while he is hired.
inline constexpr long long kPrivateCoachFee = 700;

// The partner's mood by her satisfaction 0..7 (more counts as 7).
extern const PartnerMood kPartnerMoods[8];

class PrivateLifeScreen : public FramedScreen, public HealthRecord {
public:
    explicit PrivateLifeScreen(Game& g);

    // (6) weekly salary, (7) bank, (8) possessions, (9) fortune, shown from
    // the career's money (life/money.h); (11) marital status, (12) age,
    // (15) children, (16) partner, (18) the coach's weekly charge; the other
    // elements are captions. There is no (21) or (22).
    platform::ControlArray<platform::Label> Label1;
    platform::Label vakt;  // shows the value of the shares held
    // (0) "sano", "lesionado" or "sancionado"; (1) weeks still out.
    platform::ControlArray<platform::Label> verletzt;
    platform::Label karten;  // yellow cards collected in league matches
    platform::Label zuf;     // the partner's mood
    platform::ControlArray<platform::Label> zufsdfsd;  // (1) "Estado:"
    // (0) car, (1) home, (2) the partner's mood, (3) children, (4) plane.
    platform::ControlArray<platform::Image> Picture1;
    // (0) jewels, (1) watch.
    platform::ControlArray<platform::Image> Picture2;
    platform::ImageList ImageList1;
    // (0) "Ir al casino", (1)..(10) the shop.
    platform::ControlArray<platform::CommandButton> Command1;
    platform::CommandButton Command2;  // "Bolsa": the share depot
    platform::CommandButton Command3;  // "Imagen y consejos": the paid actions
    platform::CheckBox Check1;         // "Contratar": the private coach
    platform::CheckBox Check2;         // "Inversión arriesgada"
    // The stripes under the private card's five rows, each drawn only while
    // its row holds something.
    platform::ControlArray<platform::Image> rowPanel;

    double bank = 750;           // kept in saved games only
    std::int16_t zufrieden = 0;  // the partner's satisfaction
    std::int16_t fit = 0;        // 1 while the private coach is hired
    double fitge = 0;            // the private coach's weekly charge
    // What the player owns: car 0..3, home 0..4, plane, watch, jewels 0..1.
    std::int16_t auto_ = 0;
    std::int16_t haus = 0;
    std::int16_t flug = 0;
    std::int16_t uhr = 0;
    std::int16_t schmuck = 0;

    // Sets the partner's mood from the satisfaction z.
    void frau(std::int16_t& z);
    // Every change of a Label1 caption: the fortune's score points.
    void Label1_Change(int index);
    // Ticking or unticking the private coach, by hand or by the program.
    void Check1_Click();
    // (0) the casino; (1)..(10) a purchase in the shop.
    void Command1_Click(int index);
    void Command2_Click();  // the share depot
    void Command3_Click();  // the paid actions

    platform::ControlArray<platform::Label>& health() override { return verletzt; }
    platform::Label& cards() override { return karten; }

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
    // The age and children rows follow the partner's rows, or for a single
    // player take their places.
    void placeFamilyRows(bool married);
    // The purchase of shop row `index` (1..10).
    void Buy(int index);
};

}  // namespace quindaro
