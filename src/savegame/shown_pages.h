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
// A page file that does not end so (cut, edited, padded, or written by
// the version before this end line) is left aside: the load shows the
// saved lines.

#include <filesystem>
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

// After a save written at `save` as `savedLines`: its page file written
// beside it, or, with nothing more to keep, an earlier save's removed. A
// file of that name that is not a page file, or a link, is left alone; a page file
// that cannot be written leaves the save as it is, showing its lines.
void KeepShownPages(Rules& r, const std::filesystem::path& save, const std::vector<std::string>& savedLines);
// After a load of `save`, whose bytes were `bytes`, taken as the running
// career: its page file, when there is one that goes with those bytes.
void RecallShownPages(Rules& r, const std::filesystem::path& save, std::string_view bytes);

}  // namespace quindaro
