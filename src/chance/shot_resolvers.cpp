// The shots: each situation decides a released shot on its skills, the
// power's distance from the optimum and a few draws, writes the result
// lines, books a goal and moves the skills that decided it. The situations
// differ only in their rows (chance/shot_table.h); one routine runs a row.

#include <string>

#include "chance/chance_bookings.h"
#include "chance/chance_screen.h"
#include "chance/chance_tables.h"
#include "chance/goal_zones.h"
#include "chance/shot_table.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "game/label_numbers.h"
#include "platform/text.h"
#include "state/player.h"
#include "training/skills.h"

namespace quindaro {

using platform::fix;
using platform::numText;
using platform::roundHalfEven;

namespace {
}  // namespace

double ChanceScreen::Draw()
{
    auto& random = g_.random();
    random.randomize();
    return random.next();
}

int ChanceScreen::SkillValue(quindaro::Skill s) const { return SkillOf(g_, s); }

int ChanceScreen::Deviation() const { return PowerDeviation(powerGauge.value()); }

// A skill times a rounded draw plus c, truncated.
int ChanceScreen::Scored(quindaro::Skill skill, double add)
{
    const double r = Draw();
    return static_cast<int>(fix(SkillValue(skill) * static_cast<double>(roundHalfEven(r + add))));
}

void ChanceScreen::ResolveShot(int zone)
{
    if (zone < 0 || zone >= goal::kZones) throw platform::GameError("Zona de gol no válida: " + std::to_string(zone));
    for (const shot::Row& row : shot::kRows) {
        if (row.code == situationCode && (row.code != situation::kGoalKick || row.chip == chipShot)) {
            Resolve(row, zone);
            return;
        }
    }
}

platform::Label& ChanceScreen::ResultLine(shot::Line line)
{
    switch (line) {
    case shot::Line::A: return firstResult;
    case shot::Line::B: return secondResult;
    case shot::Line::C: break;
    }
    return verdict;
}

void ChanceScreen::Write(shot::Line line, bool appends, const char* text)
{
    if (text == nullptr) return;
    auto& label = ResultLine(line);
    label.setCaption(appends ? label.caption() + text : std::string(text));
}

int ChanceScreen::RowScore(const shot::Score& s)
{
    int score = Scored(s.skill, s.add);
    if (s.alsoSkill != shot::kNoSkill) score += Scored(*s.alsoSkill, s.alsoAdd);
    return score - s.weight * Deviation();
}

void ChanceScreen::Resolve(const shot::Row& row, int zone)
{
    if (row.highlight != shot::kNoSkill) HighlightSkill(*row.highlight);
    bool fooled = false;
    switch (row.opening) {
    case shot::Opening::Plain: break;
    case shot::Opening::GoalKick: ShowShotKinds(false); break;
    case shot::Opening::Penalty:
        Command1.setEnabled(true);
        fooled = TryTheTrick();
        break;
    case shot::Opening::Corner:
        if (trickChosen == 1) {
            JudgeDive();
            return;
        }
        break;
    case shot::Opening::ForcedShot:
        keeperPair[0].hide();
        keeperPair[1].hide();
        break;
    }
    if (row.firstLine != nullptr) firstResult.setCaption(row.firstLine);

    int score = row.scoreDrawnFirst ? RowScore(row.score) : 0;
    for (const shot::Step& step : row.steps) {
        bool passes = true;
        switch (step.test) {
        case shot::Test::None: break;
        case shot::Test::Deviation: passes = Deviation() <= step.limit; break;
        case shot::Test::Round: passes = (roundHalfEven(Draw() + step.add) >= 1) == step.passOnOne; break;
        case shot::Test::Keeper: passes = fooled || Draw() < step.below; break;
        case shot::Test::Score:
            if (!row.scoreDrawnFirst) score = RowScore(row.score);
            passes = score >= row.score.needed;
            break;
        }
        if (step.test == shot::Test::None) break;
        if (!passes) {
            Write(step.line, step.appends, step.failed);
            Lose(step.loss, zone);
            return;
        }
        Write(step.line, step.appends, step.passed);
    }

    Write(shot::Line::C, false, row.goalLine);
    if (row.rating == shot::Rating::Fans) RateChance(g_.career, {.fans = 1});
    if (row.rating == shot::Rating::Coach) RateChance(g_.career, {.coach = 1});
    BookPlayerGoal();
    for (const shot::Gain& gain : row.gains) {
        if (gain.skill != shot::kNoSkill) RaiseSkill(*gain.skill, gain.amount, gain.ceiling);
    }
}

// The penalty's trick, when chosen: true when it fooled the keeper.
bool ChanceScreen::TryTheTrick()
{
    if (trickChosen != 1) return false;
    const bool fooled = roundHalfEven(Draw() + 0.2) >= 1;
    firstResult.setCaption(fooled ? "Engañas al portero." : "No consigues engañar al portero.");
    trickChosen = 0;
    Check1.setValue(0);
    return fooled;
}

void ChanceScreen::Lose(const shot::Loss& loss, int zone)
{
    if (loss.misKick) RequestSound(g_, shot::kMisKickSound);
    switch (loss.picture) {
    case shot::Picture::None: break;
    case shot::Picture::Zone: break;  // after the skill, as the keeper's catch
    case shot::Picture::Miss: Image3.show(); break;
    case shot::Picture::Taken:
        Image13.hide();
        Image22.show();
        break;
    }
    if (loss.alsoSkill == shot::kNoSkill) {
        LowerSkill(*loss.skill, loss.floor);
    } else if (SkillValue(*loss.skill) > 10 && SkillValue(*loss.alsoSkill) > 10) {
        // Both fall together, or neither does.
        LowerSkill(*loss.skill, loss.floor);
        LowerSkill(*loss.alsoSkill, loss.floor);
    }
    if (loss.picture == shot::Picture::Zone) ShowZonePicture(zone);
    if (loss.misKick && roundHalfEven(Draw() + 0.35) < 1) RateChance(g_.career, {.fans = -1});
}

void ChanceScreen::JudgeDive()
{
    if (roundHalfEven(Draw()) >= 1) {
        firstResult.setCaption("El árbitro te manda levantarte. La afición se enfada.");
        RateChance(g_.career, {.fans = -1});
        trickChosen = 0;
        Check2.setValue(0);
        return;
    }
    firstResult.setCaption("El árbitro pita penalti.");
    situationCode = situation::kPenalty;
    HighlightSkill(Skill::SetPieces);
    SetSkillColour(Skill::Instinct, colors::kMuted);
    situationTitle.setCaption(chance_tables::kDivePenaltyTitle);
    situationText.setCaption(chance_tables::kPenaltyText);
    Check1.show();
    Check2.hide();
    powerGauge.setValue(0);
    Image8.setWidthTwips(PowerBar::kRestTwips);
    trickChosen = 0;
    Check2.setValue(0);
    Command1.setEnabled(false);
    EnableZones(true);
}

}  // namespace quindaro
