#pragma once
// The week's match and the player's chance on RulesRig, for the rules'
// tests of match/ and chance/: the match as match_testing::Match sets it
// up on the game (a league match at home, Club A against Club B, both of
// 50, ready for "Jugar"), a view that records what the match and chance
// screens would be told, and the clock ticked as the screens' timers tick
// it. No screen is built.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chance/chance_engine.h"
#include "game/career.h"
#include "match/match_engine.h"
#include "match/tournament_booking.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "support/chance_lines.h"
#include "support/match_sheet.h"
#include "support/rules_rig.h"

namespace testing_support {

// What the match and chance screens would be told, in order.
class MatchRecorder final : public quindaro::MatchView, public quindaro::ChanceView, public ChanceLines {
public:
    explicit MatchRecorder(const quindaro::Career& career) : ChanceLines(career), career_(career) {}

    struct Incident {
        std::string text, title;
        quindaro::MessagePicture picture;
    };
    std::vector<Incident> incidents;    // told in the message box
    std::vector<quindaro::MatchSheetState::Break> breaks;  // the breaks shown
    int breakChanges = 0;
    std::vector<quindaro::TournamentBooked> tournaments;
    int trainingClosed = 0, chancesDecided = 0, matchChanges = 0;
    bool matchShown = true;
    bool breakUp = false;  // a break shown, the match not back since
    // The chance screen.
    std::vector<quindaro::Skill> skillsShown;  // the skills' values shown afresh
    std::vector<std::pair<quindaro::Skill, quindaro::SkillMark>> marks;
    std::size_t marksWhenDecided = 0;  // the marks told before the last chance was decided, which it mutes
    int chipsChosen = 0, chancesOpened = 0, divePenalties = 0, chancesOver = 0, countsShown = 0;
    std::string substitution;

    // Forgets what the chance screen was told.
    void forgetChance()
    {
        skillsShown.clear();
        marks.clear();
    }
    bool skillShown(quindaro::Skill s) const
    {
        for (quindaro::Skill k : skillsShown) {
            if (k == s) return true;
        }
        return false;
    }

    void MatchChanged() override
    {
        ++matchChanges;
        readChanceLines();
    }
    void ShowMatch(bool shown) override
    {
        matchShown = shown;
        if (shown) breakUp = false;
    }
    void TellIncident(const std::string& text, const std::string& title, quindaro::MessagePicture picture) override
    {
        incidents.push_back({text, title, picture});
    }
    void ChanceDecided() override
    {
        ++chancesDecided;
        marksWhenDecided = marks.size();
    }
    quindaro::ChanceView& Chance() override { return *this; }
    void BreakChanged(bool shown) override
    {
        ++breakChanges;
        if (!shown) return;
        breaks.push_back(career_.sheet->breakPhase);
        breakUp = true;
    }
    void ShowTournament(const quindaro::TournamentBooked& booked) override { tournaments.push_back(booked); }
    void TrainingClosed() override { ++trainingClosed; }

    void ShowText(quindaro::ChanceText) override {}
    void ShowChance() override {}
    void ShowPower() override {}
    void ShowChanceCount() override { ++countsShown; }
    void ShowSkillValue(quindaro::Skill s) override { skillsShown.push_back(s); }
    void MarkSkill(quindaro::Skill s, quindaro::SkillMark mark) override { marks.emplace_back(s, mark); }
    void ChooseChip() override { ++chipsChosen; }
    void OpenChance(bool divePenalty) override
    {
        ++chancesOpened;
        if (divePenalty) ++divePenalties;
        matchShown = false;
    }
    void TellSubstitution(const std::string& text) override { substitution = text; }
    void ChanceOver() override
    {
        ++chancesOver;
        matchShown = true;
    }

private:
    const quindaro::Career& career_;
};

// Draws of one minute: the incident roll (no incident) and the chance roll.
inline constexpr double kNoIncident = 0.5;
inline constexpr double kNoChance = 0.0;
inline constexpr double kChance = 0.95;

// A league match ready for "Jugar", as match_testing::Match sets it up on
// the game: the first training week begun, round 3 at home, Club A
// against Club B, both of 50, the player lined up, 0-0.
struct MatchRig {
    RulesRig rig;
    quindaro::Career& career = rig.career;
    MatchRecorder view{rig.career};

    MatchRig()
    {
        rig.loadSetUp();
        rig.startTraining();
        rig.port.clear();
        SetPlayersClub(career, "Club A");
        SetCompetition(career, "Jornada");
        SetRound(career, 3);
        SetOwnSide(career, "Club A");
        SetOpponent(career, "Club B");
        SetVenue(career, "Partido en casa");
        SetOwnStrength(career, "50");
        SetOpponentStrength(career, "50");
        SetLineUp(career, "titular");
        career.week->matchday = 3;
        career.week->kind = quindaro::MatchKind::League;
        career.match->periodEnd = 45;
        SetScore(career, 0, 0);
        career.match->nextWeekOffered = false;
        career.match->kickOffOffered = true;
    }

    quindaro::Rules& rules() { return rig.rules(); }
    void quiet(int minutes)
    {
        for (int i = 0; i < minutes; ++i) rig.random.push({kNoIncident, kNoChance});
    }
    // A minute with a chance; r1 and r2 decide its side.
    void chanceMinute(double r1, double r2) { rig.random.push({kNoIncident, kChance, r1, r2}); }
    void ownChance() { chanceMinute(0.0, 0.99); }
    void opponentChance() { chanceMinute(0.99, 0.0); }
    void draws(std::initializer_list<double> values) { rig.random.push(values); }

    // "Jugar" (and every button that plays on), the break's button.
    void start() { quindaro::PlayMinutes(rules(), view); }
    void continueAfterBreak() { quindaro::ContinueAfterBreak(rules(), view); }
    // The clock moves on by `seconds`, the match clock ticking as the
    // match screen's timer ticks it on the game: every 10 ms (the shortest
    // timer), on whole hundredths of the clock.
    void advance(double seconds)
    {
        const double until = rig.clock.monotonic() + seconds;
        const auto untilMs = static_cast<long long>(std::floor(until * 1000.0 + 1e-6));
        auto nextMs = static_cast<long long>(std::floor(rig.clock.monotonic() * 100.0 + 1e-6)) * 10 + 10;
        for (; nextMs <= untilMs; nextMs += 10) {
            rig.clock.advance(static_cast<double>(nextMs) / 1000.0 - rig.clock.monotonic());
            quindaro::TickMatchClock(rules(), view);
        }
        if (until > rig.clock.monotonic()) rig.clock.advance(until - rig.clock.monotonic());
    }
    double now() { return rig.clock.monotonic(); }
    std::vector<std::string> sounds() const { return rig.soundFiles(); }
    int barTwips() const { return career.match->minuteTwips; }
};

// The draw that gives situation row r (0..22).
inline double SituationRow(int r) { return r == 0 ? 0.0 : r / 22.0; }

// A league match whose next chance is the player's, as
// chance_testing::Chance sets it up: skills planted (a total of 280), the
// chance opened through the match engine, and the chance engine to act
// on it as the chance screen's controls do.
struct ChanceRig : MatchRig {
    static constexpr double kToTheScreen = 0.5;  // the chance goes to the chance screen
    static constexpr double kStays = 0.1;        // "Continuar" does not substitute

    ChanceRig()
    {
        const int values[6] = {40, 50, 60, 30, 45, 55};
        for (int i = 0; i < 6; ++i) PlantSkill(rules(), i, values[i]);
    }
    quindaro::ChanceEngine engine() { return quindaro::ChanceEngine(rules(), view); }
    const quindaro::ChanceState& state() const { return *career.chance; }
    const std::string& text(quindaro::ChanceText t) const { return state().text(t); }
    bool picture(quindaro::ChancePicture p) const { return state().pictures[static_cast<std::size_t>(p)]; }
    bool answerShown(quindaro::Answers pair, int index) const
    {
        return state().answers[static_cast<std::size_t>(pair)][static_cast<std::size_t>(index)];
    }

    // Plays on to the player's chance (kicking off, or after the last
    // chance) and opens it at row r.
    void open(int r)
    {
        ownChance();
        draws({kToTheScreen, SituationRow(r)});
        if (career.match->kickOffOffered) start();
        advance(2.2 + rig.settings.waitAfterChance);
    }
    // Holds zone `zone` for `seconds` and releases it; `outcome` is the
    // draw of the shot, none when the situation resolves nothing.
    void shoot(int zone, double seconds, std::initializer_list<double> outcome)
    {
        auto e = engine();
        e.Press(std::nullopt);
        advance(seconds);
        e.Tick();
        draws(outcome);
        e.Release(zone, std::nullopt);
    }
    void answer(quindaro::Answers pair, int index) { engine().Answer(pair, index); }
    // "Continuar".
    void next(double draw = kStays)
    {
        draws({draw});
        engine().Continue();
    }
};


// A match about to end, as match_testing::Ending puts it on the game: its
// last minute of normal or extra time, or the last before a break, played
// with a given score.
struct EndingRig : MatchRig {
    using Break = quindaro::MatchSheetState::Break;

    void score(int own, int opponent) { SetScore(career, own, opponent); }
    // The 90th minute is played (quietly) and full time follows.
    void playLastMinute(int own, int opponent)
    {
        score(own, opponent);
        career.match->kickoffDone = 1;
        career.match->nextMinute = 90;
        career.match->periodEnd = 90;
        career.match->minuteTwips = 89 * 123;
        quiet(1);
        start();
    }
    // The last minute before the break at `minute` (45 or 70) is played
    // (quietly) and the break follows, with the score as it stands.
    void playToBreak(int minute)
    {
        career.match->kickoffDone = 1;
        career.match->nextMinute = static_cast<std::int16_t>(minute);
        career.match->periodEnd = static_cast<std::int16_t>(minute);
        career.match->minuteTwips = 20;
        quiet(1);
        start();
    }
    // The 30th minute of extra time is played; then the extra time ends,
    // with the draws of a shoot-out when it is level.
    void playLastMinuteOfExtraTime(int own, int opponent, std::initializer_list<double> shootOut = {})
    {
        score(own, opponent);
        career.match->kickoffDone = 1;
        career.match->nextMinute = 30;
        career.match->periodEnd = 30;
        career.sheet->extraTime = true;
        career.match->minuteTwips = 29 * 123;
        quiet(1);
        draws(shootOut);
        start();
    }
};

}  // namespace testing_support
