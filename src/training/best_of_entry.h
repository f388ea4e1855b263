#pragma once
// The career score page's best-of table and its file.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class FileCalls;
}

namespace quindaro {

struct Rules;
struct RuleFiles;
struct BestOfState;

// The table's heading, on the score page and over its entry box.
inline constexpr const char* kBestOfTitle = "Los mejores de todos los tiempos";

// The user's best-of file read into the career's table; an unreadable one
// leaves the table empty and closes the entry. Whether it could be read.
bool ReadBestOf(Rules& r);

// The score page comes up: the user's file read into the table for it; the
// player is told, once in the program's run, when it cannot be read.
void ReadBestOfForThePage(Rules& r);

// «Entrar en la lista»: the career's score, cut to a whole number, entered
// into the table and the file written again; the entry closes.
enum class BestOfEntry {
    Closed,          // the table could not be read: nothing entered
    BeatsNone,       // the score beats no row: the table stays, the entry too
    Entered,         // a row taken and the file written
    EnteredUnsaved,  // a row taken, the file could not be written
};
BestOfEntry EnterTheCareerInBestOf(Rules& r);
// Where the user's best-of file lies, as messages name it.
std::string BestOfFileName(const RuleFiles& files);

// The week's score is high enough for a new best-of entry: the table is
// read, and if it could be the page's button becomes available.
void EnableBestOfEntry(Rules& r);

// An entry of `score` under `name`: it takes the row of the first score
// below it and the rows from there move down, the last dropping out. The
// row taken, or -1 when the score beats none and the table stays.
int EnterBestOf(BestOfState& table, const std::string& name, long long score);

// The twenty lines of the best-of table from the lines of its file: a row
// the file cannot give (missing, or a score that is not a whole number)
// reads as an empty name with "0".
std::vector<std::string> BestOfRows(const std::vector<std::string>& fileLines);

// The best-of file in the user's folder; copied there from the shipped one
// when it is not there yet. Empty when neither exists. nullopt when the
// user's file is there but cannot be read: it is left as it is. The copy
// is written through `calls`.
std::optional<std::vector<std::string>> ReadUserBestOfFile(const std::filesystem::path& userFile,
                                                           const std::filesystem::path& shippedFile,
                                                           platform::FileCalls& calls);

}  // namespace quindaro
