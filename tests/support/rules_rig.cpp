/*
 * Implements the rule-test rig. RecordingPort logs what the rules tell, ask and play; HandClock
 * moves only by advance; RulesRig wires the career, session, set-up, scripted draws, clock,
 * settings, file paths and port into one quindaro::Rules and drives the set-up and the career's
 * start through it. The plant helpers write chosen skill or trained values straight into the
 * career, so a case starts from a known total.
 */
#include "support/rules_rig.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "career/league_files.h"
#include "career/list_rows.h"
#include "game/fresh_career.h"
#include "game/sound_cue.h"
#include "life/news.h"
#include "life/private_life.h"
#include "season/career_start.h"
#include "season/setup_choices.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/record_strength.h"
#include "state/score.h"
#include "state/season_runs.h"
#include "state/training.h"
#include "state/world.h"
#include "platform/text.h"
#include "support/source_paths.h"
#include "training/skills.h"
#include "training/training.h"

namespace testing_support {

void RecordingPort::tell(const std::string& text, const std::string& title, quindaro::MessagePicture picture)
{
    told.push_back({title, text, static_cast<int>(picture)});
}

bool RecordingPort::ask(const std::string& text, const std::string& title, quindaro::MessagePicture picture,
                        const std::string& left, const std::string& right)
{
    bool answer = true;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    asked.push_back({title, text, static_cast<int>(picture), left, right, answer});
    return answer;
}

void RecordingPort::play(quindaro::SoundCue cue)
{
    // The settings are read at each play, so turning sounds off mid-test stops the recording from
    // then on.
    if (!settings_.soundsOff) played.push_back(cue);
}

void RecordingPort::clear()
{
    told.clear();
    asked.clear();
    played.clear();
}

void HandClock::advance(double seconds)
{
    timeOfDay_ += seconds;
    // A step under a day needs one subtraction: 86000 plus 1000 becomes 600; the monotonic clock
    // never wraps.
    if (timeOfDay_ >= 86400.0) timeOfDay_ -= 86400.0;  // past midnight
    monotonic_ += seconds;
}

// rules_ is declared after every member it is given, so those are built first.
RulesRig::RulesRig()
    : career(quindaro::FreshCareer()), programDir(AssetsDir()),
      rules_{career, session, setup, random, clock, settings, {programDir, userDir.path(), files}, port}
{
    // As on GameRig: the other leagues' season draws off the script.
    random.offScript = [this] { return session.drawingOtherLeagues; };
}

void RulesRig::loadSetUp()
{
    // The flag is set before loading, so every later call, from chooseLeague or startCareer too,
    // returns at once.
    if (setUpLoaded_) return;
    setUpLoaded_ = true;
    // As the program's start loads the set-up.
    quindaro::LoadSetUpWorld(rules_);
}

void RulesRig::chooseLeague(const std::string& country)
{
    loadSetUp();
    // As a league's flag clicked on the set-up.
    quindaro::ChooseLeague(rules_, quindaro::LeagueCountryIndex(country));
}


void RulesRig::startCareer(const std::string& name, const std::optional<std::string>& country, std::optional<int> clubRow)
{
    using namespace quindaro;
    loadSetUp();
    if (country) chooseLeague(*country);
    SetupChoice& choice = setup->choice;
    if (clubRow) choice.clubRow = static_cast<std::int16_t>(*clubRow);
    choice.name = name;
    // The points left are given up («Comenzar» on the question), and the
    // first training week draws as GameRig scripts them.
    if (choice.pointsLeft > 0) port.answer(true);
    // The reseed count is restored after the start, so a test counting randomize calls sees only
    // its own.
    const int reseeds = random.randomizeCalls;
    random.push({0, 0, 0, 0, 0, 0});
    if (StartCareer(rules_, choice) != CareerStart::Started) throw std::logic_error("the rig's career did not start");
    random.randomizeCalls = reseeds;
    port.clear();
}

void RulesRig::startTraining()
{
    if (career.training->started) return;
    const auto sounds = port.played.size();
    const int reseeds = random.randomizeCalls;
    random.push({0, 0, 0, 0, 0, 0});
    quindaro::StartTraining(rules_);
    // Cutting played back to its earlier length drops only the sounds the training start played.
    port.played.resize(sounds);
    random.randomizeCalls = reseeds;
}

std::vector<std::string> RulesRig::soundFiles() const
{
    std::vector<std::string> files;
    for (quindaro::SoundCue cue : port.played) files.emplace_back(quindaro::kSoundFiles.at(static_cast<std::size_t>(cue)).file);
    return files;
}

void RulesRig::rollTitles(int times)
{
    // offScript is cleared first, so the other leagues' draws take these pushed values instead of
    // the round robin.
    titleRollsOnScript();
    for (int k = 0; k < times; ++k) {
        // Each time scripts 80 draws: twenty of 0.95, then twenty triples of 0.85, 0.75 and 0.65.
        for (int i = 0; i < 20; ++i) random.push({0.95});
        for (int i = 0; i < 20; ++i) random.push({0.85, 0.75, 0.65});
    }
}

void PlantSkill(quindaro::Rules& r, int index, double value)
{
    quindaro::SetSkill(r.career, quindaro::SkillAt(index), platform::floorInt(value));
}

void PlantSkill(quindaro::Rules& r, int index, const std::string& value) { PlantSkill(r, index, platform::val(value)); }

std::string SkillText(quindaro::Rules& r, int index) { return platform::numText(quindaro::SkillOf(r.career, quindaro::SkillAt(index))); }

namespace {

// Subtracts the kept rows' current values from total and shares the rest over the other rows: each
// gets rest / n rounded down, and the first rest - share*n of them one more. E.g. 18 left over
// five shared rows: share 3, odd 3, so the first three get 4 and the last two 3.
void ShareTotal(int total, std::initializer_list<int> kept, const std::function<int(int)>& value,
                const std::function<void(int, int)>& plant)
{
    std::vector<int> shared;
    long long rest = total;
    for (int i = 0; i < quindaro::kOwnSkills; ++i) {
        if (std::find(kept.begin(), kept.end(), i) != kept.end()) {
            rest -= value(i);
        } else {
            shared.push_back(i);
        }
    }
    if (shared.empty()) throw std::invalid_argument("every skill kept: no total to plant");
    const auto n = static_cast<long long>(shared.size());
    long long share = rest / n;
    // E.g. rest -7 over 3: -7 / 3 is -2 with remainder -1, so share becomes -3 and odd 2.
    if (rest % n < 0) --share;  // rounded down, so the odd points are never negative
    long long odd = rest - share * n;
    for (int i : shared) plant(i, static_cast<int>(share + (odd-- > 0 ? 1 : 0)));
}

}  // namespace

void PlantSkillTotal(quindaro::Rules& r, int total, std::initializer_list<int> kept)
{
    ShareTotal(
        total, kept, [&r](int i) { return quindaro::SkillOf(r.career, quindaro::SkillAt(i)); },
        [&r](int i, int v) { PlantSkill(r, i, v); });
}

void PlantTrainedTotal(quindaro::Rules& r, int total, std::initializer_list<int> kept)
{
    // trained is a reference, so the lambdas read and write the week's values in place.
    auto& trained = quindaro::Training(r.career).trained;
    ShareTotal(
        total, kept, [&trained](int i) { return trained.at(static_cast<std::size_t>(i)); },
        [&trained](int i, int v) { trained.at(static_cast<std::size_t>(i)) = v; });
}

}  // namespace testing_support
