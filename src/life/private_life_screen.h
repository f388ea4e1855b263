#pragma once
// Private life and finances: money, health, family.

#include <cstdint>

#include "frame/screen_frame.h"

namespace quindaro {

class PrivateLifeScreen : public FramedScreen {
public:
    explicit PrivateLifeScreen(Game& g);

    // (6) weekly salary, (7) bank, (8) possessions, (9) fortune, (11) marital
    // status, (12) age; the other elements are captions.
    platform::ControlArray<platform::Label> Label1;
    platform::Label vakt;  // value of the shares held
    // (0) "sano", "lastimado" or "suspendido"; (1) weeks still out.
    platform::ControlArray<platform::Label> verletzt;
    platform::Label karten;  // yellow cards collected in league matches
    platform::Label zuf;  // the partner's mood
    platform::ControlArray<platform::Image> Picture1;  // (2) the partner's mood
    platform::ImageList ImageList1;
    platform::ControlArray<platform::CommandButton> Command1;  // (0) "Ir al Casino"
    platform::CommandButton Command3;                          // "Acciones"

    std::int32_t bank = 750;
    std::int16_t zufrieden = 0;  // the partner's satisfaction
    std::int16_t fit = 0;        // 1 while the private coach is hired
    double fitge = 0;            // the private coach's weekly charge

    // Sets the partner's mood from the satisfaction z.
    void frau(std::int16_t& z);
    // Every change of a Label1 caption: the fortune's score points.
    void Label1_Change(int index);
    // "Acciones": the paid help, once a week.
    void Command3_Click();

protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;
};

}  // namespace quindaro
