#pragma once
// What the national tournament (wm) and the international club cup (uicup)
// have in common: a table of rows, one match each, the next opponent, the
// points of the first round, the player's goals, a newspaper box and the
// button that plays the next match or, once the own side is out or has won,
// closes the tournament. The screen draws the tournament as the career holds
// it; its rules (match/tournament_booking.h) book every match.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "match/tournament_booking.h"
#include "platform/form.h"
#include "state/tournaments.h"

namespace quindaro {

class Game;

// The caption of the button once the tournament is over for the own side:
// a click closes the tournament and the career goes on.
inline constexpr std::string_view kTournamentOverCaption = "Continuar";
// The button's caption while the own side plays on.
inline constexpr std::string_view kNextMatchCaption = "Ir al siguiente partido";

class TournamentScreen : public platform::Form {
public:
    // Rows 0 to 2 are the first round; rows 3 and up the knock-out rounds,
    // captioned in order by the rules' rounds; the last row is the final.
    // moreCaptions: elements of Label2 that only one screen has.
    TournamentScreen(Game& g, std::string name, const TournamentRules& rules, std::vector<int> moreCaptions = {});

    // The tournament as the career holds it, to show: its rules change it.
    const TournamentState& kept() const { return kept_; }
    Tournament which() const { return rules_.which; }
    // Its name, the own side, the next match's number, the points, the
    // player's goals, the rows, the button and the winner, as the career
    // holds them.
    void ShowStanding();
    // The next match's opponent and its strength, while the own side
    // plays on.
    void ShowNextOpponent();
    // The board after the draw: the first match's opponent and its
    // strength, the player's fitness and skill total as the career holds
    // them (before his first training week too), then the standing.
    void ShowDraw();

    int finalRow() const { return rules_.finalRow(); }
    // Row i of the tournament as the career holds it, 0..finalRow(); any
    // other is a GameError.
    const TournamentState::Row& row(int i) const { return TournamentRow(kept_, rules_, i); }
    static constexpr int kFirstKnockOutRow = quindaro::kFirstKnockOutRow;

    platform::Label tournamentName;        // name of the running tournament
    platform::Label nation;                // the own side: the nation on wm, the club on uicup
    platform::Label sideStrength;          // its strength
    platform::Label nextMatchNumber;       // number of the next match
    platform::Label nextOpponent, nextOpponentStrength;
    platform::Label points;                // first-round points
    platform::Label playerGoals;           // the player's goals in the tournament
    platform::Label headline;              // newspaper line on the tournament
    platform::Label playerLine;            // newspaper line on the player
    platform::Label winner;                // the winner, hidden while the tournament runs
    platform::ControlArray<platform::Label> winnerCaption;  // (7): "Ganador:"
    // One element per row: own side, opponent, its strength, and the score
    // as one text, the own side's goals first («2-1»); nothing until the
    // row is played.
    platform::ControlArray<platform::Label> ownSides, opponents, opponentStrengths, scores;
    // Knock-out rows only: round caption and "-" between the sides.
    platform::ControlArray<platform::Label> roundCaptions, sideDashes;
    // Headings: 10 "Puntos:", 16 "Tus goles:", 30 "Partido",
    // 32 "Fase de grupos"; Label3 "Próximo partido".
    platform::ControlArray<platform::Label> Label2;
    platform::Label Label3;
    platform::CommandButton Command1;  // kNextMatchCaption, or kTournamentOverCaption once over

protected:
    void design() override;
    void Form_KeyPress(int keyAscii) override;

    // The rows, from the knock-out rounds' count.
    static std::vector<int> Rows(std::size_t knockOutRounds);
    static std::vector<int> KnockOutRows(std::size_t knockOutRounds);
    // Places the "-" between row i's two sides, centred in its gap.
    void PlaceSidesDash(platform::Label& dash, int i);
    // The training box of a screen: its question, options, skills and panel,
    // shown only while the tournament runs.
    void SetTrainingBox(std::vector<platform::Control*> box) { trainingBox_ = std::move(box); }
    // The training box's fitness and skill total: the skills as they stand
    // each time the board is shown or redrawn, whatever changed them since,
    // once the career's first training week has begun.
    void SetSkillLabels(platform::Label& fitness, platform::Label& total)
    {
        fitness_ = &fitness;
        total_ = &total;
    }
    void Form_Activate() override;

    Game& g_;

private:
    // The controls of knock-out row i: shown once the own side reaches it.
    void ShowRow(int i, bool shown);
    // A side is drawn once it has a name; a row once either side is.
    static bool Drawn(const std::string& side);
    bool RowDrawn(int i) const;

    const TournamentState& kept_;
    const TournamentRules& rules_;
    std::vector<platform::Control*> trainingBox_;
    platform::Label* fitness_ = nullptr;
    platform::Label* total_ = nullptr;
    void ShowSkills();
    // The "-" of each group row, placed by the screen that owns it.
    std::array<platform::Label*, kFirstKnockOutRow> groupDashes_{};
};

}  // namespace quindaro
