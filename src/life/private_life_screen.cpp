/*
 * Shows the career's money, the player's condition, his marital life and possessions, and opens
 * the casino, the share depot, the paid help and the shop. design builds the layout once through
 * the design helpers. Form_Load fills in age, money and possessions. Form_Activate refreshes
 * everything from the career and shows or hides the partner rows and pictures by marital state.
 * Clicks change the career through the life and shop functions, then redraw what they touched.
 */
#include "life/private_life_screen.h"

#include <cctype>
#include <string>

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "frame/framed_screen.h"
#include "frame/message_box.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "game/stored_words.h"
#include "life/casino_screen.h"
#include "life/health_countdown.h"
#include "life/money.h"
#include "life/paid_actions_screen.h"
#include "life/private_life.h"
#include "life/share_depot.h"
#include "life/share_depot_screen.h"
#include "life/shop.h"
#include "platform/counts.h"
#include "platform/text.h"
#include "state/money.h"
#include "state/private_life.h"
#include "state/profile.h"

namespace quindaro {

// Command1 holds the casino at 0 and the ten shop items at 1..10. Picture1 and Picture2 are the
// boxes placed by the slot tables, and rowPanel holds the private card's five stripes.
PrivateLifeScreen::PrivateLifeScreen(Game& g)
    : FramedScreen(g, "Form5"),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23}),
      sharesValue(*this, "vakt"), healthRow(*this, "verletzt", 2), yellowCards(*this, "karten"), partnerMood(*this, "zuf"),
      moodCaption(*this, "zufsdfsd", {1}), Picture1(*this, "Picture1", 5), Picture2(*this, "Picture2", 2),
      ImageList1(*this, "ImageList1"), Command1(*this, "Command1", 11), Command2(*this, "Command2"),
      Command3(*this, "Command3"), Check1(*this, "Check1"), Check2(*this, "Check2"), shopHeading(*this, "shopHeading"),
      rowPanel(*this, "rowPanel", 5)
{
    Check1.onClick = [this] { Check1_Click(); };
    Check2.onClick = [this] { Check2_Click(); };
    Command1.onClick = [this](int i) { Command1_Click(i); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
}

// --- the look ---------------------------------------------------------------------

namespace {
using colors::kText;
// The money column: captions at the left, the figures right-aligned beside.
constexpr int kCaptionX = 36;
// The value column starts where the 200-pixel caption column ends. The buttons start 14 pixels to
// the right of the 100-pixel value column.
constexpr int kValueX = 236;
constexpr int kValueW = 100;
// The buttons' column right of the figures.
constexpr int kButtonX = 350;
constexpr int kButtonW = 160;
// The possessions at the bottom left, drawn smaller than their pictures; the
// partner and the children at full size at the bottom right. The background
// frames the same places.
constexpr int kPossessionSize = 92;
constexpr int kBlankPicture = 17;  // one pixel: a place with nothing in it
struct Slot {
    bool second;  // Picture2 instead of Picture1
    int index;
    int left, top;
};
// Possessions sit 104 pixels apart. The second row is shifted half a step, 52 pixels, so its two
// boxes fall between the first row's three.
constexpr Slot kPossessionSlots[] = {
    {false, 0, 35, 432}, {false, 1, 139, 432}, {false, 4, 243, 432},  // car, home, plane
    {true, 0, 87, 540},  {true, 1, 191, 540},                         // jewels, watch
};
constexpr Slot kFamilySlots[] = {{false, 2, 798, 362}, {false, 3, 798, 540}};
// The private card's rows: marital state, partner, her mood, age, children;
// each row's captions 2 pixels below its stripe's top (the first's 4).
constexpr int kPrivateRowLeft = 766;
constexpr int kPrivateRowTop = 208;
constexpr int kPrivateRowStep = 28;
// For example, row 3 gives 208 + 84 + 2 = 294, which is where designPrivate puts the age.
constexpr int RowCaptionTop(int row) { return kPrivateRowTop + kPrivateRowStep * row + 2; }
}  // namespace

void PrivateLifeScreen::design()
{
    designFrame(std::string(pic::kPrivateBack.file));
    designMoney();
    designButtons();
    designCondition();
    designPrivate();
    designPictures();
}

void PrivateLifeScreen::designMoney()
{
    // Each money row pairs a caption label from Label1 with a right-aligned value label flagged to
    // show an amount; h lets a two-line caption take more height.
    auto row = [this](int caption, const std::string& text, platform::Label& value, const char* amount, int y,
                      int h = 22) {
        layout::label(Label1[caption], kCaptionX, y, kValueX - kCaptionX, text, 10, false, colors::kInk, h);
        layout::label(value, kValueX, y, kValueW, amount, 11, true);
        value.setAlignment(platform::Align::Right);
        value.setShowsAmount(true);
    };
    layout::heading(Label1[0], 40, 168, 240, "Finanzas");
    layout::label(Label1[10], kValueX, 204, kValueW, std::string(kEuro), 10, true, kText);
    Label1[10].setAlignment(platform::Align::Right);
    row(2, "Sueldo por semana", Label1[6], "750", 230);
    // What the coach costs this week; his price stands in the caption.
    row(17, "Entrenador personal\n(" + MoneyText(static_cast<double>(kPrivateCoachFee)) + " por semana)", Label1[18], "0", 258,
        34);
    // The coach row is 34 pixels high for its two-line caption, so the rows below continue from
    // 298 instead of 286.
    row(23, "Valor de las acciones", sharesValue, "0", 298);
    row(3, "Dinero en el banco", Label1[7], "750", 326);
    row(4, "Bienes", Label1[8], "0", 354);
    row(5, "Patrimonio", Label1[9], "750", 382);
}

void PrivateLifeScreen::designButtons()
{
    layout::button(Command1[0], kButtonX, 206, kButtonW, 28, "Ir al casino");
    Check1.move(kButtonX + 4, 240, kButtonW - 4, 24);
    Check1.setCaption("Entrenador personal");
    Check1.setFont(platform::Font{"Arial", 10, true});
    Check1.setForeColor(colors::kInk);
    Check1.setTransparent(true);
    layout::button(Command2, kButtonX, 270, kButtonW, 28, "Ir a la bolsa");
    layout::button(Command3, kButtonX, 304, kButtonW, 28, "Cuidar tu imagen");
    Check2.move(kButtonX + 4, 338, kButtonW - 4, 24);
    Check2.setCaption("Inversión arriesgada");
    Check2.setFont(platform::Font{"Arial", 10, true});
    Check2.setForeColor(colors::kInk);
    Check2.setTransparent(true);
    layout::label(shopHeading, kButtonX + 4, 366, kButtonW - 4, "Comprar", 10, true, colors::kInk, 18);
    for (int i = 1; i <= 10; ++i) {
        // Shop buttons sit at 32-pixel steps from 386, so item 10 spans 674 to 702. Each caption
        // comes from ShopCaption.
        layout::button(Command1[i], kButtonX, 386 + 32 * (i - 1), kButtonW, 28, ShopCaption(i));
        Command1[i].setFont(platform::Font{"Arial", 8.25, true});
    }
}

void PrivateLifeScreen::designCondition()
{
    layout::heading(Label1[20], 548, 168, 190, "Estado");
    layout::label(Label1[19], 548, 214, 150, "Tarjetas amarillas", 11);
    layout::label(yellowCards, 696, 214, 36, "0", 11, true);
    yellowCards.setAlignment(platform::Align::Right);
    layout::label(healthRow[0], 548, 244, 190, words::kFit, 11, true);
    layout::label(healthRow[1], 696, 244, 36, "", 11, true);
    healthRow[1].setAlignment(platform::Align::Right);
}

void PrivateLifeScreen::designPrivate()
{
    layout::heading(Label1[1], 772, 168, 220, "Vida privada");
    // These labels are placed at the married rows 0..4. placeFamilyRows moves the age and children
    // rows up when the player is single.
    layout::label(Label1[11], 772, 212, 216, std::string(kSingleRow), 11, true);
    layout::label(Label1[16], 772, 238, 216, "-", 11, true, colors::kValueRed);
    layout::label(moodCaption[1], 772, 266, 128, "Estado de ánimo:", 11);
    layout::label(partnerMood, 900, 266, 92, "-", 11, true);
    // The age reads as one phrase, «21 años»: the word follows the number.
    layout::label(Label1[12], 772, 294, 22, "", 11, true);
    layout::label(Label1[13], 796, 294, 80, "años", 11);
    layout::label(Label1[14], 772, 322, 64, "Hijos:", 11);
    layout::label(Label1[15], 836, 322, 40, "0", 11, true);
    rowPanel.forEach([](int row, platform::Image& stripe) {
        // Even rows take the dark stripe and odd rows the light one.
        const PictureSpec& spec = row % 2 == 0 ? pic::kPrivateRowDark : pic::kPrivateRowLight;
        layout::panel(stripe, spec, kPrivateRowLeft, kPrivateRowTop + kPrivateRowStep * row);
    });
}

void PrivateLifeScreen::placeFamilyRows(bool married)
{
    // A single player's hidden partner and mood rows would leave a gap, so age moves to row 1
    // (238) and children to row 2 (266). When married, they stay at rows 3 and 4 (294 and 322).
    const int age = RowCaptionTop(married ? 3 : 1);
    const int children = RowCaptionTop(married ? 4 : 2);
    Label1[12].setTop(age);
    Label1[13].setTop(age);
    Label1[14].setTop(children);
    Label1[15].setTop(children);
}

void PrivateLifeScreen::designPictures()
{
    // Pictures 1..19: homes, cars, plane, baby, the partner's moods (10..16),
    // a blank one, the watch and the jewels.
    for (const auto& spec : pic::kLifePictures) ImageList1.add(std::string(spec.file));
    for (const auto& slot : kPossessionSlots) {
        auto& box = slot.second ? Picture2[slot.index] : Picture1[slot.index];
        box.move(slot.left, slot.top, kPossessionSize, kPossessionSize);
        box.setStretch(true);
    }
    for (const auto& slot : kFamilySlots) {
        // The family boxes take the first picture's size and start hidden; Form_Activate shows
        // them only for a married player.
        Picture1[slot.index].move(slot.left, slot.top, pic::kLifePictures[0].width, pic::kLifePictures[0].height);
        Picture1[slot.index].setStretch(true);  // a place for pictures that come and go
        Picture1[slot.index].hide();
    }
}

// --- the store --------------------------------------------------------------------

void PrivateLifeScreen::Form_Load()
{
    ShowAge();
    ShowMoney();
    ShowPossessions();
}

void PrivateLifeScreen::ShowMoney()
{
    using platform::numText;
    const auto& m = *g_.career.money;
    Label1[6].setCaption(numText(m.salary));
    Label1[7].setCaption(numText(m.bank));
    Label1[8].setCaption(numText(m.possessions));
    sharesValue.setCaption(numText(m.shares));
    Label1[9].setCaption(numText(m.fortune));
}

void PrivateLifeScreen::ShowAge() { Label1[12].setCaption(platform::numText(g_.career.lifeCopy->age)); }

// The row reads as the cards' row above it: the state with its capital,
// and while it lasts what it counts, an injury's weeks or the league and
// cup matches a suspension keeps the player out of.
std::string HealthShown(Health health, int weeksOut)
{
    std::string state(HealthWord(health));
    state[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(state[0])));
    // Fit, or a count of 0 or less, gives the capitalised word alone. Otherwise a suspended
    // player's count is in matches and any other state's is in weeks, added in brackets after the
    // word.
    if (weeksOut <= 0 || health == Health::Fit) return state;
    const platform::Noun noun = health == Health::Suspended ? platform::nouns::kMatch : platform::nouns::kWeek;
    return state + " (" + platform::counted(weeksOut, noun) + ")";
}

void PrivateLifeScreen::ShowCondition()
{
    const auto& life = *g_.career.life;
    yellowCards.setCaption(platform::numText(life.yellowCards));
    healthRow[0].setCaption(HealthShown(life.health, life.weeksOut));
}

void PrivateLifeScreen::ShowPrivate()
{
    const auto& life = *g_.career.life;
    // The state alone; the wife's name on its own row says who she is.
    Label1[11].setCaption(life.married ? std::string(kMarriedShown) : std::string(kSingleRow));
    Label1[15].setCaption(platform::numText(life.children));
    // When married, the row reads kWifeBefore plus the partner's name. When single, the partner
    // text is shown as it is, though Form_Activate hides the row.
    Label1[16].setCaption(life.married ? kWifeBefore + life.partner : life.partner);
    ShowAge();
    partnerMood.setCaption(std::string(MoodWord(life.mood)));
    Label1[18].setCaption(platform::numText(life.coachCharge));
    // If this raises a click, Check1_Click returns at once, since the box then equals the stored
    // flag.
    Check1.setValue(life.coachTicked ? 1 : 0);
    Check2.setValue(life.riskyInvestments ? 1 : 0);
    // Each button's enabled state comes from the career's flags, so the buttons follow whatever
    // the life and shop functions last set.
    Command1[0].setEnabled(life.casinoOpen);
    for (int i = 1; i <= 10; ++i) Command1[i].setEnabled(life.shopOpen[static_cast<std::size_t>(i - 1)]);
    Command3.setEnabled(life.paidActionsOpen);
    ShowPossessions();
}

void PrivateLifeScreen::ShowPossessions()
{
    // A picture for what is there; an empty place shows the blank.
    const auto& life = *g_.career.life;
    const auto place = [this](const ShopItem& item) -> platform::Image& {
        return item.secondRow ? Picture2[item.box] : Picture1[item.box];
    };
    // Every shop place is blanked first, so a box does not keep an outdated picture. Then each
    // item whose level field equals its own value draws in its box; a later item in the loop
    // overwrites an earlier one sharing that box.
    for (int i = 1; i <= 10; ++i) place(ShopItemTable(i)).setPicture(ImageList1.picture(kBlankPicture));
    for (int i = 1; i <= 10; ++i) {
        const ShopItem& item = ShopItemTable(i);
        if (life.*item.level == item.value) place(item).setPicture(ImageList1.picture(item.image));
    }
    // Box 3 shows picture 9 once there is a child, and box 2 shows the mood's picture.
    // Form_Activate shows both boxes only for a married player.
    if (life.children >= 1) Picture1[3].setPicture(ImageList1.picture(9));
    if (life.married && life.mood >= 0 && life.mood <= 7) {
        Picture1[2].setPicture(ImageList1.picture(kPartnerMoods[static_cast<std::size_t>(life.mood)].image));
    }
}

void PrivateLifeScreen::Form_Activate()
{
    ShowHeader();
    ShowMoney();
    ShowCondition();
    // ShowPrivate runs before the visibility switches and placeFamilyRows, which then hide or move
    // what a single player does not need.
    ShowPrivate();
    const bool married = g_.career.life->married;
    Picture1[2].setVisible(married);
    Picture1[3].setVisible(married);
    // A single player has no partner: her name and mood keep their "-".
    Label1[16].setVisible(married);
    moodCaption[1].setVisible(married);
    partnerMood.setVisible(married);
    placeFamilyRows(married);
}

void PrivateLifeScreen::Check1_Click()
{
    const int ticked = g_.career.life->coachTicked ? 1 : 0;
    // Returns when the box already matches the stored flag or holds a value above 1. So only a
    // real change to 0 or 1 hires or dismisses the coach.
    if (Check1.value() == ticked || Check1.value() > 1) return;
    HirePrivateCoach(g_.career, Check1.value() == 1);
    // Only the charge label needs refreshing here, since HirePrivateCoach has already recomputed
    // the fortune score.
    Label1[18].setCaption(platform::numText(g_.career.life->coachCharge));
}

void PrivateLifeScreen::Check2_Click() { ChooseRiskyInvestments(g_.career, Check2.value() == 1); }

// --- the doors --------------------------------------------------------------------

void PrivateLifeScreen::Command1_Click(int index)
{
    if (index >= 1) {
        // The bank is read before the purchase so that a refusal states the balance the player had
        // when trying.
        const double bank = g_.career.money->bank;
        if (BuyShopItem(g_.career, index)) {
            const ShopItem& item = ShopItemTable(index);
            if (item.sound) RequestSound(g_, *item.sound);
        } else {
            const auto price = static_cast<double>(ShopItemTable(index).price);
            ShowMessage(g_, TooLittleMoney("Esta compra cuesta", price, bank), std::string(kTooLittleMoneyTitle), MessagePicture::EmptyWallet);
        }
        // Both redraws follow either branch. ShowMoney updates the balances; ShowPrivate updates
        // the shop buttons' enabled state and the possession pictures.
        ShowMoney();
        ShowPrivate();
        return;
    }
    // Any index below 1, meaning button 0, plays the roulette sound and opens the casino.
    RequestSound(g_, SoundCue::Roulette);
    g_.casinoScreen->show();
}

void PrivateLifeScreen::Command2_Click()
{
    // OpenDepot prepares the career's depot before the depot screen draws it, so ShowDepot comes
    // after it.
    OpenDepot(g_.career);
    auto& depot = *g_.shareDepotScreen;
    depot.ShowDepot();
    depot.show();
}

void PrivateLifeScreen::Command3_Click()
{
    // The flag is cleared and the button disabled at once, without waiting for the next
    // ShowPrivate.
    OpenPaidActions(g_.career);
    Command3.setEnabled(false);
    auto& actions = *g_.paidActionsScreen;
    actions.ShowAccount();
    actions.show();
}

}  // namespace quindaro
