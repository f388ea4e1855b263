/*
 * Lists the data files the game cannot run without, finds those missing from a folder, and builds
 * one Spanish message about them. requiredDataFiles sets the order, and missingDataFiles keeps
 * that order. missingDataMessage names at most the first three missing files and counts the rest.
 */
#include "top/data_files.h"

#include <algorithm>
#include <cstddef>

#include "career/league_files.h"
#include "frame/pictures.h"
#include "platform/counts.h"
#include "platform/names.h"

namespace quindaro {

namespace {
constexpr std::size_t kNamedInMessage = 3;
}  // namespace

std::vector<std::string> requiredDataFiles()
{
    std::vector<std::string> files;
    for (const auto& picture : allPictures()) files.emplace_back(picture.file);
    for (const auto& country : kLeagueCountries) {
        files.emplace_back(country.leagueFile);
        files.emplace_back(country.scorerFile);
    }
    files.emplace_back("score.high");
    return files;
}

std::vector<std::string> missingDataFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> missing;
    for (auto& file : requiredDataFiles()) {
        std::error_code ec;
        // The error_code overload returns false instead of throwing, so an unreadable folder
        // reports every file as missing. A directory with a file's name also counts as missing.
        if (!std::filesystem::is_regular_file(folder / file, ec)) missing.push_back(std::move(file));
    }
    return missing;
}

std::string missingDataMessage(const std::filesystem::path& folder, const std::vector<std::string>& missing)
{
    std::string text = platform::sayCount(std::to_string(missing.size()), platform::nouns::kFile,
                                          {"", "Falta un archivo", "Faltan #", true});
    text += " de datos del juego en la carpeta «" + folder.string() + "»: ";
    const std::size_t named = std::min(missing.size(), kNamedInMessage);
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0) {
            // The last name gets the conjunction that andBefore gives for it, but only when every
            // missing file is named; every other name gets a comma.
            text += i + 1 == named && named == missing.size() ? " " + std::string(platform::andBefore(missing[i])) + " "
                                                               : ", ";
        }
        text += "«" + missing[i] + "»";
    }
    // «y uno más», «y dos más»: the count stands for the files, with no noun after it.
    if (const std::size_t rest = missing.size() - named; rest > 0) {
        // With five files missing, three are named with commas and rest is 2, worded by countWord.
        const std::string others = rest == 1 ? std::string("uno") : platform::countWord(std::to_string(rest), false);
        text += " " + std::string(platform::andBefore(others)) + " " + others + " más";
    }
    text += ". Vuelve a instalar el juego.";
    return text;
}

}  // namespace quindaro
