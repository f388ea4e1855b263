#include <string>

#include "career/league_files.h"
#include "week/week_preparation.h"
#include "game/match_words.h"
#include "platform/field_count.h"
#include "support/shown_texts.h"
#include "top/career_setup.h"
#include "top/main_window.h"

namespace shown_texts {

void AddFrameAndCareerTexts(List& out)
{
    // The rows' field counts: a new field stops the build here until its text is listed.
    static_assert(platform::kFieldCount<quindaro::HelpTopic> == 3);
    const auto topics = quindaro::HelpTopics();
    for (std::size_t i = 0; i < topics.size(); ++i) {
        const std::string row = "[" + std::to_string(i) + "]";
        out.push_back({"help_topics.cpp kHelpTopics" + row + " title", std::string("Ayuda: ") + topics[i].entry});
        out.push_back({"help_topics.cpp kHelpTopics" + row + " text", topics[i].text});
    }

    // The rows' field counts: a new field stops the build here until its text is listed.
    static_assert(platform::kFieldCount<quindaro::SliderSpec> == 6);
    const auto sliders = quindaro::SliderSpecs();
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        out.push_back({"career_setup.cpp kSliders[" + std::to_string(i) + "]", sliders[i].caption});
        out.push_back({"career_setup.cpp kSliders[" + std::to_string(i) + "] maxText", sliders[i].maxText});
    }

    // The flags' tooltips on the set-up screen; the rest of a country's
    // fields are numbers and file names.
    // The rows' field counts: a new field stops the build here until its text is listed.
    static_assert(platform::kFieldCount<quindaro::Nation> == 4);
    static_assert(platform::kFieldCount<quindaro::LeagueCountry> == 6);
    for (std::size_t i = 0; i < quindaro::kNations.size(); ++i) {
        out.push_back({"career_start.h kNations[" + std::to_string(i) + "] tooltip",
                       quindaro::ShownCountryName(quindaro::kNations[i].text)});
    }
    for (std::size_t i = 0; i < quindaro::kLeagueCountries.size(); ++i) {
        out.push_back({"league_files.h kLeagueCountries[" + std::to_string(i) + "] tooltip",
                       quindaro::ShownCountryName(quindaro::kLeagueCountries[i].text)});
    }

    // The line-up status the match screen shows, by rating.
    for (int rating : {0, 3, 8}) {
        out.push_back({"week_preparation.cpp LineupStatus(" + std::to_string(rating) + ")", quindaro::KeptWordOf(quindaro::LineupStatus(rating))});
    }
}

}  // namespace shown_texts
