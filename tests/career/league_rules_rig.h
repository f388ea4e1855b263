#pragma once
// The rules over a private copy of the shipped data files, so a test can
// swap one file for a fixture or take it away; the set-up loaded as the
// program's start loads it.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/error.h"
#include "support/rules_rig.h"
#include "support/source_paths.h"

namespace career_testing {

namespace fs = std::filesystem;

// The shipped league and scorer files, copied into `folder`.
inline void CopyLeagueFiles(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(testing_support::AssetsDir())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("fussball.", 0) == 0 || name.rfind("torj.", 0) == 0) {
            fs::copy_file(entry.path(), folder / name);
        }
    }
}

// The private program folder both rigs run over, a fixture swapped in or a
// file taken away.
struct LeagueFolder {
    // Replaces data file `target` by the fixture `fixture`.
    void put(const std::string& target, const std::string& fixture)
    {
        fs::copy_file(fs::path(testing_support::FixturesDir()) / "leagues" / fixture, folder.path() / target,
                      fs::copy_options::overwrite_existing);
    }
    void remove(const std::string& target) { fs::remove(folder.path() / target); }
    std::string path(const std::string& file) const { return (folder.path() / file).string(); }

    testing_support::TempDir folder;
};

class LeagueRulesRig : public LeagueFolder {
public:
    LeagueRulesRig()
    {
        CopyLeagueFiles(folder.path());
        rig.programDir = folder.path();
        rig.loadSetUp();
    }

    quindaro::Rules& rules() { return rig.rules(); }
    quindaro::Career& career() { return rig.career; }
    testing_support::RulesRig rig;
};

// The message of the GameError that `f` throws, or "" when it throws none.
inline std::string errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::GameError& e) {
        return e.what();
    }
    return "";
}

}  // namespace career_testing
