// The files the program checks for before it starts, and its one message
// when its data folder lacks some of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/source_paths.h"
#include "support/test_host.h"
#include "top/data_files.h"

namespace {

namespace fs = std::filesystem;

// A data folder holding every required file but `leftOut` (empty files
// do: only their presence is checked).
void fillDataFolder(const fs::path& folder, const std::vector<std::string>& leftOut)
{
    // Creates an empty file for each required name not in leftOut. Opening an ofstream and
    // dropping it at once is enough to create the file, because only presence is checked.
    for (const auto& file : quindaro::requiredDataFiles()) {
        if (std::find(leftOut.begin(), leftOut.end(), file) == leftOut.end()) std::ofstream(folder / file);
    }
}

TEST(DataFiles, TheShippedFolderHoldsEveryRequiredFile)
{
    // The seven names are looked up one by one rather than compared as a whole list. So adding or
    // reordering entries passes, and only a removal fails.
    const auto required = quindaro::requiredDataFiles();
    for (const char* file : {"start.png", "form10.png", "fussball.verein", "fussball.ar", "torj.deutschland",
                             "torj.usa", "score.high"}) {
        EXPECT_NE(std::find(required.begin(), required.end(), file), required.end()) << file;
    }
    // The shipped assets folder must report nothing missing.
    EXPECT_EQ(quindaro::missingDataFiles(testing_support::AssetsDir()), std::vector<std::string>{});
}

TEST(DataFiles, MissingFilesAreFoundInTheirOrderAndAFolderInTheirPlaceIsNoFile)
{
    testing_support::TempDir dir;
    fillDataFolder(dir.path(), {"start.png", "torj.usa"});
    // Puts a directory where start.png belongs, so a path that exists but is not a file must still
    // count as missing.
    fs::create_directory(dir.path() / "start.png");
    // The two names come back in the order of the required list.
    EXPECT_EQ(quindaro::missingDataFiles(dir.path()), (std::vector<std::string>{"start.png", "torj.usa"}));
    // A folder that does not exist reports every required file.
    EXPECT_EQ(quindaro::missingDataFiles(dir.path() / "no_such_folder").size(), quindaro::requiredDataFiles().size());
}

TEST(DataFiles, TheMessageNamesTheFolderAndAtMostThreeFiles)
{
    struct Case {
        std::vector<std::string> missing;
        std::string expected;
    };
    // The number of files is spelled as a word. At most three names are quoted, joined by commas
    // and a final «y». Past three, the rest become a count: five missing names a.png, b.png and
    // c.png, then «y dos más».
    const Case cases[] = {
        {{"start.png"},
         "Falta un archivo de datos del juego en la carpeta «/usr/share/quindaro»: «start.png». "
         "Vuelve a instalar el juego."},
        {{"start.png", "torj.usa"},
         "Faltan dos archivos de datos del juego en la carpeta «/usr/share/quindaro»: «start.png» y «torj.usa». "
         "Vuelve a instalar el juego."},
        {{"a.png", "b.png", "c.png"},
         "Faltan tres archivos de datos del juego en la carpeta «/usr/share/quindaro»: «a.png», «b.png» y «c.png». "
         "Vuelve a instalar el juego."},
        {{"a.png", "b.png", "c.png", "d.png"},
         "Faltan cuatro archivos de datos del juego en la carpeta «/usr/share/quindaro»: «a.png», «b.png», «c.png» "
         "y uno más. Vuelve a instalar el juego."},
        {{"a.png", "b.png", "c.png", "d.png", "e.png"},
         "Faltan cinco archivos de datos del juego en la carpeta «/usr/share/quindaro»: «a.png», «b.png», «c.png» "
         "y dos más. Vuelve a instalar el juego."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quindaro::missingDataMessage("/usr/share/quindaro", c.missing), c.expected);
    }
}

}  // namespace
