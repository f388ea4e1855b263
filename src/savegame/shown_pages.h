#pragma once
// What the pages showed of a saved career beyond its file's lines: the
// news page's told lines (life/news.h ToldLinesOfTheNews) and the ended
// qualification's points on the national page. The .kvq file keeps its
// layout byte for byte; these go into a page file of their own beside it,
// "<save>.paginas", written only when the pages show more than the file's
// lines, and taken back only beside the very file it was written with.
// A save without one (an earlier version's, one copied alone) loads with
// its saved lines, as it always did.
//
//   KWP paginas            the mark
//   <digest>               of the saved file's lines it goes with
//   titular                a told line's name, the saved line it stands
//   <beside>               beside, and the line the page shows
//   <text>
//   puntos                 the ended qualification's points
//   <points>
//   fin <digest>           of every line above: the file's end
//
// While a save is being written, its page file holds the pages of the save
// it replaces and then the new save's, each part from its mark: a kill at
// any moment leaves a pair that shows as it was saved, the old or the new.
// A load takes the last part whose digest is its file's.
//
// A page file that does not end so (cut, edited, padded, or written by
// the version before this end line) is left aside: the load shows the
// saved lines. Nor does a save write over it or remove it: only a file
// that proves itself whole is the game's.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quindaro {

struct Career;
struct Rules;

// The page file of a save at `save`: beside the file its name leads to.
std::filesystem::path ShownPagesFile(const std::filesystem::path& save);

// The page file's lines for a career saved as `savedLines` (UTF-8, as the
// writer writes them); none when the pages show nothing more than those.
std::vector<std::string> ShownPagesLines(const Career& c, const std::vector<std::string>& savedLines);
// `lines` of a page file with its end line after them.
std::vector<std::string> EndedPageLines(std::vector<std::string> lines);
// A page file's bytes taken into a career just loaded from `savedLines`
// (UTF-8, as the reader reads them): only when the file goes with those
// lines and proves itself whole; else the career stays as the load left it.
void TakeShownPages(Career& c, std::string_view pageFile, const std::vector<std::string>& savedLines);

// One part of a page file: the digest of the saved lines it goes with,
// then its told lines and points.
struct PageFilePart {
    std::string digest;
    std::vector<std::string> lines;
};

// The page file through the steps of one save, in their order: read
// before anything is written, then Prepare, the save itself, and Finish
// when it was written or PutBack when it was not.
class PageFileOfASave {
public:
    // What stands beside `save` before it is written as `savedLines`, and
    // what the running career's pages show beyond those.
    PageFileOfASave(Rules& r, const std::filesystem::path& save, const std::vector<std::string>& savedLines);

    // Before the save: when the page file must tell of the new save, it
    // is replaced by one holding the pages of the save still on the disk
    // and the new save's after them.
    void Prepare();
    // The save failed: the page file as it was before Prepare.
    void PutBack();
    // The save was written: the page file holds the new save's pages
    // alone, or, with nothing more to keep, is removed. False when the
    // pages showed more than the file's lines and that could not be kept
    // beside it (the disk refused, or a file of the player's or a link
    // stands at the page file's name, which stays as it is).
    bool Finish();

private:
    Rules& r_;
    std::filesystem::path save_, file_;
    bool ours_ = false;                            // nothing there, or a page file that proves itself whole
    std::optional<std::vector<std::string>> old_;  // that page file's lines as they stood
    std::vector<PageFilePart> oldParts_;
    PageFilePart new_;
    bool prepared_ = false;       // Prepare replaced the page file
    bool preparedAlone_ = false;  // ... by the new save's part alone
};

// After a load of `save`, whose bytes were `bytes`, taken as the running
// career: its page file, when there is one that goes with those bytes.
void RecallShownPages(Rules& r, const std::filesystem::path& save, std::string_view bytes);

}  // namespace quindaro
