#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "life/casino_screen.h"
#include "life/money.h"
#include "life/news.h"
#include "life/paid_actions_screen.h"
#include "life/press.h"
#include "life/press_screen.h"
#include "life/private_life.h"
#include "life/shop.h"
#include "life/tv_studio_screen.h"
#include "life/weekly_events.h"
#include "platform/counts.h"
#include "platform/field_count.h"
#include "support/shown_texts.h"
#include "training/career_score.h"
#include "training/training.h"

namespace shown_texts {

namespace {

using namespace quindaro;

void Add(List& out, std::string where, std::string_view text)
{
    if (!text.empty()) out.push_back({std::move(where), std::string(text)});
}

std::string Row(const char* table, std::size_t i) { return std::string(table) + "[" + std::to_string(i) + "]"; }

// Both halves of every row; the names, weeks and amounts a row inserts are
// left out.
void AddRows(List& out, const char* table, const std::vector<NewsRowTexts>& rows, const char* first,
             const char* second)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Add(out, Row(table, i) + "." + first, rows[i].first);
        Add(out, Row(table, i) + "." + second, rows[i].second);
    }
}

void AddLifeTexts(List& out)
{
    // The rows' field counts: a new field stops the build here until its text is listed.
    static_assert(platform::kFieldCount<quindaro::NewsRowTexts> == 2);
    static_assert(platform::kFieldCount<quindaro::PartnerMood> == 2);
    static_assert(platform::kFieldCount<quindaro::ShopItem> == 10);
    AddRows(out, "private_events.cpp kMarriedEventTable", MarriedEventTexts(), "frau", "priv");
    AddRows(out, "private_events.cpp kSingleEventTable", SingleEventTexts(), "frau", "priv");
    AddRows(out, "sport_news.cpp kSportNewsTable", SportNewsTexts(), "before", "after");
    // The matches a suspension keeps the player out of, as the page shows the sport line filled in.
    Add(out, "weekly_events.h kFollowingMatches, two",
        ShownWords(platform::sayCount("2", platform::nouns::kMatch, kFollowingMatches)));
    AddRows(out, "finance_news.cpp kFinanceNewsTable", FinanceNewsTexts(), "before", "after");
    for (std::size_t i = 0; i < std::size(kPartnerMoods); ++i) {
        Add(out, Row("private_life.cpp kPartnerMoods", i), kPartnerMoods[i].mood);
    }
    for (int i = 1; i <= 10; ++i) {
        Add(out, "shop.cpp kItems[" + std::to_string(i - 1) + "]", ShopCaption(i));
    }
}

// The interview as a player named like a dictionary word would hear it: with
// each rating high and low, so that every wording shows.
void AddInterview(List& out)
{
    const InterviewFacts high{"Juan Toro", "Atlético Pradera", "24", 5, 5, 5};
    const InterviewFacts low{"Juan Toro", "Atlético Pradera", "24", 0, 0, 0};
    // The rows' field counts: a new field stops the build here until its text is listed.
    static_assert(platform::kFieldCount<quindaro::InterviewQuestion> == 3);
    std::set<std::string> seen;
    for (int q = 0; q <= 15; ++q) {
        for (const InterviewFacts* facts : {&high, &low}) {
            const InterviewQuestion asked = AskInterviewQuestion(q, *facts);
            const std::string where = Row("interview.cpp AskInterviewQuestion", static_cast<std::size_t>(q));
            for (const auto& [part, text] : {std::pair{".question", &asked.question}, std::pair{".first", &asked.first},
                                             std::pair{".second", &asked.second}}) {
                if (seen.insert(*text).second) Add(out, where + part, *text);
            }
        }
    }
}

void AddTrainingTexts(List& out)
{
    const auto reports = PressStatementReports();
    for (std::size_t i = 0; i < reports.size(); ++i) Add(out, Row("press_screen.cpp kStatements", i), reports[i]);
    for (int rueck = 0; rueck <= 1; ++rueck) {
        Add(out, "press_screen.cpp ResignationCaption(" + std::to_string(rueck) + ")", ResignationCaption(rueck));
    }
    AddInterview(out);
    // The rows' field counts: a new field stops the build here until its text is listed.
    static_assert(platform::kFieldCount<quindaro::PopularityAction> == 7);
    static_assert(platform::kFieldCount<quindaro::ActionOutcome> == 3);
    static_assert(platform::kFieldCount<quindaro::CelebrityAdviser> == 6);
    static_assert(platform::kFieldCount<quindaro::TrainingVerdictRow> == 4);
    for (std::size_t i = 0; i < std::size(PopularityActionTable); ++i) {
        const auto& action = PopularityActionTable[i];
        const std::string where = Row("paid_actions_screen.cpp PopularityActionTable", i);
        Add(out, where + ".caption", PriceCaption(action.what, action.cost));
        for (int k = 0; k < action.outcomeCount; ++k) {
            Add(out, where + ".outcomes[" + std::to_string(k) + "]", action.outcomes[k].text);
        }
    }
    for (std::size_t i = 0; i < std::size(CelebrityAdviserTable); ++i) {
        const auto& adviser = CelebrityAdviserTable[i];
        const std::string where = Row("paid_actions_screen.cpp CelebrityAdviserTable", i);
        Add(out, where + ".caption", PriceCaption(adviser.what, adviser.cost));
        Add(out, where + ".success", adviser.success);
        Add(out, where + ".failure", adviser.failure);
    }
    Add(out, "money.h kTooLittleMoneyTitle", kTooLittleMoneyTitle);
    Add(out, "paid_actions_screen.h kPaidActionsWaiting", kPaidActionsWaiting);
    for (const auto& [name, refusal] : {std::pair{"kAdviceAfterTraining", &kAdviceAfterTraining},
                                        std::pair{"kAdviceWhileInjured", &kAdviceWhileInjured},
                                        std::pair{"kAdviceWhileSuspended", &kAdviceWhileSuspended}}) {
        Add(out, std::string("paid_actions_screen.h ") + name + ".title", refusal->title);
        Add(out, std::string("paid_actions_screen.h ") + name + ".text", refusal->text);
    }
    Add(out, "casino_screen.h kOneSpinAWeek", kOneSpinAWeek);
    Add(out, "casino_screen.h kOneSpinAWeekTitle", kOneSpinAWeekTitle);
    for (std::size_t i = 0; i < std::size(TrainingVerdictTable); ++i) {
        Add(out, Row("training.h TrainingVerdictTable", i), TrainingVerdictTable[i].comment);
    }
    Add(out, "training.h kAwaitingTraining", kAwaitingTraining);
    // One score inside each band of the verdicts, the last one open-ended.
    for (const long long score : {0, 100, 220, 300, 400, 500, 600, 700, 800, 900, 1000}) {
        Add(out, "career_score_screen.cpp CareerClass(" + std::to_string(score) + ")", CareerClass(score));
    }
}

}  // namespace

void AddLifeAndTrainingTexts(List& out)
{
    AddLifeTexts(out);
    AddTrainingTexts(out);
}

}  // namespace shown_texts
