// The chance screen: its look, loading and activation, what it draws of
// the chance engine's state, the presses it hands over, and the skills'
// colours under the mouse.

#include "chance/chance_screen.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "chance/chance_tables.h"
#include "chance/goal_zones.h"
#include "frame/field_layout.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "frame/framed_screen.h"
#include "game/game.h"
#include "game/shot_power.h"
#include "platform/field_count.h"
#include "platform/text.h"
#include "state/chance.h"
#include "state/match.h"
#include "state/player.h"
#include "training/skills.h"

namespace quindaro {

using platform::Color;
using platform::Font;
using platform::fix;
using platform::numText;
using platform::val;
using namespace chance_tables;

namespace {
using layout::kTwipsPerPixel;

// A control placed in twips.
void place(platform::Control& c, int left, int top, int width, int height)
{
    // Converts each twip measure to pixels by integer division, so any remainder below one pixel
    // is dropped; position and size are rounded down separately.
    c.move(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

// Places the image in twips, loads the picture file named by the spec, stretches it to fill the
// box and sets whether it starts visible.
void placePicture(platform::Image& image, const PictureSpec& spec, int left, int top, int width, int height,
             bool visible)
{
    place(image, left, top, width, height);
    image.setPicture(std::string(spec.file));
    image.setStretch(true);
    image.setVisible(visible);
}

// The two buttons of every answer pair stand side by side: the first spans 1650 to 4950 twips,
// which leaves a 120-twip gap before the second at 5070.
constexpr int kPairLeft0 = 1650;
constexpr int kPairLeft1 = 5070;
constexpr int kPairWidth = 3300;
constexpr int kPairHeight = 495;

// Tops of the seven skill rows, 480 twips apart; row i of both captions and values uses
// kSkillTops[i].
constexpr int kSkillTops[7] = {1365, 1845, 2325, 2805, 3285, 3765, 4245};
}  // namespace

// Counts 1 to 10 take the ordinal line from the table: count 3 reads kLines[2], "Tu tercera
// ocasión de gol". Every other count, including 0 and 11, falls back to the numbered form, such as
// "Tu ocasión de gol n.º 11".
std::string ChanceCountLine(long long count)
{
    static constexpr const char* kLines[] = {
        "Tu primera ocasión de gol", "Tu segunda ocasión de gol", "Tu tercera ocasión de gol",
        "Tu cuarta ocasión de gol",  "Tu quinta ocasión de gol",  "Tu sexta ocasión de gol",
        "Tu séptima ocasión de gol", "Tu octava ocasión de gol",  "Tu novena ocasión de gol",
        "Tu décima ocasión de gol"};
    if (count >= 1 && count <= 10) return kLines[count - 1];
    return "Tu ocasión de gol n.º " + numText(count);
}

// Builds the form over the game's stage and binds three members to fields of the career's chance,
// so that chance must exist when the screen is constructed. The body then routes every control
// event to a handler.
ChanceScreen::ChanceScreen(Game& g)
    : Form(g.stage(), "action"), situationCode(g.career.chance->code), chipShot(g.career.chance->chipShot),
      trickChosen(g.career.chance->trickChosen), situationTitle(*this, "was"),
      situationText(*this, "erg"),
      firstResult(*this, "erga"), secondResult(*this, "ergb"), verdict(*this, "ergc"), Label1(*this, "Label1", {0, 1}),
      skillCaptions(*this, "Label21", 8), skillValues(*this, "nT", 7),
      Image9(*this, "Image9"), Image8(*this, "Image8"), Label2(*this, "Label2", {1}), Line3(*this, "Line3"),
      powerGauge(*this, "schu"), Timer1(*this, "Timer1"), Image13(*this, "Image13"), Image20(*this, "Image20"),
      Image24(*this, "Image24"), Image29(*this, "Image29"), Image19(*this, "Image19"), Image30(*this, "Image30"),
      Image28(*this, "Image28"), Image1(*this, "Image1"), Image18(*this, "Image18"), Image23(*this, "Image23"),
      Image2(*this, "Image2"), Image3(*this, "Image3"), Image22(*this, "Image22"), scene(*this, "scene"), Image16(*this, "Image16", 12),
      soloPair(*this, "los", 2), counterPair(*this, "konter", 2), highBallPair(*this, "fall", 2),
      wingPair(*this, "fallfl", 2), offsidePair(*this, "losab", 2), quickFreeKickPair(*this, "losfo", 2),
      keeperPair(*this, "torw", 2), Check1(*this, "Check1"),
      Check2(*this, "Check2"), Frame1(*this, "Frame1"), Option1(*this, "Option1", 2), Command1(*this, "Command1"),
      choicePanel(*this, "choicePanel"), textsPanel(*this, "textsPanel"), g_(g)
{
    // The twelve goal zones share one array: the press, the release and a lost press each pass the
    // zone's index on to the engine through its handler.
    Image16.onMouseDown = [this](int i, platform::MouseButton b, int s, int x, int y) { Image16_MouseDown(i, b, s, x, y); };
    Image16.onMouseUp = [this](int i, platform::MouseButton b, int s, int x, int y) { Image16_MouseUp(i, b, s, x, y); };
    Image16.onPressLost = [this](int) { Image16_PressLost(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Command1.onClick = [this] { Command1_Click(); };
    Check1.onClick = [this] { Check1_Click(); };
    Check2.onClick = [this] { Check2_Click(); };
    Option1.onClick = [this](int i) { Option1_Click(i); };
    highBallPair.onClick = [this](int i) { highBallPair_Click(i); };
    wingPair.onClick = [this](int i) { wingPair_Click(i); };
    offsidePair.onClick = [this](int i) { offsidePair_Click(i); };
    soloPair.onClick = [this](int i) { soloPair_Click(i); };
    counterPair.onClick = [this](int i) { counterPair_Click(i); };
    keeperPair.onClick = [this](int i) { keeperPair_Click(i); };
    quickFreeKickPair.onClick = [this](int i) { quickFreeKickPair_Click(i); };
    using Move = void (ChanceScreen::*)(int);
    // Pairs each answer array with its hover handler, so the seven button arrays can be wired by
    // one loop.
    const std::pair<platform::ControlArray<platform::CommandButton>*, Move> hovers[] = {
        {&highBallPair, &ChanceScreen::highBallPair_MouseMove},
        {&wingPair, &ChanceScreen::wingPair_MouseMove},
        {&counterPair, &ChanceScreen::counterPair_MouseMove},
        {&soloPair, &ChanceScreen::soloPair_MouseMove},
        {&offsidePair, &ChanceScreen::offsidePair_MouseMove},
        {&quickFreeKickPair, &ChanceScreen::quickFreeKickPair_MouseMove},
        {&keeperPair, &ChanceScreen::keeperPair_MouseMove},
    };
    // The handler's member pointer is captured by value for each array; the lambda drops the
    // button, shift and position arguments and passes on only the button's index.
    for (const auto& hover : hovers) {
        const auto handler = hover.second;
        hover.first->onMouseMove = [this, handler](int i, platform::MouseButton, int, int, int) { (this->*handler)(i); };
    }
}

// Lays the screen out at 1024 by 768 pixels. Key preview lets the form see keys before its
// controls do, so Escape reaches Form_KeyPress whichever control has focus.
void ChanceScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kChanceBack.file));
    setBackColor(colors::kChanceGround);
    setKeyPreview(true);

    const Font title{"Arial", 14.25, true};
    const Font line{"Arial", 11.25, true};
    // The title holds two lines; the lines below each hold two of their own;
    // all stand at one left edge.
    layout::textTwips(situationTitle, 1050, 7665, 8085, 690, "", title, colors::kText);
    layout::textTwips(situationText, 1050, 8355, 8010, 645, "", line, colors::kText);
    layout::textTwips(firstResult, 1050, 8940, 7800, 645, "", line, colors::kText);
    layout::textTwips(secondResult, 1050, 9630, 8085, 630, "", line, colors::kText);
    layout::textTwips(verdict, 1050, 10215, 8085, 885, "", title, colors::kValueRed);
    // The count is said in the line (0): its own box stays empty.
    layout::textTwips(Label1[1], 840, 7260, 375, 375, "", title, colors::kText, platform::Align::Right);
    // Label1[0] carries the count as a whole line. ShowChanceCount rewrites it, so the
    // first-chance caption set here only stands until a chance is counted.
    layout::textTwips(Label1[0], 1050, 7260, 8625, 495, ChanceCountLine(1), title, colors::kText);
    // No chance counted yet.
    Label1[0].hide();
    Label1[1].hide();

    const Font skill{"Arial", 9.75, true};
    // Only rows 0 to 6 are skills; skillCaptions has eight members and index 7 is used below for
    // the "Óptimo" mark.
    for (int i = 0; i <= 6; ++i) {
        layout::textTwips(skillCaptions[i], 11235, kSkillTops[i], 2070, 255, kSkillCaptions[i], skill,
                          colors::kMuted);
        layout::textTwips(skillValues[i], 13350, kSkillTops[i], 495, 255, "", skill, colors::kMuted, platform::Align::Right);
    }

    // The power bar: its frame, the bar, "Tiro" and the optimum's mark.
    placePicture(Image9, pic::kBarFrame, 1785, 4935, 6255, 270, true);
    // The bar starts at its rest width; ShowPower later sets its width from the engine's power.
    placePicture(Image8, pic::kBar, 1785, 4935, PowerBar::kRestTwips, 270, true);
    Image8.setWidthTwips(PowerBar::kRestTwips);
    layout::textTwips(Label2[1], 1785, 4620, 4455, 255, "Tiro", Font{"Arial", 12, true}, colors::kText);
    // A thin filled red rectangle across the bar marks the optimum; the bar runs from 1785 twips,
    // so the mark stands 3240 twips along it.
    place(Line3, 5025, 5145, 30, 360);
    Line3.setShape(platform::ShapeKind::Rectangle);
    Line3.setBorderWidth(0);
    Line3.setFilled(true);
    Line3.setFillColor(colors::kValueRed);
    layout::textTwips(skillCaptions[7], 4620, 5565, 855, 255, "Óptimo", Font{"Arial", 9, true}, colors::kText,
                      platform::Align::Center);
    // The gauge holds the same power value, from 0 to 50, but stays hidden.
    place(powerGauge, 5985, 210, 5295, 255);
    powerGauge.setMin(0);
    powerGauge.setMax(50);
    powerGauge.hide();  // the power as a number; the user reads the drawn bar
    // The timer ticks every 100 ms from the moment the form is designed; Engine().Tick does
    // nothing unless a press is charging, so idle ticks are harmless.
    Timer1.setInterval(100);
    Timer1.setTimerEnabled(true);

    // The keeper at rest, catching the ball at each group of zones, the
    // goal, the miss and the keeper holding the ball.
    placePicture(Image13, pic::kKeeperRest, 4620, 2415, 765, 2145, true);
    // The keeper pictures stay hidden. ShowChance shows one by the engine's pictures array, whose
    // order must match the array built there.
    placePicture(Image20, pic::kKeeperTopLeft, 1365, 1260, 915, 2175, false);
    placePicture(Image24, pic::kKeeperLowLeft, 1050, 3465, 2325, 990, false);
    placePicture(Image29, pic::kKeeperUpLeft, 3255, 1470, 1560, 2505, false);
    placePicture(Image19, pic::kKeeperFeetLeft, 3150, 3330, 900, 1200, false);
    placePicture(Image30, pic::kKeeperUpRight, 5460, 1470, 1560, 2505, false);
    placePicture(Image28, pic::kKeeperFeetRight, 5670, 3330, 900, 1200, false);
    placePicture(Image1, pic::kKeeperTopRight, 7140, 1050, 1560, 2505, false);
    placePicture(Image18, pic::kKeeperMidRight, 7875, 2520, 975, 2100, false);
    placePicture(Image23, pic::kKeeperLowRight, 6300, 3465, 2325, 990, false);
    placePicture(Image2, pic::kGoal, 3780, 3000, 2265, 1470, false);  // above the "Tiro" panel
    placePicture(Image3, pic::kMiss, 9765, 3885, 525, 1500, false);
    placePicture(Image22, pic::kKeeperHolds, 4200, 2400, 1545, 2175, false);
    placePicture(scene, pic::kSceneWall, 10290, 6270, 4740, 3390, false);

    // The goal zones: transparent, above the pictures.
    for (int k = 0; k < goal::kZones; ++k) {
        const goal::Rect r = goal::ZonePixels(k);
        Image16[k].move(r.left, r.top, r.width, r.height);
        Image16[k].setMouseIcon(std::string(pic::kZoneCursor.file));
    }

    // This order is the order of the Answers enum, and kPairs is read by the same index p, so a
    // reordering here must be made in both.
    platform::ControlArray<platform::CommandButton>* buttons[7] = {
        &soloPair, &counterPair, &highBallPair, &wingPair, &offsidePair, &quickFreeKickPair, &keeperPair};
    for (int p = 0; p < 7; ++p) {
        auto& pair = *buttons[p];
        place(pair[0], kPairLeft0, kPairs[p].top, kPairWidth, kPairHeight);
        place(pair[1], kPairLeft1, kPairs[p].top, kPairWidth, kPairHeight);
        pair[0].setCaption(kPairs[p].first);
        pair[1].setCaption(kPairs[p].second);
        for (int i : {0, 1}) {
            pair[i].setFont(Font{"Arial", 11.25, true});
            pair[i].hide();
        }
    }

    // Check1, Check2 and the two shot-kind options share one row around Frame1. All four start
    // hidden, and ShowChance shows each by its own flag in the engine's state.
    const Font tick{"Arial", 11.25, true};
    place(Check1, 3540, 6165, 2655, 600);
    Check1.setCaption("Engañar al portero");
    place(Check2, 3120, 6255, 4020, 465);
    Check2.setCaption("Tirarse simulando una falta");
    place(Frame1, 1650, 6075, 6720, 735);
    Frame1.setTransparent(true);
    place(Option1[0], 1650 + 150, 6075 + 120, 3150, 615);
    Option1[0].setCaption("Intentar un tiro picado");
    place(Option1[1], 1650 + 3570, 6075 + 120, 2250, 615);
    Option1[1].setCaption("Tirar sin picarla");
    for (platform::Control* c : {static_cast<platform::Control*>(&Check1), static_cast<platform::Control*>(&Check2),
                                 static_cast<platform::Control*>(&Option1[0]),
                                 static_cast<platform::Control*>(&Option1[1])}) {
        c->setFont(tick);
        c->setForeColor(colors::kText);
        c->setTransparent(true);
        c->hide();
    }
    // The chip option starts selected; ChooseChip selects it again when a chance opens on code 0.
    Option1[0].setValue(true);
    Frame1.hide();
    // The answers' and the texts' panels with their shadows around them.
    layout::panel(choicePanel, pic::kChoicePanel, 96, 390);
    layout::panel(textsPanel, pic::kChanceTextsPanel, 36, 466);

    place(Command1, 11235, 5250, 2550, 495);
    Command1.setCaption("Continuar");
    Command1.setFont(Font{"Arial", 12, true});
}

// Each event builds a fresh engine over the game's rules and this screen as its view. Everything
// the engine changes lives in the career's chance, so nothing is lost between presses.
ChanceEngine ChanceScreen::Engine() { return ChanceEngine(g_.rules(), *this); }

// A screen loaded shows the chance as it stands.
void ChanceScreen::Form_Load()
{
    // Writes all five texts in ChanceText order, then the answers, boxes and pictures, then the
    // power bar, all from the state the engine left.
    for (int t = 0; t < kChanceTexts; ++t) ShowText(static_cast<ChanceText>(t));
    ShowChance();
    ShowPower();
}

// Runs once per entry: a box closing above the screen activates it again.
void ChanceScreen::Form_Activate()
{
    // OpenChance sets the flag before showing the screen. Later activations, such as a message box
    // closing over it, leave the skill values as they are.
    if (!entryPending_) return;
    entryPending_ = false;
    // Each skill row takes the player's value of the skill placed at that row.
    for (int i = 0; i < kSkillCount; ++i) skillValues[i].setCaption(numText(g_.career.player->skill(SkillAt(i))));
}

// Escape may lead to the quit question; the shared helper decides.
void ChanceScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

// --- the presses, handed to the engine

void ChanceScreen::Command1_Click() { Engine().Continue(); }
// A check box's value of 1 means ticked; any other value is read as unticked.
void ChanceScreen::Check1_Click() { Engine().TickFoolTheKeeper(Check1.value() == 1); }
void ChanceScreen::Check2_Click() { Engine().TickDive(Check2.value() == 1); }
// Option 0 is the chip, option 1 the normal shot.
void ChanceScreen::Option1_Click(int index) { Engine().ChooseShotKind(index == 0); }
// The input's stamp goes with both press and release so the engine can time the hold by it rather
// than by the clock.
void ChanceScreen::Image16_MouseDown(int, platform::MouseButton, int, int, int) { Engine().Press(g_.stage().inputStamp()); }
void ChanceScreen::Image16_MouseUp(int index, platform::MouseButton, int, int, int) { Engine().Release(index, g_.stage().inputStamp()); }
// A press the zone loses, for instance to a box, ends the charge with power 0 instead of shooting.
void ChanceScreen::Image16_PressLost() { Engine().CancelPress(); }
void ChanceScreen::Timer1_Timer() { Engine().Tick(); }
void ChanceScreen::soloPair_Click(int index) { Engine().Answer(Answers::Solo, index); }
void ChanceScreen::counterPair_Click(int index) { Engine().Answer(Answers::Counter, index); }
void ChanceScreen::highBallPair_Click(int index) { Engine().Answer(Answers::HighBall, index); }
void ChanceScreen::wingPair_Click(int index) { Engine().Answer(Answers::Wing, index); }
void ChanceScreen::offsidePair_Click(int index) { Engine().Answer(Answers::Offside, index); }
void ChanceScreen::quickFreeKickPair_Click(int index) { Engine().Answer(Answers::QuickFreeKick, index); }
void ChanceScreen::keeperPair_Click(int index) { Engine().Answer(Answers::Keeper, index); }

// --- what the engine's state shows

void ChanceScreen::ShowText(ChanceText t)
{
    // Must follow the ChanceText numbering, since the enum value indexes this array directly.
    platform::Label* const lines[kChanceTexts] = {&situationTitle, &situationText, &firstResult, &secondResult,
                                                  &verdict};
    lines[static_cast<std::size_t>(t)]->setCaption((*g_.career.chance).text(t));
}

void ChanceScreen::ShowChance()
{
    const ChanceState& s = (*g_.career.chance);
    platform::ControlArray<platform::CommandButton>* const pairs[kAnswerPairs] = {
        &soloPair, &counterPair, &highBallPair, &wingPair, &offsidePair, &quickFreeKickPair, &keeperPair};
    // Pair p of the state drives array p, so the state's pairs and this array share the Answers
    // order.
    for (std::size_t p = 0; p < s.answers.size(); ++p) {
        for (std::size_t i : {0U, 1U}) (*pairs[p])[static_cast<int>(i)].setVisible(s.answers[p][i]);
    }
    // A tick drawn off runs the box's click, which tells the engine what it
    // already knows.
    Check1.setVisible(s.foolShown);
    Check1.setValue(s.foolTicked ? 1 : 0);
    Check2.setVisible(s.diveShown);
    Check2.setValue(s.diveTicked ? 1 : 0);
    // The frame and both options show or hide together by one flag.
    Frame1.setVisible(s.shotKindsShown);
    Option1[0].setVisible(s.shotKindsShown);
    Option1[1].setVisible(s.shotKindsShown);
    // Zones take presses only while the engine keeps them open; a release closes them, so a second
    // shot cannot be fired in the same chance.
    for (int k = 0; k < goal::kZones; ++k) Image16[k].setEnabled(s.zonesOpen);
    Command1.setEnabled(s.continueEnabled);

    // With no scene the last picture stays loaded but is hidden by the line below.
    switch (s.scene) {
    case ChanceScene::Wall: scene.setPicture(std::string(pic::kSceneWall.file)); break;
    case ChanceScene::BicycleKick: scene.setPicture(std::string(pic::kSceneBicycleKick.file)); break;
    case ChanceScene::Wing: scene.setPicture(std::string(pic::kSceneWing.file)); break;
    case ChanceScene::None: break;
    }
    scene.setVisible(s.scene != ChanceScene::None);

    platform::Image* const pictures[kChancePictures] = {&Image13, &Image20, &Image24, &Image29, &Image19,
                                                        &Image30, &Image28, &Image1,  &Image18, &Image23,
                                                        &Image2,  &Image3,  &Image22};
    // Every one of the thirteen pictures is set from the state, so a picture the engine hides is
    // hidden here as well.
    for (int p = 0; p < kChancePictures; ++p) pictures[p]->setVisible(s.pictures[static_cast<std::size_t>(p)]);
}

void ChanceScreen::ShowPower()
{
    const int power = (*g_.career.chance).power;
    powerGauge.setValue(power);
    // A positive power draws kTwipsPerPower twips per point: at the gauge's top of 50 the bar is
    // 50 times that wide. A power of 0 shows the rest width rather than no bar.
    Image8.setWidthTwips(power > 0 ? power * kTwipsPerPower : PowerBar::kRestTwips);
    Image8.setVisible(true);
}

void ChanceScreen::MuteSkillMarks()
{
    // Greys both caption and value of the seven skill rows; the "Óptimo" caption at index 7 is
    // left alone.
    for (int i = 0; i <= 6; ++i) {
        skillValues[i].setForeColor(colors::kMuted);
        skillCaptions[i].setForeColor(colors::kMuted);
    }
}

// The count is said in the line beside it; a chance given back to a
// team-mate may leave it at 0, and then neither shows.
void ChanceScreen::ShowChanceCount()
{
    // The caption changes only for a counted chance; at 0 both labels hide and the old caption
    // stays unseen.
    const long long count = g_.career.match->chances;
    const bool counted = count >= 1;
    if (counted) Label1[0].setCaption(ChanceCountLine(count));
    Label1[0].setVisible(counted);
    Label1[1].setVisible(counted);
}

// Shows the value taken from the career, at the row SkillIndex gives for the skill.
void ChanceScreen::ShowSkillValue(quindaro::Skill s) { skillValues[SkillIndex(s)].setCaption(numText(SkillOf(g_.career, s))); }

void ChanceScreen::SetSkillColour(quindaro::Skill s, Color c)
{
    skillCaptions[SkillIndex(s)].setForeColor(c);
    skillValues[SkillIndex(s)].setForeColor(c);
}

void ChanceScreen::MarkSkill(quindaro::Skill s, SkillMark mark)
{
    // Counts is highlighted, Plain gets the text colour, and any other mark is muted.
    SetSkillColour(s, mark == SkillMark::Counts  ? colors::kHighlight
                      : mark == SkillMark::Plain ? colors::kText
                                                 : colors::kMuted);
}

void ChanceScreen::ChooseChip() { Option1[0].setValue(true); }

// The values take their captions' colours; the dive's penalty leaves the
// instinct's value as the last chance left it.
void ChanceScreen::OpenChance(bool divePenalty)
{
    // Row 6 is never touched here, and a dive penalty also skips row 2.
    for (int i : {2, 3, 1, 0, 4, 5}) {
        if (divePenalty && i == 2) continue;
        skillValues[i].setForeColor(skillCaptions[i].foreColor());
    }
    // The flag must be set before show(), whose activation reads it to refresh the skill values.
    entryPending_ = true;
    show();
}

void ChanceScreen::TellSubstitution(const std::string& text)
{
    ShowMessage(g_, text, "Sustitución", MessagePicture::TwoPlayers);
}

void ChanceScreen::ChanceOver()
{
    // The chance screen hides before the match form shows.
    hide();
    g_.matchForm().show();
}

void ChanceScreen::MatchChanged() { g_.showMatchSheet(); }

// The mouse over an answer button shows the skills that action draws on:
// their captions red, some others grey, and the values in their captions'
// colours. The colours stay when the mouse leaves.

namespace {
using enum Skill;

// Red and grey name skills, but copied names rows by number, the same numbers as skillValues'
// indices.
struct Hover {
    std::vector<Skill> red;
    std::vector<Skill> grey;
    std::vector<int> copied;  // rows whose values take their caption's colour
};

// One row per button, index 0 then 1.
struct PairHover {
    Hover button[2];
};

// With the first high-ball button three skills turn red and rows 2, 3, 1, 0 and 4 take their
// captions' colours; the second turns Instinct red and greys Cleverness and Speed.
const PairHover kHighBall{{{{Speed, Instinct, Cleverness}, {}, {2, 3, 1, 0, 4}},
                           {{Instinct}, {Cleverness, Speed}, {2, 3, 1, 0, 4}}}};
const PairHover kWing{{{{Speed}, {ShotPower}, {2, 3, 1, 0, 4}}, {{ShotPower}, {Speed}, {2, 3, 1, 0, 4}}}};
// Shared by the solo and counter pairs: the first button reddens Speed, the second ShotPower, and
// each greys the other.
const PairHover kRunOrShoot{{{{Speed}, {ShotPower}, {1, 0}}, {{ShotPower}, {Speed}, {0, 1}}}};
const PairHover kOffside{{{{Cleverness}, {Speed}, {3, 1}}, {{Speed, Cleverness}, {}, {1, 3}}}};
const PairHover kQuickFreeKick{{{{Cleverness}, {SetPieces}, {3, 4}}, {{SetPieces}, {Cleverness}, {4, 3}}}};
const PairHover kKeeper{{{{Speed, Fitness}, {ShotPower, Instinct, Cleverness}, {2, 0, 1, 3, 5}},
                         {{Instinct}, {ShotPower, Speed, Cleverness, Fitness}, {2, 0, 1, 3, 5}}}};

// Indices other than 0 and 1 are ignored. Red is applied before grey, so a skill in both lists
// would end grey. The values are copied last so they take the captions' new colours.
void Apply(ChanceScreen& s, const PairHover& pair, int index)
{
    if (index != 0 && index != 1) return;
    const Hover& h = pair.button[index];
    for (Skill k : h.red) s.skillCaptions[SkillIndex(k)].setForeColor(colors::kHighlight);
    for (Skill k : h.grey) s.skillCaptions[SkillIndex(k)].setForeColor(colors::kMuted);
    for (int i : h.copied) s.skillValues[i].setForeColor(s.skillCaptions[i].foreColor());
}
}  // namespace

void ChanceScreen::highBallPair_MouseMove(int index) { Apply(*this, kHighBall, index); }
void ChanceScreen::wingPair_MouseMove(int index) { Apply(*this, kWing, index); }
void ChanceScreen::counterPair_MouseMove(int index) { Apply(*this, kRunOrShoot, index); }
// Running alone uses the same hover as the quick counter.
void ChanceScreen::soloPair_MouseMove(int index) { Apply(*this, kRunOrShoot, index); }
void ChanceScreen::offsidePair_MouseMove(int index) { Apply(*this, kOffside, index); }
void ChanceScreen::quickFreeKickPair_MouseMove(int index) { Apply(*this, kQuickFreeKick, index); }
void ChanceScreen::keeperPair_MouseMove(int index) { Apply(*this, kKeeper, index); }

}  // namespace quindaro
