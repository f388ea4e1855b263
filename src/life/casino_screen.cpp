/*
 * The casino's screen: a stake box, a red and a black field, and a result block. A click on a
 * field parses the box and hands the amount to PlaceBet with the field's index as the colour. A
 * refusal becomes a message box. A spin fills the result strip and the three values. HideResult
 * returns the screen to its hint, both at load and on the way out.
 */
#include "life/casino_screen.h"

#include "frame/field_layout.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "game/game.h"
#include "life/casino.h"
#include "life/money.h"
#include "life/private_life_screen.h"
#include "platform/text.h"
#include "state/money.h"

namespace quindaro {

using platform::Color;

CasinoScreen::CasinoScreen(Game& g)
    : Form(g.stage(), "frmcasino"), Text1(*this, "Text1"), Image1(*this, "Image1", 2), Command1(*this, "Command1", 2),
      Command2(*this, "Command2"), Label1(*this, "Label1", 9), end(*this, "end"), hint(*this, "hint"), g_(g)
{
    // The clicked image's index is the bet's field, 0 red and 1 black, the same numbering as
    // Spin::colour.
    Image1.onClick = [this](int i) { Image1_Click(i); };
    end.onClick = [this] { end_Click(); };
}

void CasinoScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kCasinoBack.file));
    setBackColor(colors::kCasinoFelt);

    // Above the table: the stake and the way out.
    layout::label(Label1[0], 60, 40, 100, "Apuesta:", 14, true, colors::kWhite, 28);
    Text1.move(164, 38, 150, 30);
    Text1.setText("0");
    Text1.setFont(platform::Font{"Arial", 14, true});
    Text1.setAlignment(platform::Align::Right);
    Text1.setBackColor(colors::kWhite);
    layout::button(end, 824, 34, 160, 38, "Volver");

    // The two fields of the table: red above black, on the left.
    for (int i = 0; i < 2; ++i) {
        const auto& r = kCasinoFields[i];
        Image1[i].move(r.left, r.top, r.width, r.height);
    }
    layout::label(Label1[8], 380, 520, 300, "Rojo o negro", 26, true, colors::kCasinoTitle, 44);
    Label1[8].setAlignment(platform::Align::Center);

    // The colours the ball takes.
    Command1[0].move(0, 0, 10, 10);
    // These swatches stay hidden and only hold the two colours. The result strip copies one of
    // them, chosen by spin.colour.
    Command1[0].setBackColor(colors::kRouletteRed);
    Command1[0].hide();
    Command1[1].move(0, 0, 10, 10);
    Command1[1].setBackColor(colors::kRouletteBlack);
    Command1[1].hide();

    // The result block on the right: captions, each with its value below.
    const char* captions[3] = {"Apuesta:", "Resultado:", "Total:"};
    for (int k = 0; k < 3; ++k) {
        layout::label(Label1[2 + k], 744, 170 + 110 * k, 200, captions[k], 14, true, colors::kText, 26);
        // The "Total:" text is a placeholder. These values stay hidden until a spin writes them.
        layout::label(Label1[5 + k], 744, 200 + 110 * k, 200, "Total:", 20, true, colors::kValueRed, 34);
        Label1[5 + k].setAlignment(platform::Align::Right);
        Label1[5 + k].setShowsAmount(true);
    }
    layout::label(hint, 744, 262, 216, "Escribe tu apuesta y pulsa en el rojo o en el negro.", 14, true,
                  colors::kText, 110);
    hint.setWordWrap(true);
    hint.setAlignment(platform::Align::Center);

    // The strip below the table: where the ball came out.
    layout::label(Label1[1], 60, 668, 230, "Ha salido:", 14, true, colors::kWhite, 28);
    Command2.move(300, 660, 420, 44);
    Command2.setBackColor(colors::kCasinoButton);
    Command2.setForeColor(colors::kWhite);
    Command2.setFont(platform::Font{"Arial", 14, true});
}

void CasinoScreen::Form_Load() { HideResult(); }

void CasinoScreen::HideResult()
{
    // This hides the "Ha salido" caption, the result captions and their values. The stake caption
    // (0) and the title (8) stay shown.
    for (int k = 1; k <= 7; ++k) Label1[k].hide();
    Command2.hide();
    hint.show();
}

void CasinoScreen::Image1_Click(int index)
{
    // The raw text is kept to show as the stake. The parsed amount is empty when no number was
    // typed, which PlaceBet refuses as NoStake.
    const std::string typed = Text1.text();
    const auto stake = platform::parseTypedAmount(typed);
    const BetOutcome bet = PlaceBet(g_.rules(), index, stake);
    using Refusal = BetOutcome::Refusal;
    // One spin a week: the private life's casino door stays shut until the next.
    if (bet.refusal == Refusal::CasinoShut) {
        ShowMessage(g_, std::string(kOneSpinAWeek), std::string(kOneSpinAWeekTitle), MessagePicture::EmptyWallet);
        return;
    }
    // On the remaining refusals the strip loses its previous colour word.
    Command2.setCaption("");
    const std::string least = MoneyText(static_cast<double>(kLeastStake));
    const std::string most = MoneyText(static_cast<double>(kTableLimit));
    switch (bet.refusal) {
    case Refusal::NoStake:
        ShowMessage(g_, "Escribe cuánto quieres apostar: en esta mesa se apuesta de " + least + " a " + most + ".",
                    "Falta la cantidad", MessagePicture::EmptyWallet);
        Text1.setText("");
        return;
    case Refusal::TooLow:
        ShowMessage(g_, "La apuesta mínima es de " + least + ".", "Apuesta demasiado baja", MessagePicture::EmptyWallet);
        return;
    case Refusal::TooHigh:
        ShowMessage(g_, "La apuesta máxima en esta mesa es de " + most + ".", "Apuesta demasiado alta", MessagePicture::EmptyWallet);
        // The box now holds the limit, so the next click stakes the most the table takes.
        Text1.setText(platform::numText(kTableLimit));
        return;
    case Refusal::TooLittleMoney:
        // The stake holds a value here: PlaceBet refuses a missing stake before it reaches the
        // bank check.
        ShowMessage(g_, TooLittleMoney("Quieres apostar", *stake, g_.career.money->bank),
                    std::string(kTooLittleMoneyTitle), MessagePicture::EmptyWallet);
        return;
    case Refusal::CasinoShut:
    // CasinoShut has already returned above; only None falls through to the spin.
    case Refusal::None: break;
    }

    const Spin& spin = bet.spin;
    Label1[1].show();
    Command2.show();
    hint.hide();
    if (spin.zero) {
        Command2.setBackColor(colors::kCasinoButton);
        Command2.setCaption("El cero. ¡Gana la banca!");
    } else {
        Command2.setBackColor(Command1[spin.colour].backColor());
        Command2.setCaption(spin.colour == 0 ? "Rojo" : "Negro");
    }
    for (int k = 2; k <= 7; ++k) Label1[k].show();
    Label1[5].setCaption(typed);
    // A stake of 500 won shows Resultado 500 and Total 1000. A stake of 500 lost shows -500 in
    // both.
    Label1[6].setCaption(spin.won ? typed : platform::numText(-*stake));
    Label1[7].setCaption(platform::numText(spin.won ? 2 * *stake : -*stake));
}

void CasinoScreen::end_Click()
{
    // The result is hidden first, so the next visit opens on the hint rather than the last spin.
    HideResult();
    hide();
    g_.privateLifeScreen->show();
}

}  // namespace quindaro
