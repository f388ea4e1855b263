// The rules' way to the player: a question in the message box, its answers
// on the buttons in the order the rule gave them, and the one clicked
// returned to the rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/message_box.h"
#include "game/message_picture.h"
#include "game/rules.h"
#include "support/game_rig.h"

using testing_support::GameRig;

TEST(PlayerPort, AskReturnsTheButtonClicked)
{
    const struct {
        const char* what;
        bool clickRight;
    } cases[] = {{"the left answer", false}, {"the right answer", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameRig rig;
        auto& g = rig.g();
        std::vector<std::string> shown;  // title, text, left button, right button
        rig.platform.host.pushResponder([&](platform::Form& form) {
            auto& box = dynamic_cast<quindaro::MessageBox&>(form);
            shown = {box.Label1.caption(), box.Label2.caption(), box.Label4.caption(), box.Label5.caption()};
            (c.clickRight ? box.Label5 : box.Label4).click();
        });
        const bool answer = g.rules().port.ask("¿Seguro?", "Una pregunta", quindaro::MessagePicture::OnePlayer,
                                               "Volver", "Seguir");
        EXPECT_EQ(answer, c.clickRight);
        EXPECT_EQ(shown, (std::vector<std::string>{"Una pregunta", "¿Seguro?", "Volver", "Seguir"}));
        EXPECT_FALSE(g.messageBox.object().isVisible());
    }
}
