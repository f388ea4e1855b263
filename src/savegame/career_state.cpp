// The career's fields paired with the saved record, in file order. One walk
// serves both ways: capturing copies field to record, storing record to
// field (and runs the rules a load runs, such as scoring the fortune).
// Each topic's walk takes the career, read only while capturing. No screen
// is touched: the load shows them afterwards.

#include "savegame/career_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "career/league.h"
#include "career/list_rows.h"
#include "career/national_team.h"
#include "career/season_words.h"
#include "game/match_words.h"
#include "game/rules.h"
#include "game/stored_words.h"
#include "life/health_countdown.h"
#include "game/national_words.h"
#include "game/news_lines.h"
#include "life/money.h"
#include "life/news.h"
#include "life/private_life.h"
#include "match/match_preparation.h"
#include "platform/text.h"
#include "savegame/old_words.h"
#include "season/national_cycle.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/money.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/player.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/record_strength.h"
#include "state/score.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "state/setup_choice.h"
#include "state/training.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "training/skills.h"
#include "training/training.h"

namespace quindaro {

namespace {

// The private life's bank line: a figure every game has saved as 750 and
// none reads back.
constexpr double kSavedBankLine = 750;

struct Capture {
    void text(std::string& r, const std::string& v, Stored = Stored::Anywhere) { r = v; }
    void whole(std::int16_t& r, std::int16_t v) { r = v; }
    void kind(std::int16_t& r, MatchKind v) { r = static_cast<std::int16_t>(v); }
    void decimal(double& r, double v) { r = v; }
    void amount(std::string& r, double v) { r = platform::numText(v); }
    void skill(std::string& r, const Career& c, Skill s) { r = platform::numText(c.player->skill(s)); }
    void flag(bool& r, bool v) { r = v; }
    void dive(std::array<bool, 2>& r, TrainingState::Dive v)
    {
        r = {v == TrainingState::Dive::Yes, v == TrainingState::Dive::No};
    }
    void mixed(SavedMixed& r, double v) { r = v; }
    void mixed(SavedMixed& r, const std::optional<double>& v) { r = v; }
    void wholeOrEmpty(std::string& r, const std::optional<int>& v) { r = v ? FramedNumber(*v) : std::string(); }
    void legsDue(std::string& r, const std::optional<int>& v) { wholeOrEmpty(r, v); }
    void checked(std::int16_t& r, bool v) { r = v ? 1 : 0; }
    void number(std::string& r, int v) { r = platform::numText(v); }
    void number(std::string& r, const std::optional<int>& v) { r = platform::numText(v); }
    void sum(std::string& r, int v) { r = platform::numText(v); }
    void constant(double& r, double v) { r = v; }
    void health(std::string& r, Health v) { r = HealthWord(v); }
    void married(std::string& r, bool v) { r = kMaritalWords[v ? 1 : 0]; }
    void mood(std::string& r, std::int16_t v) { r = MoodWord(v); }
    void entry(std::string& r, const std::vector<std::string>& l, int i) { r = RowOrEmpty(l, i); }
    void entry(std::string& r, const std::vector<int>& l, int i)
    {
        r = i < static_cast<int>(l.size()) ? platform::numText(l[static_cast<std::size_t>(i)]) : "";
    }
    void word(std::string& r, EuropeanRun v, Stored) { r = EuropeanRunWord(v); }
    void word(std::string& r, CupRun v, Stored) { r = CupRunWord(v); }
    void word(std::string& r, NextMatchKind v, Stored) { r = NextMatchKindWord(v); }
    void word(std::string& r, Venue v, Stored) { r = VenueWord(v); }
    void strength(std::string& r, const RecordStrength& v, Stored) { r = StrengthText(v); }
    void matchday(std::string& r, const std::optional<int>& v) { r = MatchdayText(v); }
    void fixed(std::string& r, const char* word) { r = word; }
    template <class E, std::size_t N>
    void word(std::string& r, const KeptWord<E> (&words)[N], E v, Stored = Stored::Anywhere)
    {
        r = WordOf(words, v);
    }
    void text(std::string& r, const std::optional<std::string>& v, const char* unset, Stored = Stored::Anywhere)
    {
        r = v.value_or(unset);
    }
    void scoreFortune() {}
};

// A number line as the reader took it: a comma for the decimal point as
// well, so the load keeps the value the reader checked («2,5» is 2.5).
double Taken(const std::string& r) { return platform::parseDecimal(r).value_or(0); }

struct Store {
    Rules& rules;
    // A caption an older version of the game wrote comes back in the words
    // it uses now, and so does the next save.
    void text(const std::string& r, std::string& v, Stored at = Stored::Anywhere) { v = NowSaid(r, at); }
    void whole(std::int16_t r, std::int16_t& v) { v = r; }
    void kind(std::int16_t r, MatchKind& v) { v = static_cast<MatchKind>(r); }
    void decimal(double r, double& v) { v = r; }
    void amount(const std::string& r, double& v) { v = KeptAmount(Taken(r)); }
    void skill(const std::string& r, Career&, Skill s) { SetSkill(rules.career, s, platform::floorInt(platform::val(r))); }
    // A total the game reckons from the lines before it: read, kept nowhere,
    // so an edited or older file's own total never stands beside its skills.
    void sum(const std::string&, int) {}
    // A line every save writes the same and nothing in the career holds.
    void constant(double, double) {}
    void flag(bool r, bool& v) { v = r; }
    // The two answers as the screen's options take them: the later wins.
    void dive(const std::array<bool, 2>& r, TrainingState::Dive& v)
    {
        v = r[1] ? TrainingState::Dive::No : r[0] ? TrainingState::Dive::Yes : TrainingState::Dive::Unanswered;
    }
    void mixed(const SavedMixed& r, double& v) { v = r.value_or(0); }
    void mixed(const SavedMixed& r, std::optional<double>& v) { v = r; }
    // The game writes a whole number here; an edited file's fraction reads
    // as play reckons with it: a strength rounded down, and a second leg
    // due while any part of one is.
    void wholeOrEmpty(const std::string& r, std::optional<int>& v) { v = Whole(r, std::floor(Taken(r))); }
    void legsDue(const std::string& r, std::optional<int>& v) { v = Whole(r, std::ceil(Taken(r))); }
    static std::optional<int> Whole(const std::string& r, double rounded)
    {
        if (r.empty()) return std::nullopt;
        constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        return static_cast<int>(std::clamp(rounded, lo, hi));
    }
    void checked(std::int16_t r, bool& v) { v = r == 1; }
    // A number the reader has taken as whole and in its range.
    void number(const std::string& r, int& v) { v = static_cast<int>(platform::val(r)); }
    // An empty line: not yet set (a game saved at the set-up).
    void number(const std::string& r, std::optional<int>& v)
    {
        v = r.empty() ? std::nullopt : std::optional<int>(static_cast<int>(platform::val(r)));
    }
    void number(const std::string& r, std::int16_t& v) { v = static_cast<std::int16_t>(platform::val(r)); }
    // One of the health words, as the reader has checked.
    void health(const std::string& r, Health& v) { v = HealthOfWord(NowSaid(r, Stored::Health)).value_or(Health::Fit); }
    void married(const std::string& r, bool& v) { v = NowSaid(r) != kSingle; }
    void mood(const std::string& r, std::int16_t& v) { v = MoodOfWord(NowSaid(r, Stored::PartnerMood)).value_or(kNoMood); }
    void entry(const std::string& r, std::vector<std::string>& l, int i) { Put(l, i, NowSaid(r)); }
    void entry(const std::string& r, std::vector<int>& l, int i) { Put(l, i, static_cast<int>(platform::val(r))); }
    template <class T>
    static void Put(std::vector<T>& l, int i, T v)
    {
        if (i < static_cast<int>(l.size())) {
            l[static_cast<std::size_t>(i)] = v;
        } else if (i == static_cast<int>(l.size())) {
            l.push_back(v);
        }
    }
    // A kept word, in today's words, into its value.
    void word(const std::string& r, EuropeanRun& v, Stored at) { v = EuropeanRunOf(NowSaid(r, at)); }
    void word(const std::string& r, CupRun& v, Stored at) { v = CupRunOf(NowSaid(r, at)); }
    void word(const std::string& r, NextMatchKind& v, Stored at) { v = NextMatchKindOf(NowSaid(r, at)); }
    void word(const std::string& r, Venue& v, Stored at) { v = VenueOf(NowSaid(r, at)); }
    void strength(const std::string& r, RecordStrength& v, Stored at) { v = StrengthOf(NowSaid(r, at)); }
    void matchday(const std::string& r, std::optional<int>& v) { v = MatchdayOf(NowSaid(r, Stored::NextMatchday)); }
    // A heading the game writes as it is: the file's is not read back.
    void fixed(const std::string&, const char*) {}
    // A word the reader has taken as one of the table's, or an older
    // save's wording of one.
    template <class E, std::size_t N>
    void word(const std::string& r, const KeptWord<E> (&words)[N], E& v, Stored at = Stored::Anywhere)
    {
        if (const auto value = ValueOf(words, NowSaid(r, at))) v = *value;
    }
    void text(const std::string& r, std::optional<std::string>& v, const char* unset, Stored at = Stored::Anywhere)
    {
        std::string now = NowSaid(r, at);
        if (now == unset) {
            v.reset();
        } else {
            v = std::move(now);
        }
    }
    void scoreFortune();
};

void Store::scoreFortune()
{
    // The fortune's points are scored anew when the file's age, family,
    // coach or money leave a fresh career's: a load that changes none
    // of them keeps the file's points and verdict.
    const Career& c = rules.career;
    const auto& life = *c.life;
    const auto& money = *c.money;
    const MoneyState fresh;
    const auto differs = [](double loaded, double freshAmount) {
        return platform::numText(loaded) != platform::numText(freshAmount);
    };
    if (life.married || life.partner != words::kNoValue || life.children != 0 || life.coachTicked ||
        c.lifeCopy->age != PrivateLifeCopyState{}.age || differs(money.salary, fresh.salary) ||
        differs(money.bank, fresh.bank) || differs(money.possessions, fresh.possessions) ||
        differs(money.fortune, fresh.fortune)) {
        ScoreTheFortune(rules.career);
    }
}

// The rows of the league table the file holds.
int RowsOf(const SavedGame& s) { return std::clamp(s.lastTeamIndex + 1, 0, 30); }

// The league, the clubs of the world and the player in it.
template <class C, class B>
void WalkLeague(C& c, SavedGame& s, B& b)
{
    auto& nationalTeam = *c.nationalTeam;
    for (std::size_t k = 0; k < s.worldLeagues.size(); ++k) {
        auto& league = c.world->leagues[k];
        auto& saved = s.worldLeagues[k];
        b.text(saved.name, league.name);
        b.whole(saved.spare, league.spare);
        b.whole(saved.lastTeamIndex, league.lastTeamIndex);
        for (std::size_t j = 0; j < league.teams.size(); ++j) {
            b.text(saved.teams[j], league.teams[j]);
            b.whole(saved.strengths[j], league.strengths[j]);
        }
    }
    b.whole(s.lastTeamIndex, c.world->lastClubRow);
    const int n = RowsOf(s);
    s.List3.resize(static_cast<std::size_t>(n));
    s.List4.resize(static_cast<std::size_t>(n));
    s.table.resize(static_cast<std::size_t>(n));
    b.number(s.nast, nationalTeam.strength);
    b.whole(s.americanNation, c.world->americanNation);
    auto& table = *c.leagueTable;
    for (int i = 0; i < n; ++i) {
        b.entry(s.List3[static_cast<std::size_t>(i)], table.seasonOrder.names, i);
        b.entry(s.List4[static_cast<std::size_t>(i)], table.seasonOrder.strengths, i);
    }
    b.text(s.land, c.league->country);
    b.whole(s.letztechance, c.seasonBreak->lastChance);
    auto& player = *c.profile;
    b.text(s.Label41, player.name);
    b.number(s.Label51, player.age);
    b.text(s.Label81, player.nation, Stored::Nation);
    b.text(s.Label101, player.club);
    b.number(s.Label61, player.strength);
    b.whole(s.landnr, c.league->nation);
    b.whole(s.nr, c.league->clubRow);
}

// The national team.
template <class C, class B>
void WalkNationalTeam(C& c, SavedGame& s, B& b)
{
    auto& nationalTeam = *c.nationalTeam;
    b.text(s.nation, nationalTeam.nation, Stored::Nation);
    b.text(s.team, nationalTeam.standing, words::kNotYetJudged, Stored::NationalTeam);
    b.word(s.qual, kQualificationWords, nationalTeam.qualification, Stored::Qualification);
    b.word(s.wmem, kCompetitionWords, nationalTeam.competition, Stored::NationalCompetition);
    b.word(s.freund, kNationalMatchWords, nationalTeam.match);
    b.text(s.tel, nationalTeam.coachAnswer, Stored::NationalCoachAnswer);
    b.text(s.nagegner[0], nationalTeam.opponent, kNoNationalMatch);
    b.text(s.nagegner[1], nationalTeam.opponentStrength, Stored::OpponentStrength);
    b.number(s.punktena, nationalTeam.qualifierPoints);
    b.text(s.butrainer, nationalTeam.coachOpinion, kFirstNationalCoachOpinion, Stored::NationalCoach);
    for (std::size_t i = 0; i < 3; ++i) b.flag(s.nationalCommand1Enabled[i], nationalTeam.contactsOpen[i]);
}

// Where the file's headline stands: the national paper's names countries,
// the others' clubs; an older European final is the Copa UEFA's in a
// season the file says is of that cup, else the Champions League's.
Stored HeadlinePlace(const std::string& paper, const std::string& europeanRun)
{
    if (paper == kNationalPaperName) return Stored::NationalHeadline;
    return NowSaid(europeanRun, Stored::EuropeanRun) == words::kUefaCup ? Stored::UefaCupHeadline : Stored::ClubHeadline;
}

// The paper and the press.
template <class C, class B>
void WalkNews(C& c, SavedGame& s, B& b)
{
    auto& news = *c.news;
    b.text(s.ergTitle, news.paper, Stored::News);
    // (the paper is read first: an older headline names clubs or countries
    // by it, and an older European final its cup by the season's run)
    b.text(s.ueber, news.headline, HeadlinePlace(news.paper, s.wetin));
    b.text(s.spa, news.lead, Stored::News);
    b.text(s.spaz, news.lead2, Stored::News);
    b.flag(s.proposalVisible, news.proposal);
    b.text(s.frau, news.privateOpening, Stored::News);
    b.text(s.priv, news.privateNews, Stored::News);
    b.text(s.fin, news.finance, kNoNews, Stored::News);
    b.text(s.sportl, news.sport, kNoNews, Stored::News);
    auto& press = *c.press;
    for (std::size_t i = 0; i < press.open.size(); ++i) b.flag(s.pressEnabled[i], press.open[i]);
    b.text(s.pressResult, press.report, Stored::PressReport);
}

// The career's score.
template <class C, class B>
void WalkScore(C& c, SavedGame& s, B& b)
{
    auto& score = *c.score;
    b.amount(s.score, score.total);
    b.amount(s.scfr, score.wife);
    b.number(s.scki, score.children);
    b.amount(s.scve, score.fortune);
    for (std::size_t i = 0; i < score.goals.size(); ++i) b.number(s.scbu[i], score.goals[i]);
    // The titles' points, then their counts, each by Trophy.
    for (std::size_t t = 0; t < kTrophyCount; ++t) b.number(s.trophies[0][t], score.trophyPoints[t]);
    for (std::size_t t = 0; t < kTrophyCount; ++t) b.number(s.trophies[1][t], score.trophyCount[t]);
    b.text(s.verdict, score.verdict);
    b.flag(s.bestOfEnabled, score.bestOfOpen);
    b.decimal(s.ascore, score.enteredScore);
    b.decimal(s.nscore, score.weekScore);
}

// The record: games, goals, bonuses and the scorers.
template <class C, class B>
void WalkRecord(C& c, SavedGame& s, B& b)
{
    auto& record = *c.record;
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        b.number(s.spi[k], record.games[k]);
        b.number(s.spito[k], record.careerGames[k]);
        b.number(s.Tor[k], record.goals[k]);
        b.number(s.Torto[k], record.careerGoals[k]);
    }
    b.number(s.saison, record.season);
    b.number(s.prbo, record.press);
    b.number(s.nabo, record.nationalCoach);
    b.number(s.trbo, record.coach);
    b.number(s.fabo, record.fans);
    for (int i = 0; i < CareerRecordState::kScorers; ++i) {
        auto& row = s.scorers[static_cast<std::size_t>(i)];
        b.entry(row[0], record.rankedNames, i);
        b.entry(row[1], record.rankedGoals, i);
        b.entry(row[2], record.scorerGoals, i);
        b.entry(row[3], record.scorerNames, i);
    }
}

// The season: the next match, the cup runs, the table and the cup draw.
template <class C, class B>
void WalkSeason(C& c, SavedGame& s, B& b)
{
    auto& table = *c.leagueTable;
    const int n = RowsOf(s);
    auto& next = *c.nextMatch;
    auto& line = s.nextMatch;
    b.fixed(line[0], words::kNextRivalHeading);
    b.fixed(line[1], words::kTableHeading);
    b.text(line[2], next.ownSide, Stored::OwnSide);
    b.strength(line[3], next.ownStrength, Stored::OwnStrength);
    b.text(line[4], next.opponent, Stored::Opponent);
    b.fixed(line[5], words::kNoValue);  // the mark between the two sides
    b.word(line[6], next.kind, Stored::MatchKind);
    b.matchday(line[7], next.matchday);
    b.strength(line[8], next.opponentStrength, Stored::OpponentStrength);
    b.word(line[9], next.venue, Stored::Venue);
    auto& runs = *c.runs;
    b.word(s.wetin, runs.european, Stored::EuropeanRun);
    b.word(s.wetpo, runs.cup, Stored::CupRun);
    // The points and their heading are shown together: one mark for both lines.
    b.flag(s.chpulVisible, runs.championsPointsShown);
    b.flag(s.chpuVisible, runs.championsPointsShown);
    b.number(s.chpu, runs.championsPoints);
    for (int i = 0; i < SeasonRunsState::kRivals; ++i) {
        b.entry(s.pogegner[static_cast<std::size_t>(i)], runs.cupRivals, i);
        b.entry(s.intgegner[static_cast<std::size_t>(i)], runs.europeanRivals, i);
    }
    for (int i = 0; i < n; ++i) {
        auto& row = s.table[static_cast<std::size_t>(i)];
        b.entry(row.tabver, table.tableClubs, i);
        b.entry(row.punkteso, table.tablePoints, i);
        b.entry(row.punkte, table.points, i);
        b.entry(row.List1, table.byStrength.names, i);
        b.entry(row.List2, table.byStrength.strengths, i);
    }
    for (int i = 0; i < 45; ++i) {
        b.entry(s.pokal[static_cast<std::size_t>(i)], c.league->cupClubs, i);
        b.entry(s.pokalst[static_cast<std::size_t>(i)], c.league->cupStrengths, i);
    }
}

// The training week.
template <class C, class B>
void WalkTraining(C& c, SavedGame& s, B& b)
{
    auto& training = *c.training;
    b.whole(s.efit, training.startFitness);
    b.whole(s.tottrain, training.pointsCounted);
    b.whole(s.bonusp, training.firstWeekBonus);
    for (std::size_t i = 0; i < kTrainableSkills; ++i) {
        std::int16_t* const saved[kTrainableSkills] = {&s.tschuss, &s.tschnell, &s.ttor, &s.tclever, &s.tstandart};
        b.whole(*saved[i], training.allotmentCounted[i]);
    }
    b.whole(s.tfit, training.spentCounted);
    b.whole(s.dif, training.gain);
    b.flag(s.nTbVisible, training.trainedShown);
    constexpr auto kTotalLine = static_cast<std::size_t>(SkillIndex(Skill::Total));
    for (std::size_t i = 0; i < kOwnSkills; ++i) b.number(s.nT[i], training.trained[i]);
    b.sum(s.nT[kTotalLine], training.trainedTotal());
    for (std::size_t i = 0; i < kSkillCount; ++i) b.flag(s.nTVisible[i], training.trainedRowShown[i]);
    for (std::size_t i = 0; i < kTrainableSkills; ++i) b.flag(s.upDownEnabled[i], training.allotmentOpen[i]);
    b.flag(s.trainingOpen, training.open);
    b.dive(s.schalb, training.dive);
    b.number(s.punkte7, training.conditionPoints);
    b.number(s.bonus0, training.bonusPoints);
    b.number(s.train, training.weekPoints);
    b.text(s.coachComment, training.coachComment, Stored::CoachComment);
    for (int i = 0; i < kOwnSkills; ++i) b.skill(s.skills[static_cast<std::size_t>(i)], c, SkillAt(i));
    b.sum(s.skills[kTotalLine], c.player->total());
    for (std::size_t i = 0; i < kTrainableSkills; ++i) b.number(s.Label5[i], training.allotted[i]);
    b.number(s.Label5[5], training.freePoints);
}

// The match sheet, the week and the cups.
template <class C, class B>
void WalkSheet(C& c, SavedGame& s, B& b)
{
    auto& header = s.matchHeader;
    b.word(header[0], kNextMatchKindWords, c.sheet->competition, Stored::MatchKind);
    b.number(header[1], c.sheet->round);
    b.text(header[2], c.sheet->ownSide);
    b.text(header[3], c.sheet->opponent, Stored::Opponent);
    b.word(header[4], kSheetVenueWords, c.sheet->venue, Stored::Venue);
    b.strength(header[5], c.sheet->ownStrength, Stored::OwnStrength);
    b.strength(header[6], c.sheet->opponentStrength, Stored::OpponentStrength);
    b.wholeOrEmpty(s.altst, c.match->clubStrength);
    b.text(s.maritalMarker, c.cycle->maritalStatus);
    b.word(s.aufg, kLineUpWords, c.sheet->lineUp, Stored::LineUp);
    b.number(s.tb, c.sheet->ownGoals);
    b.flag(s.vera, c.cycle->kept);
    b.whole(s.Spieltag, c.week->matchday);
    b.whole(s.a, c.cycle->fixtureShift);
    b.whole(s.kader, c.nationalTeam->squadLevel);
    b.whole(s.rueck, c.nationalTeam->resigned);
    b.kind(s.Spielart, c.week->kind);
    // (each field read only while capturing)
    using Field = std::remove_reference_t<decltype((c.cups->cupRound))>;
    using Pair = std::pair<std::int16_t*, Field*>;
    for (auto [saved, field] : std::initializer_list<Pair>{
             {&s.Runde, &c.cups->cupRound}, {&s.Rundeue, &c.cups->europeanRound}, {&s.gewp, &c.cups->inCup},
             {&s.ausf, &c.cycle->weeksOut}, {&s.gesu, &c.cycle->salaryLevel}, {&s.b, &c.cups->cupTiesWon}, {&s.bue, &c.cups->europeanTies},
             {&s.cu, &c.cups->nextEuropeanMatchday}, {&s.gewue, &c.cups->inEurope}}) {
        b.whole(*saved, *field);
    }
    b.mixed(s.nat, c.cycle->nationalStanding);
    b.whole(s.gewna, c.nationalTeam->goesOn);
}

// Money and private life, then the fortune scored.
template <class C, class B>
void WalkLife(C& c, SavedGame& s, B& b)
{
    auto& score = *c.score;
    auto& money = *c.money;
    b.amount(s.money[0], money.salary);
    b.amount(s.money[1], money.bank);
    b.amount(s.money[2], money.possessions);
    b.amount(s.money[3], money.fortune);
    auto& life = *c.life;
    b.married(s.marital, life.married);
    b.number(s.age, c.lifeCopy->age);
    b.number(s.children, life.children);
    b.text(s.partner, life.partner);
    b.number(s.karten, life.yellowCards);
    b.health(s.verletzt[0], life.health);
    b.number(s.verletzt[1], life.weeksOut);
    b.mood(s.zuf, life.mood);
    b.checked(s.Check1, life.coachTicked);
    b.checked(s.Check2, life.riskyInvestments);
    b.constant(s.bank, kSavedBankLine);
    b.whole(s.haus, life.home);
    b.whole(s.auto_, life.car);
    b.whole(s.flug, life.plane);
    b.whole(s.zufrieden, life.satisfaction);
    b.whole(s.fit, life.coachHired);
    b.mixed(s.fitge, life.coachCharge);
    b.flag(s.shopEnabled[0], life.casinoOpen);
    for (std::size_t i = 1; i < 9; ++i) b.flag(s.shopEnabled[i], life.shopOpen[i - 1]);
    b.text(s.staver, score.clubs);
    b.scoreFortune();
}

// The second generation's block: the late shop, jewels, watch and shares.
template <class C, class B>
void WalkDepot(C& c, SavedGame& s, B& b)
{
    auto& money = *c.money;
    auto& life = *c.life;
    b.flag(s.shopEnabledLate[0], life.shopOpen[8]);
    b.flag(s.shopEnabledLate[1], life.shopOpen[9]);
    b.whole(s.schmuck, life.jewels);
    b.whole(s.uhr, life.watch);
    b.amount(s.vakt, money.shares);
    auto& depot = *c.depot;
    for (std::size_t i = 0; i < depot.held.size(); ++i) {
        auto& share = s.depot[i];
        b.number(share[0], depot.held[i]);
        b.number(share[1], depot.price[i]);
        b.number(share[2], depot.highest[i]);
        b.number(share[3], depot.lowest[i]);
    }
    b.legsDue(s.uefavar, c.match->secondLegsDue);
    b.flag(s.paidActionsEnabled, life.paidActionsOpen);
}

// The walk: every line of the file paired with its field, in file order.
template <class C, class B>
void Walk(C& c, SavedGame& s, B& b)
{
    WalkLeague(c, s, b);
    WalkNationalTeam(c, s, b);
    WalkNews(c, s, b);
    WalkScore(c, s, b);
    WalkRecord(c, s, b);
    WalkSeason(c, s, b);
    WalkTraining(c, s, b);
    WalkSheet(c, s, b);
    WalkLife(c, s, b);
    WalkDepot(c, s, b);
}

// The fields a first-generation file lacks, as a file of that time leaves
// them: shop open, no jewels or watch shown, no shares at the start prices.
// The jewels, the watch and the second legs keep what they hold.
SavedGame WithFirstGenerationDefaults(const Career& c, SavedGame s)
{
    const auto& life = *c.life;
    s.shopEnabledLate = {true, true};
    s.schmuck = life.jewels;
    s.uhr = life.watch;
    s.vakt = "0";
    for (std::size_t i = 0; i < s.depot.size(); ++i) {
        const std::string price = platform::numText(ShareDepotState::kStartPrices[i]);
        s.depot[i] = {"0", price, price, price};
    }
    const auto& legs = c.match->secondLegsDue;
    s.uefavar = legs ? FramedNumber(*legs) : std::string();
    return s;
}

// Older games headed a Copa América match as the World Cup's. In the summer
// that closes a Copa América season, it is the Copa América's.
void NameTheCopaAmericaMatch(Career& c)
{
    const auto closing = NationalCompetitionCycle(c.record->season - 1, c.world->americanNation != 0);
    if (closing != NationalCompetition::CopaAmerica) return;
    auto& sheet = *c.sheet;
    if (sheet.competition == NextMatchKind::WorldCup) sheet.competition = NextMatchKind::CopaAmerica;
    if (sheet.venue == SheetVenue::WorldCupStadium) sheet.venue = SheetVenue::CopaAmericaStadium;
}

// A career before its start (a new game at its set-up) holds no league:
// the start writes the chosen one, a load the file's.
bool BeforeTheStart(const Career& c) { return c.league->country.empty(); }

}  // namespace

SavedGame CaptureCareer(Rules& r)
{
    // The file has no line for a week not begun: a career saved before its
    // start (at a new game's set-up) has its first training week begun
    // first, with its draws, and the start then finds it begun.
    StartTraining(r);
    const Career& c = r.career;
    SavedGame s;
    Capture capture;
    Walk(c, s, capture);
    // Before its start the career holds no league or nation yet: the file
    // takes the set-up's choice, as the start would write it.
    if (BeforeTheStart(c)) {
        const SetupChoice& choice = r.setup->choice;
        s.land = choice.country;
        s.landnr = choice.nation;
        s.americanNation = choice.american ? 1 : 0;
    }
    return s;
}

void StoreCareer(Rules& r, const SavedGame& saved)
{
    Career& c = r.career;
    // The rows the file fills from empty (each club's points keep theirs,
    // the file writes over them).
    auto& table = *c.leagueTable;
    table.byStrength = {};
    table.seasonOrder = {};
    table.tableClubs.clear();
    table.tablePoints.clear();
    c.league->cupClubs.clear();
    c.league->cupStrengths.clear();
    // The record starts as a new career's; the file fills it.
    *c.record = CareerRecordState{};
    *c.life = PrivateLifeState{};
    *c.score = CareerScoreState{};
    *c.depot = ShareDepotState{};
    SavedGame s = saved.generation == 1 ? WithFirstGenerationDefaults(c, saved) : saved;
    Store storing{r};
    Walk(c, s, storing);
    // The file's week is a begun one, its coach's picture up: no training
    // runs for a loaded career.
    auto& training = *c.training;
    training.started = true;
    training.coachShown = true;
    NameTheCopaAmericaMatch(c);
    RecallSeasonStart(c);
    // The set-up's choice stands on the file's league, whose clubs the
    // league table now holds (none of them picked), and on its nation.
    auto& choice = r.setup->choice;
    choice.clubRow.reset();
    choice.country = c.league->country;
    choice.nation = c.league->nation;
    choice.american = c.world->americanNation != 0;
}

void TakeSavedCareer(Rules& r, const SavedGame& saved, const LeagueFileData& pools)
{
    Career& c = r.career;
    FillInternationalPools(c, pools);
    StoreCareer(r, saved);
    c.cycle->prepared = false;
    const auto& strengths = c.leagueTable->seasonOrder.strengths;
    const int own = c.world->lastClubRow - c.league->clubRow;
    if (own >= 0 && own < static_cast<int>(strengths.size())) {
        c.seasonBreak->ownStrength = RecordStrength::Of(strengths[static_cast<std::size_t>(own)]);
    }
}

}  // namespace quindaro
