/*
 * Lays out and fills the season's fixture list. design builds forty row slots in two columns of
 * twenty once. Each activation hides all of them, then shows and fills only the slots that
 * LeagueFixtures names, so a slot without a fixture stays empty.
 */
#include "career/fixture_list_screen.h"

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "frame/framed_screen.h"
#include "game/game.h"
#include "platform/text.h"
#include "state/profile.h"

namespace quindaro {

using platform::Align;
using platform::Color;
using platform::Font;

namespace {
constexpr int kFirstRowY = 110;
constexpr int kRowHeight = 30;

// Cells of a row in each column: number, left club, separator, right club.
// The clubs stand against the "-" from both sides, one gap apart, as the
// game writes a fixture («Real Almadrén - UD Marisal»).
struct ColumnCells {
    int numberX, numberW, leftX, leftW, sepX, sepW, rightX, rightW;
};
// Each column's cells touch edge to edge: 70 + 172 = 242 is the separator's left edge and 242 + 14
// = 256 the right club's. In the second column, 483 + 250 = 733 and 733 + 14 = 747.
constexpr ColumnCells kColumns[2] = {
    {20, 44, FixtureListScreen::kLeftCellX[0], 172, 242, 14, 256, 172},
    {442, 36, FixtureListScreen::kLeftCellX[1], 250, 733, 14, 747, 254},
};

void cell(platform::Label& l, int x, int y, int w, const char* caption, Color color, Align align)
{
    // Labels are two pixels shorter than a row, which leaves a gap between rows.
    l.move(x, y, w, kRowHeight - 2);
    l.setCaption(caption);
    l.setFont(Font{"Arial", 9.75, true});
    l.setForeColor(color);
    l.setTransparent(true);
    l.setAlignment(align);
    l.setWordWrap(false);
}
}  // namespace

FixtureListScreen::FixtureListScreen(Game& g)
    : Form(g.stage(), "Form11"), matchdayNumbers(*this, "snr", kSlots), ownSides(*this, "bo", kSlots), opponents(*this, "geg", kSlots),
      Label2(*this, "Label2", kSlots + 2), Command1(*this, "Command1"), g_(g)
{
    Command1.onClick = [this] { Command1_Click(); };
}

void FixtureListScreen::design()
{
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kFixturesBack.file));
    setKeyPreview(true);

    for (int i = 0; i < kSlots; ++i) {
        // Slot i goes to column i / 20 and row i % 20. For example, slot 27 lands in the second
        // column at y = 110 + 30 * 7 = 320.
        const ColumnCells& c = kColumns[i / 20];
        const int y = kFirstRowY + kRowHeight * (i % 20);
        // Which label stands left decides which side reads as home. opponentOnLeft fixes this per
        // slot, so an away slot puts the opponent first.
        platform::Label& left = opponentOnLeft(i) ? opponents[i] : ownSides[i];
        platform::Label& right = opponentOnLeft(i) ? ownSides[i] : opponents[i];
        cell(matchdayNumbers[i], c.numberX, y, c.numberW, "0", colors::kValueRed, Align::Right);
        cell(left, c.leftX, y, c.leftW, "Equipo", colors::kText, Align::Right);
        cell(Label2[i], c.sepX, y, c.sepW, "-", colors::kText, Align::Center);
        cell(right, c.rightX, y, c.rightW, "Equipo", colors::kText, Align::Left);
    }
    const char* captions[2] = {"Primera vuelta", "Segunda vuelta"};
    const int captionX[2] = {20, 444};
    const int captionW[2] = {408, 560};
    for (int k = 0; k < 2; ++k) {
        platform::Label& l = Label2[kSlots + k];
        l.move(captionX[k], 70, captionW[k], 30);
        l.setCaption(captions[k]);
        l.setFont(Font{"Arial", 15.75, true});
        l.setForeColor(colors::kValueRed);
        l.setTransparent(true);
        l.setAlignment(Align::Center);
    }
    Command1.move(864, 10, 100, 30);
    Command1.setCaption("Continuar");
    Command1.setFont(Font{"Arial", 9.75, true});
}

void FixtureListScreen::Form_Activate()
{
    // The header's owner holds the club name; a copy could be stale.
    const std::string club = g_.career.profile->club;
    // Every slot is reset and hidden first, so slots that an earlier activation filled but that
    // carry no fixture now stay hidden.
    for (int i = 0; i < kSlots; ++i) {
        ownSides[i].setCaption(club);
        matchdayNumbers[i].hide();
        ownSides[i].hide();
        opponents[i].hide();
        Label2[i].hide();
    }

    for (const LeagueFixture& f : LeagueFixtures(g_.career)) {
        const int slot = f.slot;
        opponents[slot].setCaption(f.opponent);
        matchdayNumbers[slot].show();
        ownSides[slot].show();
        opponents[slot].show();
        Label2[slot].show();
        matchdayNumbers[slot].setCaption(platform::numText(f.matchday));
    }
}

void FixtureListScreen::Command1_Click() { unload(); }

// Key presses are handed to the shared quit confirmation with the game.
void FixtureListScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

}  // namespace quindaro
