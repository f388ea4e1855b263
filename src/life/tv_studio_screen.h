#pragma once
// The television studio: the interview and the shooting wall.

#include <string>

#include "frame/shot_panel.h"
#include "frame/shot_power_bar.h"
#include "life/interview.h"
#include "platform/form.h"

namespace quindaro {

class Game;

class TvStudioScreen : public platform::Form {
public:
    explicit TvStudioScreen(Game& g);

    platform::Label Label1;  // the headline
    platform::Label Label2;  // the question
    // 0 first answer, 1 second answer, 2 leave the studio.
    platform::ControlArray<platform::CommandButton> Command1;
    // The lit frame the journalist stands in, beneath him; the wall takes
    // the place of both.
    platform::Image guestFrame;
    // (0) upper and (1) lower target of the wall, (5) the journalist.
    platform::ControlArray<platform::Image> Image1;
    // The wall: its frame, counters, result text and power bar.
    platform::Frame Frame1;
    platform::Label hits, attempts, shotResult;
    // Captions: (1) "Tiro", (2) "Óptimo", (3) "Intentos", (4) "Aciertos".
    platform::ControlArray<platform::Label> Label21;
    platform::Image Image9;
    ShotPowerBar::Bar Image8;
    platform::ProgressBar shotPower;
    platform::Timer Timer1;
    // The dark card under the headline and the question, over the studio's
    // screen: drawn only while one of them has a text.
    platform::Shape card;
    ShotPowerBar bar;
    // The wall's counters and bar; the shots are counted by the rules
    // (ShootAtTheWall).
    ShotPanel wall;

    // The press screen opens the studio on the visit its rule began
    // (GoOnTelevision): the guest welcomed by name and club, the first
    // question put.
    void Open(const TvVisit& tv);
    void Command1_Click(int index);
    void Image1_MouseDown(int index);
    void Image1_MouseUp(int index);

protected:
    void design() override;
    void Form_KeyPress(int keyAscii) override;

private:
    void Answer(int index);
    void ShowQuestion(const PutQuestion& put);
    // What the rules leave open: the answers, the wall's targets and
    // «Salir del estudio».
    void ShowOpen(const StudioOpen& open);
    void SetUpWall();
    void ShowWall(bool visible);
    void ShowWallCount(const ShotCount& count);
    Game& g_;
};

}  // namespace quindaro
