#pragma once
// The share depot: four shares whose prices move once a week.

#include "platform/form.h"

namespace quindaro {

class Game;

class ShareDepotScreen : public platform::Form {
public:
    explicit ShareDepotScreen(Game& g);

    // By share 0..3: held, current, highest and lowest price.
    platform::ControlArray<platform::Label> stuck, tkurs, mkurs, lkurs;
    platform::Label lq;        // working copy of the bank balance
    platform::Label vermogen;  // working copy of the shares' value
    platform::ControlArray<platform::Label> Label1;  // names, sectors, captions

protected:
    void design() override;
    void Form_KeyPress(int keyAscii) override;

private:
    Game& g_;
};

// The weekly price step of the four shares; sets the value of the shares
// held on the private-life screen.
void UpdateSharePrices(Game& g);

}  // namespace quindaro
