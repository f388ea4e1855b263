#pragma once
// Numbers held as text, the game's rounding rules, Windows-1252 text files.

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileCalls;

// Whole number as plain decimal text: "-12", "0", "250".
template <std::integral T>
std::string numText(T value)
{
    return std::to_string(value);
}
// A number not yet set reads as nothing.
inline std::string numText(const std::optional<int>& value) { return value ? numText(*value) : std::string(); }
// A number as text with up to 15 significant digits and no trailing zeros;
// `decimalSep` is the system's decimal separator.
std::string numText(double value, char decimalSep = '.');
// A sum of money as a sentence shows it: whole euros, a point between
// thousands: "700", "7.000", "-1.250.000".
std::string amountText(long long value);
// A number held as plain text, as the player reads an amount: a point
// between thousands, a comma before two decimals ("-12000.5" reads
// "-12.000,50"); a text that is no such number stays as it is.
std::string shownAmount(std::string_view text);

// Reads the leading number of a text the way the game always has: blanks
// are skipped, then an optional sign, digits, a point and an exponent; the
// first other character ends the number; no number reads as 0.
double val(std::string_view text);
// Whether val() finds a number in the text at all: a text without digits
// before its first other character (a word, "-", "") reads as 0.
bool readsAsNumber(std::string_view text);

// The three conversions of a number to a whole number are defined for every
// input: not-a-number gives 0, infinities and values beyond the range of
// long long stop at its ends.
// Rounding half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
long long roundHalfEven(double value);
// Truncation towards zero.
long long fix(double value);
// Largest whole number not above the value.
long long floorInt(double value);

// A whole number into a narrower type, stopping at the type's ends.
template <std::integral T>
T clampTo(long long value)
{
    if (value < static_cast<long long>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (value > static_cast<long long>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

// Windows-1252 <-> UTF-8. Bytes without a character in Windows-1252 come
// out as U+FFFD; characters outside it go out as '?'.
std::string cp1252ToUtf8(std::string_view bytes);
std::string utf8ToCp1252(std::string_view text);
// UTF-8 text with every character dropped that a Windows-1252 file cannot
// hold, and every control character.
std::string keepCp1252Printable(std::string_view text);

// Splits file content into lines. CRLF, CR and LF all end a line; a last
// line without a line end reads the same.
std::vector<std::string> splitLines(std::string_view content);

// Reads a Windows-1252 text file into UTF-8 lines; nullopt when it cannot
// be opened.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file);

// What came of a write, and what stopped it.
enum class WriteOutcome {
    Written,
    TargetReadOnly,     // the file is there and may not be written
    DiskFull,           // no room left on the disk (or in the user's quota)
    IsFolder,           // the name is a folder's
    NoPermission,       // the folder may not be written by this user
    NoFolder,           // the folder is not there, or part of the path is a file
    Failed,             // anything else
};

// Writes UTF-8 lines as Windows-1252 with CRLF: into a new file beside the
// target under a name of its own (".<file>.<six letters>.tmp", created
// afresh, so no file of the user's is touched), then renamed over it, so a
// crash never leaves half a file; such a file that an earlier, stopped write
// of the same target left behind is removed. The new file keeps the old
// one's permission bits; a new file takes 0666 less the user's umask. A
// folder this user may not write is named as such, whether the file is
// there or not. A name that is a symbolic link writes the file at
// the link's end, beside that file, and the link stays. A target that is
// read-only (no write permission for this user, or no write bit at all,
// which counts even for the superuser) is not replaced. Anything but
// Written leaves the old file as it was. The bytes go in, and the rights
// are asked, through `calls`.
WriteOutcome writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                            FileCalls& calls);
// The same, true when written.
bool writeTextLinesAtomic(const std::filesystem::path& file, const std::vector<std::string>& lines,
                          FileCalls& calls);

// Reads an amount the user typed, strictly: optional blanks around, an
// optional sign, digits with at most one decimal mark ("." or ","), at
// least one digit and at most 15 in all; nothing else. nullopt for
// anything that is not such a number ("", "abc", "1e3", "nan", "0x10").
std::optional<double> parseDecimal(std::string_view text);
// An amount typed in a box: as parseDecimal, and a whole number with more
// digits than it reads as kTypedPastAnyLimit (or its negative), so that a
// box says it is too large rather than that nothing was typed.
inline constexpr double kTypedPastAnyLimit = 1e15;
std::optional<double> parseTypedAmount(std::string_view text);

}  // namespace platform
