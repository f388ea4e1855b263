/*
 * Tests the shared message box: its layout at design time, its reset between uses, its
 * indifference to keys, the end of the program from the quit question, and which icon each named
 * picture shows. The rig records each shown message (title, text, picture, quit buttons). A
 * responder pushed onto the host receives the form while it is up and closes it.
 */
#include <gtest/gtest.h>

#include "frame/framed_screen.h"
#include "frame/message_box.h"
#include "frame/pictures.h"
#include "support/game_rig.h"
#include "top/start_screen.h"

using testing_support::endsProgram;
using testing_support::GameRig;

// Icons are numbered 1 to 9, and icon k's width comes from kMessageIcons[k - 1]; only "Continuar"
// is visible, and the quit labels Label4 and Label5 are hidden.
TEST(MessageBox, DesignState)
{
    GameRig rig;
    auto& box = *rig.g().messageBox;
    EXPECT_EQ(box.left(), 80);
    EXPECT_EQ(box.top(), 318);
    EXPECT_EQ(box.width(), 886);
    EXPECT_EQ(box.height(), 259);
    EXPECT_EQ(box.Label1.caption(), "");
    EXPECT_EQ(box.Label2.caption(), "");
    EXPECT_TRUE(box.Label3.visible());
    EXPECT_EQ(box.Label3.caption(), "Continuar");
    EXPECT_FALSE(box.Label4.visible());
    EXPECT_FALSE(box.Label5.visible());
    for (int k = 1; k <= 9; ++k) {
        EXPECT_FALSE(box.icon(k).visible());
        EXPECT_EQ(box.icon(k).height(), 194);
        EXPECT_EQ(box.icon(k).width(), quindaro::pic::kMessageIcons[k - 1].width);
    }
    EXPECT_EQ(box.icon(6).width(), 193);
    EXPECT_EQ(box.Label1.font(), (platform::Font{"Arial", 14.25, true}));
    EXPECT_EQ(box.Label3.foreColor(), platform::Color::rgb(255, 0, 0));
}

// The first use is left in the quit-question state (icon 9 and Label4 and Label5 shown, Label3
// hidden); the next ShowMessage must show only its own picture and the Continuar label.
TEST(MessageBox, EachUseStartsFromTheDesignState)
{
    GameRig rig;
    auto& g = rig.g();
    // A quit question answered "Seguir jugando", then a plain notice.
    {
        auto& box = *g.messageBox;
        box.Label2.setCaption("¿Quiere terminar?");
        box.Label1.setCaption("Fin");
        box.icon(9).show();
        box.Label4.show();
        box.Label5.show();
        box.Label3.hide();
        box.showModal();
    }
    quindaro::ShowMessage(g, "Primero tienes que hacer el entrenamiento de la semana.", "Entrenamiento pendiente",
                         quindaro::MessagePicture::ThreePlayers);
    ASSERT_EQ(rig.messages.size(), 2u);
    EXPECT_TRUE(rig.messages[0].quitButtons);
    EXPECT_EQ(rig.messages[0].picture, 9);
    EXPECT_FALSE(rig.messages[1].quitButtons);
    EXPECT_EQ(rig.messages[1].picture, 8);  // picture 9 is hidden again
    EXPECT_EQ(rig.messages[1].text, "Primero tienes que hacer el entrenamiento de la semana.");
    // The box is unloaded once closed, so the next use starts from a fresh load.
    EXPECT_FALSE(g.messageBox.object().isLoaded());
}

// Escape (27) and Enter (13) leave the box open; only the click on Label3 closes it.
TEST(MessageBox, KeysDoNothing)
{
    GameRig rig;
    auto& g = rig.g();
    rig.platform.host.pushResponder([&](platform::Form& f) {
        f.keyPress(27);
        f.keyPress(13);
        EXPECT_TRUE(f.isVisible());
        g.messageBox->Label3.click();
    });
    quindaro::ShowMessage(g, "texto", "título", quindaro::MessagePicture::RedCardLooksDown);
}

// Reaches the start screen with a set desktop, then answers the quit question with the end button,
// so AskToQuit must end the program rather than return.
TEST(MessageBox, EndOfGameFromTheQuitQuestion)
{
    GameRig rig;
    rig.platform.display.setDesktop(800, 600);
    auto& g = rig.g();
    g.begin();
    g.startScreen->Form_Click();
    rig.answerNextWithEnd();
    EXPECT_TRUE(endsProgram([&] { quindaro::AskToQuit(g); }));
    ASSERT_FALSE(rig.messages.empty());
    EXPECT_TRUE(rig.messages.back().quitButtons);
    EXPECT_EQ(rig.platform.display.requests.size(), 2u);  // switched at start, restored at the end
}

// Each named picture shows its own field, the one drawn with what it is
// named after, and only that one.
TEST(MessageBox, EachPictureShowsWhatItIsNamedAfter)
{
    using quindaro::MessagePicture;
    // The pictures map in enum order to form17_1.png to form17_9.png.
    const struct {
        MessagePicture picture;
        const char* file;
    } cases[] = {
        {MessagePicture::RedCardLooksDown, "form17_1.png"}, {MessagePicture::RedCardProtest, "form17_2.png"},
        {MessagePicture::YellowCard, "form17_3.png"},       {MessagePicture::TwoPlayers, "form17_4.png"},
        {MessagePicture::Tackle, "form17_5.png"},           {MessagePicture::FlagsBall, "form17_6.png"},
        {MessagePicture::EmptyWallet, "form17_7.png"},      {MessagePicture::ThreePlayers, "form17_8.png"},
        {MessagePicture::OnePlayer, "form17_9.png"},
    };
    GameRig rig;
    auto& g = rig.g();
    for (const auto& c : cases) {
        std::vector<std::string> shown;
        // Collects the picture of every visible icon before closing, so a second visible icon
        // makes the vector longer than the expected single file.
        rig.platform.host.pushResponder([&](platform::Form&) {
            auto& box = *g.messageBox;
            for (int k = 1; k <= 9; ++k)
                if (box.icon(k).visible()) shown.push_back(box.icon(k).picture());
            box.Label3.click();
        });
        quindaro::ShowMessage(g, "texto", "título", c.picture);
        EXPECT_EQ(shown, std::vector<std::string>{c.file}) << c.file;
    }
}
