#pragma once
// The share depot: four shares whose prices move once a week; the player
// buys and sells them with the bank money the private-life screen hands in.
// It shows Career::depot; its rules are life/share_depot.h.

#include <string>

#include "platform/form.h"

namespace quindaro {

class Game;
struct OrderOutcome;

class ShareDepotScreen : public platform::Form {
public:
    explicit ShareDepotScreen(Game& g);

    // By share 0..3: held, current, highest and lowest price.
    platform::ControlArray<platform::Label> sharesHeld, currentPrice, highestPrice, lowestPrice;
    platform::ControlArray<platform::TextBox> Text1;          // shares to buy or sell
    platform::ControlArray<platform::CommandButton> Command1;  // "Comprar"
    platform::ControlArray<platform::CommandButton> Command2;  // "Vender"
    platform::CommandButton Command3;                          // "Volver"
    platform::Label bankBalance;        // the bank balance as the trades leave it
    platform::Label sharesValue;  // the shares' value as the trades leave it
    platform::Label bankCaption;       // "Dinero en el banco:"
    platform::ControlArray<platform::Label> Label1;  // names, sectors, captions
    platform::ControlArray<platform::Image> Image2;  // a small picture per share

    void Command1_Click(int index);  // buy
    void Command2_Click(int index);  // sell
    void Command3_Click();           // back to the private-life screen

    // The holdings, the prices and the two figures from the state.
    void ShowDepot();

protected:
    void design() override;
    void Form_Load() override;
    void Form_KeyPress(int keyAscii) override;

private:
    // True after a message that names the limit an order's size crossed;
    // a buyer stopped by his money before the limit reads what it buys too.
    bool SizeRefused(int index, const OrderOutcome& order);
    // What the order's outcome says the cash buys, as a sentence after a
    // refusal; nothing when it says nothing.
    static std::string MoneyBuys(const OrderOutcome& order);
    Game& g_;
};

}  // namespace quindaro
