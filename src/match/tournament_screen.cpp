/*
 * Lays out the shared tournament board and fills it from the career's state. design places every
 * control once, using the rules' knock-out round count, and ends by calling ShowStanding, which
 * copies the kept state into captions and visibility. Group rows stay visible, while each
 * knock-out row stays hidden until the state's rowsShown passes its index. ShowDraw fills the next
 * opponent and the draw-time skill figures before the standing. ShowSkills later overwrites those
 * figures from the player once training has started. kept_ and rules_ are only read, through
 * references, so each redraw shows whatever the rules last wrote.
 */
#include "match/tournament_screen.h"

#include "career/season_words.h"
#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "frame/shown_values.h"
#include "frame/framed_screen.h"
#include "game/game.h"
#include "game/stored_words.h"
#include "platform/text.h"
#include "state/player.h"
#include "state/tournaments.h"
#include "state/training.h"
#include "training/skills.h"

namespace quindaro {

using platform::Align;

namespace {

// A played row's score; one decided on penalties holds the shoot-out's
// goals, and says so.
std::string ScoreShown(const TournamentState::Score& score)
{
    const std::string goals = platform::numText(score.own) + "-" + platform::numText(score.opponent);
    // The own side's goals come first: own 2 and opponent 1 give «2-1», or «2-1 (pen.)» when
    // penalties is set.
    return score.penalties ? goals + " (pen.)" : goals;
}

// A side's caption: "-" before it is drawn.
std::string SideCaption(const std::string& side) { return side.empty() ? std::string(words::kNoValue) : side; }
// Pixel layout of the right-hand table: the rows' left edge, the first group row's top, the group
// row spacing, the first knock-out block's top and the knock-out block spacing.
constexpr int kRowsLeft = 400;
constexpr int kGroupTop = 92;
constexpr int kRowHeight = 26;
constexpr int kKnockOutTop = 186;
constexpr int kKnockOutStep = 56;

// Group row 1 sits at 92 + 26 = 118. A knock-out row gets a 56-pixel block with its text 24 below
// the block's top, so the round caption design puts at y - 24 fits above it. The first knock-out
// row's text is at 210 with its caption at 186; the next is at 266 with its caption at 242.
int RowTop(int i)
{
    if (i < TournamentScreen::kFirstKnockOutRow) return kGroupTop + i * kRowHeight;
    return kKnockOutTop + (i - TournamentScreen::kFirstKnockOutRow) * kKnockOutStep + 24;
}

// The headings every board has, and a screen's own.
std::vector<int> Captions(std::vector<int> more)
{
    // The shared headings are appended after the screen's own indices, so Label2 is built from one
    // list; design captions 10, 16, 30 and 32.
    more.insert(more.end(), {10, 16, 30, 32});
    return more;
}
}  // namespace

// Group rows come first, then one row per knock-out round. With kFirstKnockOutRow 3 and two rounds
// this gives 0 to 4, the element indices of the per-row arrays.
std::vector<int> TournamentScreen::Rows(std::size_t knockOutRounds)
{
    std::vector<int> rows;
    for (int i = 0; i < kFirstKnockOutRow + static_cast<int>(knockOutRounds); ++i) rows.push_back(i);
    return rows;
}

// Only the indices from kFirstKnockOutRow on, for the arrays that group rows lack: with three
// group rows and two rounds, 3 and 4.
std::vector<int> TournamentScreen::KnockOutRows(std::size_t knockOutRounds)
{
    std::vector<int> rows;
    for (std::size_t k = 0; k < knockOutRounds; ++k) rows.push_back(kFirstKnockOutRow + static_cast<int>(k));
    return rows;
}

// Every per-row array takes its indices from the same round count, so design and ShowStanding
// index them by row number. kept_ and rules_ are references, so the career and the rules must
// outlive the screen.
TournamentScreen::TournamentScreen(Game& g, std::string name, const TournamentRules& rules,
                                   std::vector<int> moreCaptions)
    : Form(g.stage(), std::move(name)), tournamentName(*this, "tur"), nation(*this, "nation"),
      sideStrength(*this, "nast"), nextMatchNumber(*this, "spnr"), nextOpponent(*this, "nsp"),
      nextOpponentStrength(*this, "nspst"), points(*this, "wmp"), playerGoals(*this, "tore"),
      headline(*this, "ueber"), playerLine(*this, "spa"), winner(*this, "welt"), winnerCaption(*this, "we", {7}),
      ownSides(*this, "bo", Rows(rules.knockOutRounds.size())), opponents(*this, "geg", Rows(rules.knockOutRounds.size())),
      opponentStrengths(*this, "gegst", Rows(rules.knockOutRounds.size())), scores(*this, "tb", Rows(rules.knockOutRounds.size())),
      roundCaptions(*this, "ru", KnockOutRows(rules.knockOutRounds.size())),
      sideDashes(*this, "st", KnockOutRows(rules.knockOutRounds.size())),
      Label2(*this, "Label2", Captions(std::move(moreCaptions))), Label3(*this, "Label3"),
      Command1(*this, "Command1"), g_(g), kept_(StateOf(g.career, rules.which)), rules_(rules)
{
}

// A group row's dash is remembered so ShowStanding can show it once either side is drawn;
// knock-out dashes are left to ShowRow. The dash spans x 624 to 640, between the own side ending
// at 620 and the opponent starting at 644.
void TournamentScreen::PlaceSidesDash(platform::Label& dash, int i)
{
    if (i < kFirstKnockOutRow) {
        groupDashes_[static_cast<std::size_t>(i)] = &dash;
        dash.setVisible(RowDrawn(i));
    }
    layout::label(dash, kRowsLeft + 224, RowTop(i), 16, "-", 11, true, colors::kInk);
    dash.setAlignment(Align::Center);
}

void TournamentScreen::design()
{
    using colors::kCaption;
    using colors::kInk;
    using colors::kText;
    move(0, 0, 1024, 768);
    setPicture(std::string(pic::kTournamentBack.file));
    setBackColor(colors::kPaper);
    setKeyPreview(true);

    layout::text(tournamentName, 20, 10, 984, 40, "", 22, kCaption, Align::Center);

    // Left column: the match number, the own side, the next opponent, the
    // points and the player's goals.
    layout::label(Label2[30], 30, 70, 90, "Partido", 12, true, kText);
    layout::label(nextMatchNumber, 130, 70, 60, "", 12, true, kInk);
    layout::text(nation, 30, 104, 340, 34, "", 18, kCaption);
    layout::label(sideStrength, 30, 142, 120, "", 12, false, kText);
    layout::label(Label3, 30, 190, 340, "Próximo partido", 12, true, kText);
    layout::label(nextOpponent, 30, 216, 340, "", 12, true, kInk);
    layout::label(nextOpponentStrength, 30, 240, 120, "", 12, false, kInk);
    layout::label(Label2[10], 30, 290, 170, "Puntos:", 12, true, kText);
    layout::label(points, 210, 290, 60, "", 12, true, kInk);
    layout::label(Label2[16], 30, 318, 170, "Tus goles:", 12, true, kText);
    layout::label(playerGoals, 210, 318, 60, "", 12, true, kInk);

    // Right half: the rows; a knock-out row shows once it is reached.
    layout::label(Label2[32], kRowsLeft, 64, 300, "Fase de grupos", 12, true, kText);
    // A knock-out row takes its caption from the rules' round at i - kFirstKnockOutRow. All of its
    // controls start hidden until ShowStanding reaches the row.
    for (int i = 0; i <= finalRow(); ++i) {
        const int y = RowTop(i);
        const bool knockOut = i >= kFirstKnockOutRow;
        if (knockOut) {
            auto& round = roundCaptions[i];
            layout::label(round, kRowsLeft, y - 24, 300, rules_.knockOutRounds[static_cast<std::size_t>(i - kFirstKnockOutRow)],
                          12, true, kText);
            round.hide();
            PlaceSidesDash(sideDashes[i], i);
            sideDashes[i].hide();
        }
        layout::label(ownSides[i], kRowsLeft, y, 220, "", 11, true, kInk);
        ownSides[i].setAlignment(Align::Right);
        layout::label(opponents[i], kRowsLeft + 244, y, 230, "", 11, true, kInk);
        // The strength sits on the opponent's spot and stays hidden, though ShowStanding keeps its
        // caption current.
        layout::label(opponentStrengths[i], kRowsLeft + 244, y, 40, "0", 11, false, kInk);
        opponentStrengths[i].hide();
        // The scores of every row in one column, centred on its middle.
        layout::label(scores[i], kRowsLeft + 484, y, 100, "", 11, true, kInk);
        scores[i].setAlignment(Align::Center);
        if (knockOut) {
            ownSides[i].hide();
            opponents[i].hide();
            scores[i].hide();
        }
    }
    // The winner line sits 40 pixels under the final's text.
    const int winnerTop = RowTop(finalRow()) + 40;
    layout::label(winnerCaption[7], kRowsLeft, winnerTop, 100, "Ganador:", 12, true, kText);
    winnerCaption[7].hide();
    layout::label(winner, kRowsLeft + 110, winnerTop, 360, "", 12, true, kCaption);
    winner.hide();

    // The newspaper box.
    layout::label(headline, 30, 560, 964, "", 12, true, kInk, 50);
    headline.setWordWrap(true);
    layout::label(playerLine, 30, 616, 964, "", 12, false, kInk, 50);
    playerLine.setWordWrap(true);

    layout::button(Command1, 744, 690, 260, 40, std::string(kNextMatchCaption));
    // Fills the captions just laid out, so the board never shows design's blanks.
    ShowStanding();
}

void TournamentScreen::ShowStanding()
{
    tournamentName.setCaption(kept_.name);
    // A side not drawn yet and a winner not known yet show as nothing; a
    // strength shows with its word.
    nation.setCaption(KnownOrBlank(kept_.side));
    sideStrength.setCaption(StrengthShown(StrengthText(kept_.sideStrength)));
    // Before the draw no side stands on the board: no strength, no dashes.
    sideStrength.setVisible(Drawn(kept_.side));
    nextMatchNumber.setCaption(platform::numText(kept_.nextMatch));
    points.setCaption(platform::numText(kept_.points));
    playerGoals.setCaption(platform::numText(kept_.playerGoals));
    winner.setCaption(KnownOrBlank(kept_.winner));
    headline.setCaption(kept_.headline);
    playerLine.setCaption(kept_.playerLine);
    for (int i = 0; i <= finalRow(); ++i) {
        const TournamentState::Row& row = kept_.rows[static_cast<std::size_t>(i)];
        ownSides[i].setCaption(KnownOrBlank(row.side));
        opponents[i].setCaption(KnownOrBlank(row.opponent));
        opponentStrengths[i].setCaption(platform::numText(row.opponentStrength));
        scores[i].setCaption(row.score ? ScoreShown(*row.score) : "");
        // Knock-out row i shows only while i < rowsShown: rowsShown 5 shows the rows up to 4. A
        // group dash is toggled only when the owning screen placed one through PlaceSidesDash;
        // otherwise its slot stays null.
        if (i >= kFirstKnockOutRow) {
            ShowRow(i, i < kept_.rowsShown);
        } else if (platform::Label* dash = groupDashes_[static_cast<std::size_t>(i)]) {
            dash->setVisible(RowDrawn(i));
        }
    }
    Command1.setCaption(std::string(kept_.over ? kTournamentOverCaption : kNextMatchCaption));
    winner.setVisible(kept_.over);
    winnerCaption[7].setVisible(kept_.over);
    // Once it is over there is no next match to number or name.
    for (platform::Label* next : {&Label2[30], &nextMatchNumber, &Label3, &nextOpponent, &nextOpponentStrength}) {
        next->setVisible(!kept_.over);
    }
    // Nor a match to train for.
    for (platform::Control* training : trainingBox_) training->setVisible(!kept_.over);
    // Last, so the player's current skills overwrite the figures the draw put in the training box.
    ShowSkills();
}

void TournamentScreen::ShowDraw()
{
    ShowNextOpponent();
    // These draw-time figures come from SkillOf on the career and stay until training starts;
    // after that, ShowSkills inside ShowStanding replaces them.
    if (fitness_) fitness_->setCaption(platform::numText(SkillOf(g_.career, Skill::Fitness)));
    if (total_) total_->setCaption(platform::numText(SkillOf(g_.career, Skill::Total)));
    ShowStanding();
}

void TournamentScreen::Form_Activate() { ShowSkills(); }

void TournamentScreen::ShowSkills()
{
    // The skills start with the career's first training week (with its
    // draws): until then the figures stay as the draw showed them.
    if (!g_.career.training->started) return;
    if (fitness_) fitness_->setCaption(platform::numText(g_.career.player->skill(Skill::Fitness)));
    if (total_) total_->setCaption(platform::numText(g_.career.player->skill(Skill::Total)));
}

void TournamentScreen::ShowNextOpponent()
{
    // With no next row the previous opponent captions stay, and ShowStanding hides them once the
    // tournament is over.
    const TournamentState::Row* next = NextTournamentRow(kept_, rules_);
    if (!next) return;
    const TournamentState::Row& coming = *next;
    nextOpponent.setCaption(SideCaption(coming.opponent));
    nextOpponentStrength.setCaption(StrengthShown(platform::numText(coming.opponentStrength)));
}

void TournamentScreen::Form_KeyPress(int keyAscii) { ConfirmQuitOnEscape(g_, keyAscii); }

bool TournamentScreen::Drawn(const std::string& side) { return !side.empty(); }

bool TournamentScreen::RowDrawn(int i) const
{
    // Reads kept_.rows unchecked, so i must index an existing row.
    const TournamentState::Row& r = kept_.rows[static_cast<std::size_t>(i)];
    return Drawn(r.side) || Drawn(r.opponent);
}

void TournamentScreen::ShowRow(int i, bool shown)
{
    // opponentStrengths is not switched here and stays hidden.
    for (platform::Label* field : {&roundCaptions[i], &ownSides[i], &sideDashes[i], &opponents[i], &scores[i]}) {
        field->setVisible(shown);
    }
}

}  // namespace quindaro
