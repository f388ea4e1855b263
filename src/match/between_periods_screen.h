#pragma once
// The screen between the periods of a match: half-time, the minute-70
// check, extra time, second leg and penalty shoot-out. It never hides
// itself; its button shows the next screen in front of it.

#include <cstdint>
#include <string>

#include "platform/form.h"

namespace quindaro {

class Game;

// The phases' titles (MatchSheetState::Break).
namespace phase {
inline constexpr const char* kHalfTime = "Descanso";
inline constexpr const char* kFinalPhase = "Recta final";  // from minute 70
inline constexpr const char* kExtraTime = "Prórroga";
inline constexpr const char* kSecondLeg = "Partido de vuelta";
inline constexpr const char* kShootOut = "Tanda de penaltis";
}  // namespace phase

class BetweenPeriodsScreen : public platform::Form {
public:
    explicit BetweenPeriodsScreen(Game& g);

    platform::Label Label5;                             // the phase's title (phase::k...)
    platform::ControlArray<platform::Label> sides;      // 0 home side, 1 away side
    platform::Label homeGoals, awayGoals;               // goals of sides(0), of sides(1)
    platform::Label scoreHeading;                       // "Marcador"
    platform::Label Label1;                             // the substitution message
    platform::Label Label3;                             // verdict of a shoot-out
    platform::ControlArray<platform::Label> Label2;     // (2), (3): names beside the shoot-out totals
    platform::Label ownPenalties, opponentPenalties;    // shoot-out totals
    platform::Label minus;
    platform::CommandButton Command1;  // "Continuar"
    // The panel under the message, drawn only while there is one.
    platform::Image messagePanel;

    void Command1_Click();  // play goes on (ContinueAfterBreak)
    // The break as the career holds it: the phase, the score, the message
    // and the shoot-out (MatchSheetState, MatchState).
    void ShowBreak();
    // The break's phase (MatchSheetState) as the title.
    void ShowPhase();
    // The score card: the home side on top, as the papers print a result;
    // the own side on top unless it plays away.
    void ShowScore(const std::string& own, const std::string& opponent, const std::string& ownGoals,
                   const std::string& opponentGoals, bool away);
    // The break's message: a substitution, the fans' demand.
    void ShowMessage(const std::string& message);
    // A shoot-out's totals and its verdict under the score; the verdict
    // goes when play goes on.
    void ShowShootOut(int ownPenalties, int opponentPenalties, const std::string& verdict);
    void HideShootOutVerdict();

protected:
    void design() override;

private:
    Game& g_;
};

}  // namespace quindaro
