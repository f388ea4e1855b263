/*
 * Lays out the career set-up screen, shows the set-up's current choice from g_.setup, and sends
 * each edit to a set-up rule (ChooseLeague, ChooseNation, ChooseAge, ChooseClub, AllotStartPoint),
 * then redraws what the edit touched. Sliders 0 to 5 hold the skills and draw on the budget;
 * slider 6 shows the points spent and slider 7 the points left plus one. applying_ marks values
 * the screen sets itself, so that Slider1_Change and Combo1_Click do not take them for edits.
 * pressed_ holds a dragged skill slider back from the budget until its handle is let go.
 */
#include "top/career_setup.h"

#include <string_view>

#include "career/league_files.h"
#include "frame/field_layout.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "frame/framed_screen.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "platform/counts.h"
#include "platform/text.h"
#include "savegame/save_load.h"
#include "season/setup_choices.h"
#include "state/league.h"

namespace quindaro {

using platform::Align;
using platform::Color;
using platform::Font;

namespace {
// Left edges in pixels of the twelve nation flags, by Image10 index; all stand in one row at y
// 154.
constexpr int kNationX[12] = {49, 128, 286, 207, 365, 444, 523, 602, 681, 760, 839, 918};
// Left edges of the ten league flags, by Image1 index, 48 pixels apart at y 350.
constexpr int kLeagueX[10] = {49, 97, 145, 193, 241, 289, 337, 385, 433, 481};

// Each slider's caption, maximum, start value, position and right-end text, by Slider1 index. The
// skills start at 5 each, 30 in all, which matches SetupChoice's default pointsLeft of 150 - 30 =
// 120. "Te quedan" goes to 151 because it shows the points left plus one. Slider order is not
// Skill order; kSliderSkills maps a slider index to its Skill.
constexpr SliderSpec kSliders[8] = {
    {"Velocidad", 100, 5, 687, 539, "100"},
    {"Potencia de disparo", 100, 5, 74, 539, "100"},
    {"Instinto de gol", 100, 5, 286, 539, "100"},
    {"Astucia", 100, 5, 74, 644, "100"},
    {"Tiro libre/penalti", 100, 5, 490, 539, "100"},
    {"Estado físico", 90, 5, 286, 644, "90"},
    {"Total", 600, 0, 490, 644, "600"},
    {"Te quedan", 151, 0, 687, 644, "150"},
};
// Slider1 indices of the two sliders that only show sums.
constexpr int kTotal = 6;
constexpr int kFree = 7;
}  // namespace

std::span<const SliderSpec> SliderSpecs() { return kSliders; }

CareerSetupScreen::CareerSetupScreen(Game& g)
    : CareerChoice(g.stage(), "Formstart"), Label2(*this, "Label2", {0, 1, 2, 3, 4, 7, 22, 31}), Text1(*this, "Text1"),
      Image10(*this, "Image10", 12), Combo2(*this, "Combo2"), Image1(*this, "Image1", 10), Combo1(*this, "Combo1"),
      Label1(*this, "Label1"), Label10(*this, "Label10"), Slider1(*this, "Slider1", 8), Label3(*this, "Label3", 8),
      Label4(*this, "Label4", 8), Label5(*this, "Label5", 8), Label6(*this, "Label6", 8), ImageList1(*this, "ImageList1"), g_(g)
{
    Image1.onClick = [this](int i) { Image1_Click(i); };
    Image10.onClick = [this](int i) { Image10_Click(i); };
    Text1.onChange = [this] { Text1_Change(); };
    Combo2.onChange = [this] { Combo2_Change(); };
    Combo2.onClick = [this] { Combo2_Click(); };
    Combo1.onClick = [this] { Combo1_Click(); };
    // Handle down and up bracket a drag: HoldSlider marks pressed_ so Slider1_Change does not
    // allot on each step, and ApplySliderChange clears the mark and allots once.
    Slider1.onMouseDown = [this](int i, platform::MouseButton, int, int, int) { HoldSlider(i); };
    Slider1.onMouseUp = [this](int i, platform::MouseButton, int, int, int) { ApplySliderChange(i); };
    Slider1.onChange = [this](int i) { Slider1_Change(i); };
    Label1.onClick = [this] { Label1_Click(); };
    Label10.onClick = [this] { Label10_Click(); };
}

void CareerSetupScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kSetupBack.file));
    setKeyPreview(true);

    auto caption = [](platform::Label& l, int x, int y, int w, const std::string& text, double size = 12) {
        layout::text(l, x, y, w, 22, text, size, colors::kInk);
    };
    caption(Label2[0], 49, 81, 210, "Nombre del jugador");
    Text1.move(270, 77, 230, 29);
    Text1.setMaxLength(25);
    Text1.setFileCharsOnly(true);  // the name goes into saved games as it is
    Text1.setFont(Font{"Arial", 12, true});
    Text1.setForeColor(colors::kText);
    Text1.setBackColor(colors::kWhite);

    caption(Label2[2], 49, 126, 300, "Nacionalidad");
    Image10.forEach([](int i, platform::Image& flag) {
        flag.move(kNationX[i], 154, 65, 55);
        flag.setToolTip(ShownCountryName(kNations[static_cast<std::size_t>(i)].text));
        flag.setForeColor(colors::kFlagFrame);
    });
    // Only the first flag of each row is framed at design; showFlags reframes both rows by the
    // choice once the screen loads or activates.
    Image10[0].setBorderStyle(1);

    caption(Label2[1], 49, 242, 140, "Edad");
    Combo2.move(203, 238, 81, 28);
    Combo2.setEditable(true);
    Combo2.setFont(Font{"Arial", 12, true});
    for (const int age : kStartAges) Combo2.addItem(platform::numText(age));
    // The same age as SetupChoice's default.
    Combo2.setText("19");

    caption(Label2[3], 48, 301, 300, "Elección de equipo");
    caption(Label2[22], 49, 329, 100, "Liga", 9.75);
    Image1.forEach([](int i, platform::Image& flag) {
        flag.move(kLeagueX[i], 350, 40, 40);
        flag.setToolTip(ShownCountryName(kLeagueCountries[static_cast<std::size_t>(i)].text));
        flag.setForeColor(colors::kFlagFrame);
    });
    Image1[0].setBorderStyle(1);
    caption(Label2[31], 539, 336, 200, "Equipo", 9.75);
    Combo1.move(539, 357, 296, 28);
    Combo1.setFont(Font{"Arial", 11.25, true});

    auto button = [](platform::Label& l, int y, const char* text) { layout::text(l, 704, y, 190, 24, text, 14.25, colors::kInk); };
    button(Label1, 250, "Comenzar carrera");
    button(Label10, 285, "Cargar partida");

    caption(Label2[4], 77, 441, 250, "Habilidades del jugador", 14.25);
    // The budget, apart from what is left of it (the last slider).
    caption(Label2[7], 306, 444, 250, "Máximo: " + platform::counted(SetupChoice::kBudget, platform::nouns::kPoint),
            11.25);
    Label2[7].setForeColor(colors::kText);

    Slider1.forEach([this](int i, platform::Slider& s) {
        const SliderSpec& spec = kSliders[i];
        s.move(spec.x, spec.y, 145, 33);
        s.setMax(spec.max);
        s.setValue(spec.value);
        // Coarser ticks for the total (600) and "Te quedan" (151), ticks of 10 for the skills
        // (100, fitness 90).
        s.setTickFrequency(spec.max >= 150 ? 50 : 10);
        auto& c = Label3[i];
        c.move(spec.x, spec.y - 22, 145, 20);
        c.setCaption(spec.caption);
        c.setFont(Font{"Arial", 9.75, true});
        c.setForeColor(colors::kInk);
        c.setTransparent(true);
        auto end = [&](platform::Label& l, int x, const char* text, Align a) {
            l.move(x, spec.y + 8, 26, 16);
            l.setCaption(text);
            l.setFont(Font{"Arial", 8.25});
            l.setForeColor(colors::kText);
            l.setTransparent(true);
            l.setAlignment(a);
        };
        end(Label4[i], spec.x - 28, "0", Align::Right);
        end(Label5[i], spec.x + 147, spec.maxText, Align::Left);
        auto& value = Label6[i];
        value.move(spec.x + 147, spec.y - 22, 36, 20);
        value.setCaption(std::to_string(spec.value));
        value.setFont(Font{"Arial", 9.75, true});
        value.setForeColor(colors::kInk);
        value.setTransparent(true);
    });
    // "Total" and "Te quedan" only show the sums.
    Slider1[kTotal].setEnabled(false);
    Slider1[kFree].setEnabled(false);

    // Pictures go in pic::kFlags order; flag() reads them by nation number, from 1.
    for (const auto& flag : pic::kFlags) ImageList1.add(std::string(flag.file));
}

void CareerSetupScreen::Form_Load()
{
    PlaySoundAlways(g_, SoundCue::CrowdCheer);
    show();
    showChoice();
}

void CareerSetupScreen::Form_Activate() { showFlags(); }

void CareerSetupScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

// The choice as it stands: the name, the age, the skills and the league's
// clubs, the chosen one marked.
void CareerSetupScreen::showChoice()
{
    // A copy, so that if the setText calls below fire Text1_Change or Combo2_Change and these
    // change the live choice, the lines after them still read the choice as it stood.
    const SetupChoice choice = g_.setup->choice;
    applying_ = true;
    Text1.setText(choice.name);
    Combo2.setText(std::to_string(choice.age));
    // Set under applying_: Slider1_Change shows each value but allots none.
    for (int i = 0; i < 6; ++i) Slider1[i].setValue(choice.skill(kSliderSkills[static_cast<std::size_t>(i)]));
    applying_ = false;
    showTotals();
    showClubs();
    showFlags();
}

void CareerSetupScreen::showFlags()
{
    const SetupChoice& choice = g_.setup->choice;
    Image1.forEach([&choice](int i, platform::Image& flag) {
        flag.setBorderStyle(kLeagueCountries[static_cast<std::size_t>(i)].text == choice.country ? 1 : 0);
    });
    Image10.forEach([&choice](int i, platform::Image& flag) {
        flag.setBorderStyle(kNations[static_cast<std::size_t>(i)].number == choice.nation ? 1 : 0);
    });
}

void CareerSetupScreen::showTotals()
{
    const SetupChoice& choice = g_.setup->choice;
    // With the default 120 points left, the total shows 150 - 120 = 30 and "Te quedan" is set to
    // 121, which Slider1_Change shows as 120.
    Slider1[kTotal].setValue(SetupChoice::kBudget - choice.pointsLeft);
    // "Te quedan" runs one above the points left: the last is never spent.
    Slider1[kFree].setValue(choice.pointsLeft + 1);
}

// The league's clubs, the one the career takes chosen: the club picked, or
// the one a career without a pick starts with. Showing it picks nothing.
void CareerSetupScreen::showClubs()
{
    Combo1.clear();
    for (const auto& club : g_.career.leagueTable->byStrength.names) Combo1.addItem(club);
    // The row comes from the choice: the club picked or the start club a choice without a pick
    // gets. A row past the list's end leaves the list without a selection.
    const int row = StartClubRow(g_.setup->choice);
    if (row < Combo1.listCount()) {
        applying_ = true;
        Combo1.setListIndex(row);
        applying_ = false;
    }
}

void CareerSetupScreen::Image1_Click(int index)
{
    // The league rule takes the game's rules rather than the choice alone; showClubs then relists
    // the clubs from the career's league table.
    ChooseLeague(g_.rules(), index);
    showFlags();
    showClubs();
}

void CareerSetupScreen::Image10_Click(int index)
{
    ChooseNation(g_.setup->choice, index);
    showFlags();
}

void CareerSetupScreen::Text1_Change() { NameThePlayer(g_.setup->choice, Text1.text()); }

// An age typed that the set-up does not offer shows as the one taken.
void CareerSetupScreen::Combo2_Change()
{
    Combo2.setText(platform::numText(ChooseAge(g_.setup->choice, Combo2.text())));
}

// A click takes the listed age; unlike a typed change, the box's text is left as it is.
void CareerSetupScreen::Combo2_Click() { ChooseAge(g_.setup->choice, Combo2.text()); }

void CareerSetupScreen::Combo1_Click()
{
    // Skipped while showClubs sets the list index, so only the user's pick reaches ChooseClub.
    if (applying_) return;
    ChooseClub(g_.setup->choice, Combo1.listIndex(), Combo1.text());
}

// A skill slider is dragged: its value counts when the handle is let go.
void CareerSetupScreen::HoldSlider(int index)
{
    // Only the six skill sliders have a pressed_ slot.
    if (index < 0 || index >= 6) return;
    pressed_[skillSlot(index)] = true;
}

void CareerSetupScreen::ApplySliderChange(int index)
{
    if (index < 0 || index >= 6) return;
    pressed_[skillSlot(index)] = false;
    allot(index);
}

void CareerSetupScreen::allot(int index)
{
    SetupChoice& choice = g_.setup->choice;
    const Skill skill = kSliderSkills[skillSlot(index)];
    // The rule gets the change, not the new value. For example, with a skill at 5 and its slider
    // moved to 40 it gets +35; if it refuses, the slider goes back to 5 under applying_, so the
    // reset does not allot again. The totals are shown in both cases.
    if (!AllotStartPoint(choice, skill, Slider1[index].value() - choice.skill(skill))) {
        applying_ = true;
        Slider1[index].setValue(choice.skill(skill));
        applying_ = false;
    }
    showTotals();
}

// Any slider's value is shown beside it. A skill changed without the mouse
// (keys, a click on the groove) goes to the budget at once.
void CareerSetupScreen::Slider1_Change(int index)
{
    if (index < 0 || index >= 8) return;
    // "Te quedan" runs one above the points left: the last is never spent.
    Label6[index].setCaption(std::to_string(Slider1[index].value() - (index == kFree ? 1 : 0)));
    // The two sum sliders never allot, and neither do values the screen sets itself or a handle
    // still held; those held changes go through ApplySliderChange.
    if (index >= 6 || applying_ || pressed_[skillSlot(index)]) return;
    allot(index);
}

std::size_t CareerSetupScreen::skillSlot(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= pressed_.size()) {
        // The message names the screen and the index asked for.
        throw platform::GameError("Índice fuera de rango: " + name() + ".Slider1(" + std::to_string(index) + ")");
    }
    return static_cast<std::size_t>(index);
}

// The career starts from the choice as the edits left it.
void CareerSetupScreen::Label1_Click() { StartCareer(g_, g_.setup->choice); }

void CareerSetupScreen::Label10_Click() { LoadCareer(g_); }

std::string CareerSetupScreen::flag(int number)
{
    // A number outside 1 to the list's count gives an empty string instead of a picture.
    if (number < 1 || number > ImageList1.count()) return {};
    return ImageList1.picture(number);
}

}  // namespace quindaro
