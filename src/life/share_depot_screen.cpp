/*
 * Draws and runs the share-depot page: four columns, one per share, each with an amount box and
 * buy and sell buttons, under the bank and share-value figures. A click parses its column's box
 * and hands the order to the depot rules. It then either explains the refusal in a message or
 * redraws the figures from Career::depot with ShowDepot. SizeRefused answers the three size
 * refusals for both buttons before each click's own switch handles the rest. Leaving books the
 * depot back and brings up the private-life screen.
 */
#include "life/share_depot_screen.h"

#include "frame/field_layout.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "frame/framed_screen.h"
#include "game/game.h"
#include "life/money.h"
#include "life/share_depot.h"
#include "life/private_life_screen.h"
#include "platform/counts.h"
#include "platform/text.h"
#include "state/money.h"

namespace quindaro {

using platform::numText;

namespace {
// Per share: name and sector (Label1 elements).
struct Share {
    int nameLabel;
    const char* name;
    int sectorLabel;
    const char* sector;
};
// Label1 elements 7..14 hold the four names and sectors; 0..6 are the page's own captions.
constexpr Share kShares[ShareDepotState::kShares] = {
    {8, "Varelt", 7, "Internet"},
    {10, "IV Inmuebles", 9, "Inmobiliaria"},
    {12, "DDM", 11, "Finanzas"},
    {14, "MMW", 13, "Automoción"},
};

// The columns of the four shares, left to right.
constexpr int kColumnX = 260;
// Column i starts at 260 + 180·i: share 3 spans x 800 to 960, with 20 pixels between columns.
constexpr int kColumnStep = 180;
constexpr int kColumnW = 160;
}  // namespace

ShareDepotScreen::ShareDepotScreen(Game& g)
    : Form(g.stage(), "depot"), sharesHeld(*this, "stuck", 4), currentPrice(*this, "tkurs", 4), highestPrice(*this, "mkurs", 4),
      lowestPrice(*this, "lkurs", 4), Text1(*this, "Text1", 4), Command1(*this, "Command1", 4), Command2(*this, "Command2", 4),
      Command3(*this, "Command3"), bankBalance(*this, "lq"), sharesValue(*this, "vermogen"), bankCaption(*this, "nTb"),
      Label1(*this, "Label1", 15), Image2(*this, "Image2", 4), g_(g)
{
    // Each array's handler gets the clicked element's index, which is also the share number the
    // click trades.
    Command1.onClick = [this](int i) { Command1_Click(i); };
    Command2.onClick = [this](int i) { Command2_Click(i); };
    Command3.onClick = [this] { Command3_Click(); };
}

void ShareDepotScreen::design()
{
    move(0, 0, 1024, 768);
    setCaption("Bolsa");
    setPicture(std::string(pic::kDepotBack.file));
    setBackColor(colors::kPaper);
    // Key preview lets Form_KeyPress see keys before the control with focus does.
    setKeyPreview(true);
    layout::heading(Label1[0], 40, 18, 300, "Bolsa");
    layout::label(Label1[4], 40, 66, 190, "Valor de tus acciones:", 11, true);
    layout::label(sharesValue, 230, 66, 120, "", 11, true, colors::kValueRed);
    sharesValue.setShowsAmount(true);
    sharesValue.setAmountUnit(kEuro);
    sharesValue.setAlignment(platform::Align::Right);
    layout::label(bankCaption, 40, 92, 190, "Dinero en el banco:", 11, true);
    layout::label(bankBalance, 230, 92, 120, "", 11, true, colors::kValueRed);
    bankBalance.setShowsAmount(true);
    bankBalance.setAmountUnit(kEuro);
    bankBalance.setAlignment(platform::Align::Right);
    layout::button(Command3, 824, 44, 160, 40, "Volver");

    // These captions share their y (372, 402, 432, 462) with the value rows each column draws, so
    // each row reads across.
    layout::label(Label1[5], 40, 372, 210, "Acciones que tienes:", 11, true);
    layout::label(Label1[2], 40, 402, 210, "Precio actual por acción:", 11);
    layout::label(Label1[1], 40, 432, 210, "Precio máx. por acción:", 11);
    layout::label(Label1[3], 40, 462, 210, "Precio mín. por acción:", 11);
    Label1[6].hide();  // not used on this page
    for (int i = 0; i < 4; ++i) {
        const Share& s = kShares[i];
        const int x = kColumnX + kColumnStep * i;
        layout::label(Label1[s.nameLabel], x, 148, kColumnW, s.name, 14, true);
        Label1[s.nameLabel].setAlignment(platform::Align::Center);
        // The picture is centred in its column: one 100 wide sits at x + 30.
        Image2[i].move(x + (kColumnW - pic::kSharePictures[i].width) / 2, 178, pic::kSharePictures[i].width,
                       pic::kSharePictures[i].height);
        Image2[i].setPicture(std::string(pic::kSharePictures[i].file));
        layout::label(Label1[s.sectorLabel], x, 228, kColumnW, s.sector, 11);
        Label1[s.sectorLabel].setAlignment(platform::Align::Center);
        Text1[i].move(x + 5, 258, kColumnW - 10, 26);
        // The box starts at 0; SizeRefused puts it back to 0, or to the largest order, after a
        // refused size.
        Text1[i].setText("0");
        Text1[i].setFont(platform::Font{"Arial", 11, true});
        Text1[i].setAlignment(platform::Align::Right);
        Text1[i].setBackColor(colors::kWhite);
        layout::button(Command1[i], x + 5, 292, kColumnW - 10, 28, "Comprar");
        layout::button(Command2[i], x + 5, 326, kColumnW - 10, 28, "Vender");
        auto value = [x](platform::Label& l, int y, bool bold) {
            layout::label(l, x + 10, y, kColumnW - 20, "", 11, bold);
            l.setAlignment(platform::Align::Right);
            l.setShowsAmount(true);
        };
        value(sharesHeld[i], 372, true);
        value(currentPrice[i], 402, true);
        value(highestPrice[i], 432, false);
        value(lowestPrice[i], 462, false);
        for (platform::Label* price : {&currentPrice[i], &highestPrice[i], &lowestPrice[i]}) price->setAmountUnit(kEuro);
    }
}

// Besides loading, a completed trade is what calls ShowDepot here.
void ShareDepotScreen::Form_Load() { ShowDepot(); }

void ShareDepotScreen::ShowDepot()
{
    const ShareDepotState& d = *g_.career.depot;
    for (int i = 0; i < ShareDepotState::kShares; ++i) {
        const auto k = static_cast<std::size_t>(i);
        sharesHeld[i].setCaption(numText(d.held[k]));
        currentPrice[i].setCaption(numText(d.price[k]));
        highestPrice[i].setCaption(numText(d.highest[k]));
        lowestPrice[i].setCaption(numText(d.lowest[k]));
    }
    // The balance shown is the depot's cash, which OpenDepot filled from the bank and trades have
    // moved since.
    bankBalance.setCaption(numText(d.cash));
    sharesValue.setCaption(numText(d.value));
}

void ShareDepotScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

std::string ShareDepotScreen::MoneyBuys(const OrderOutcome& order)
{
    // Only a purchase stopped by money sets buys, so sales and other outcomes add nothing.
    switch (order.buys) {
    case CashBuys::Untold: break;
    case CashBuys::None: return " No te llega para ninguna acción.";
    case CashBuys::Some:
        return " Con tu dinero puedes comprar como máximo " + platform::countedAmount(order.mostBought, platform::nouns::kShare) +
               ".";
    }
    return "";
}

bool ShareDepotScreen::SizeRefused(int index, const OrderOutcome& order)
{
    // Each refusal names its limit; the box shows what may be typed.
    switch (order.order) {
    // NoCount, TooSmall and TooLarge come from the size check alone and are shared by buying and
    // selling.
    case Order::NoCount:
        ShowMessage(g_,
                    "Escribe cuántas acciones quieres comprar o vender: entre " + platform::amountText(kLeastOrder) +
                        " y " + platform::amountText(kLargestOrder) + " por operación.",
                    "Falta la cantidad", MessagePicture::EmptyWallet);
        break;
    case Order::TooSmall:
        ShowMessage(g_,
                    "Tienes que comprar o vender al menos " +
                        platform::sayCount(platform::numText(kLeastOrder), platform::nouns::kShare, {"", "una acción", "#"}) + ".",
                    "Cantidad no válida", MessagePicture::EmptyWallet);
        break;
    case Order::TooLarge: {
        const std::string most = platform::countedAmount(kLargestOrder, platform::nouns::kShare);
        // A sale over the limit leaves buys Untold, so only a buyer whose cash falls short of a
        // million shares reads what it buys.
        ShowMessage(g_, "El máximo por operación es de " + most + "." + MoneyBuys(order), "Cantidad demasiado alta",
                    MessagePicture::EmptyWallet);
        break;
    }
    case Order::Done:
    case Order::TooManyHeld:
    case Order::TooLittleMoney:
    case Order::MoneyMustStay:
    case Order::TooFewHeld:
    // Every other outcome is left to the calling click, with the typed amount untouched.
    case Order::NoneHeld: return false;
    }
    // Reached only after a size message: an amount over the limit is cut to the largest order and
    // anything else reset to 0, so typing 2000000 leaves 1000000 in the box.
    Text1[index].setText(order.order == Order::TooLarge ? numText(kLargestOrder) : "0");
    return true;
}

void ShareDepotScreen::Command1_Click(int index)
{
    // Sizing and the trade both happen in BuyShares; the depot has already changed when it returns
    // Done.
    const OrderOutcome order = BuyShares(g_.career, index, platform::parseTypedAmount(Text1[index].text()));
    if (SizeRefused(index, order)) return;
    // Read after the attempt; a refused purchase changed nothing, so this is the cash that stopped
    // it.
    const ShareDepotState& d = *g_.career.depot;
    switch (order.order) {
    case Order::TooManyHeld:
        ShowMessage(g_,
                    "Puedes tener como máximo " +
                        platform::countedAmount(static_cast<long long>(kMostSharesHeld), platform::nouns::kShare) +
                        " de cada empresa, y ya tienes " + platform::countedAmount(order.held, platform::nouns::kShare) +
                        ".",
                    "Demasiadas acciones", MessagePicture::EmptyWallet);
        return;
    case Order::MoneyMustStay:
        // With cash 1000, buying ten shares at 100 lands here, and MoneyBuys adds that nine is the
        // most the cash buys.
        ShowMessage(g_,
                    "Esta compra cuesta " + MoneyText(order.cost) + " y en el banco tienes " + MoneyText(d.cash) +
                        ": no puedes gastar todo tu dinero en acciones." + MoneyBuys(order),
                    std::string(kTooLittleMoneyTitle), MessagePicture::EmptyWallet);
        return;
    case Order::TooLittleMoney:
        ShowMessage(g_, TooLittleMoney("Esta compra cuesta", order.cost, d.cash) + MoneyBuys(order),
                    std::string(kTooLittleMoneyTitle), MessagePicture::EmptyWallet);
        return;
    case Order::Done:
    case Order::NoCount:
    case Order::TooSmall:
    case Order::TooLarge:
    case Order::TooFewHeld:
    // The size cases never reach here, and TooFewHeld and NoneHeld come only from selling; Done
    // falls through to the redraw.
    case Order::NoneHeld: break;
    }
    ShowDepot();
}

void ShareDepotScreen::Command2_Click(int index)
{
    const OrderOutcome order = SellShares(g_.career, index, platform::parseTypedAmount(Text1[index].text()));
    if (SizeRefused(index, order)) return;
    // kShares and the depot use the same 0..3 order, so the column index names the company.
    const std::string company = std::string(kShares[index].name);
    switch (order.order) {
    case Order::NoneHeld:
        ShowMessage(g_, "No tienes acciones de " + company + ".", "Sin acciones", MessagePicture::EmptyWallet);
        return;
    case Order::TooFewHeld:
        ShowMessage(g_, "Solo tienes " + platform::countedAmount(order.held, platform::nouns::kShare) + " de " + company + ".",
                    "No tienes tantas acciones", MessagePicture::EmptyWallet);
        return;
    case Order::Done:
    case Order::NoCount:
    case Order::TooSmall:
    case Order::TooLarge:
    case Order::TooManyHeld:
    case Order::TooLittleMoney:
    case Order::MoneyMustStay: break;
    }
    // Each refusal returned above, so the figures redraw with the new holding, cash and value.
    ShowDepot();
}

void ShareDepotScreen::Command3_Click()
{
    // The depot is booked back before the private-life screen comes up, since its money rows are
    // drawn each time it is shown.
    TakeBackFromDepot(g_.career);
    hide();
    g_.privateLifeScreen->show();
}

}  // namespace quindaro
