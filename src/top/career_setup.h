#pragma once
// The career set-up screen: a new player, his nation, league and club, and
// six skills from a budget of 150 points. Loading it only shows it: the
// set-up's rules below fill in what it offers, and each edit goes to a rule
// of the set-up's choices (season/setup_choices.h).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "career/career_choice.h"
#include "platform/form.h"
#include "season/career_start.h"

namespace quindaro {

class Game;
struct SetupChoice;

// The set-up screen's sliders: six skills, the total, the points left.
struct SliderSpec {
    const char* caption;
    int max;
    int value;
    int x, y;
    const char* maxText;
};
std::span<const SliderSpec> SliderSpecs();

class CareerSetupScreen : public CareerChoice {
public:
    explicit CareerSetupScreen(Game& g);

    platform::ControlArray<platform::Label> Label2;   // captions
    platform::TextBox Text1;                          // name
    platform::ControlArray<platform::Image> Image10;  // nation flags
    platform::ComboBox Combo2;                        // age
    platform::ControlArray<platform::Image> Image1;   // league flags
    platform::ComboBox Combo1;                        // club
    platform::Label Label1;                           // "Comenzar carrera"
    platform::Label Label10;                          // "Cargar partida"
    platform::ControlArray<platform::Slider> Slider1; // six skills, total, points to distribute
    platform::ControlArray<platform::Label> Label3;   // slider captions
    platform::ControlArray<platform::Label> Label4;   // "0" at each slider's left end
    platform::ControlArray<platform::Label> Label5;   // maximum at its right end
    platform::ControlArray<platform::Label> Label6;   // its value, beside its caption
    platform::ImageList ImageList1;                   // flags, by nation number

    void Image1_Click(int index);   // league
    void Image10_Click(int index);  // nation
    void Text1_Change();            // name
    void Combo2_Change();           // age rule
    void Combo2_Click();            // age from the list
    void Combo1_Click();            // club
    void HoldSlider(int index);         // a skill slider's handle taken
    void ApplySliderChange(int index);  // and let go: the move to the budget
    void Label1_Click();            // start the career
    void Label10_Click();           // load a saved game

    std::string flag(int number) override;

protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int keyAscii) override;

private:
    void Slider1_Change(int index);
    // Skill slider `index`'s value to the budget: kept, or back to the
    // choice's.
    void allot(int index);
    void showChoice();
    void showTotals();
    void showClubs();
    // The chosen league's and nation's flags framed, and no other.
    void showFlags();
    // Where skill slider `index` is kept in pressed_; the total and the
    // points left have no place there (a GameError).
    std::size_t skillSlot(int index) const;
    Game& g_;
    std::array<bool, 6> pressed_{};   // a skill slider's handle is held
    bool applying_ = false;           // the screen itself sets the sliders or the club
};

// The set-up as it comes up (the program's start, «Nueva partida»): the
// world's leagues read from their files, a European nation and the default
// league chosen, its clubs in the league table (the set-up screen lists
// them from there).
void LoadSetUpLeagues(Game& g);
// "Comenzar carrera": the career's start (season/career_start.h), and a
// career started shown: the news, the headers and the season's screen.
void StartCareer(Game& g, const SetupChoice& choice);

}  // namespace quindaro
