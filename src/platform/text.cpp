#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/services.h"

namespace platform {

std::string numText(double value, char decimalSep)
{
    if (std::isnan(value) || std::isinf(value)) return "0";
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    std::string out(buf);
    if (out.find('e') == std::string::npos && out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    for (char& c : out) {
        if (c == '.') c = decimalSep;
    }
    return out;
}

std::string amountText(long long value) { return shownAmount(std::to_string(value)); }

namespace {
// The decimals of an amount as cents: two digits, cut after the second
// («5» → «50», «257» → «25»), as a price is written.
std::string Cents(std::string_view decimals)
{
    std::string cents(decimals.substr(0, 2));
    cents.resize(2, '0');
    return cents;
}
}  // namespace

std::string shownAmount(std::string_view text)
{
    const std::size_t digits = text.starts_with('-') ? 1 : 0;
    const std::size_t point = std::min(text.find('.'), text.size());
    const auto allDigits = [](std::string_view run) {
        return !run.empty() && std::all_of(run.begin(), run.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view whole = text.substr(digits, point - digits);
    if (!allDigits(whole) || (point < text.size() && !allDigits(text.substr(point + 1)))) return std::string(text);
    std::string out(text.substr(0, digits));
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += '.';
        out += whole[i];
    }
    if (point < text.size()) out += "," + Cents(text.substr(point + 1));
    return out;
}

namespace {
// The leading number's mantissa as val() reads it: blanks skipped, a sign,
// digits with blanks among them and one point. `any` tells whether a digit
// was found; `end` is where the mantissa stops.
struct Mantissa {
    std::string digits;
    std::size_t end = 0;
    bool any = false;
};
Mantissa leadingMantissa(std::string_view text)
{
    Mantissa m;
    std::size_t& i = m.end;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) m.digits += text[i++];
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == ' ' || c == '\t') continue;  // blanks inside a number are skipped
        if (std::isdigit(static_cast<unsigned char>(c))) {
            m.digits += c;
            m.any = true;
        } else if (c == '.' && !point) {
            m.digits += c;
            point = true;
        } else {
            break;
        }
    }
    return m;
}
}  // namespace

bool readsAsNumber(std::string_view text) { return leadingMantissa(text).any; }

double val(std::string_view text)
{
    Mantissa m = leadingMantissa(text);
    if (!m.any) return 0.0;
    std::string& digits = m.digits;
    const std::size_t i = m.end;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) exp += text[j++];
        std::size_t start = j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) exp += text[j++];
        if (j > start) digits += exp;
    }
    return std::strtod(digits.c_str(), nullptr);
}

namespace {
// A whole-valued double as a whole number: not-a-number reads as 0, values
// beyond the range of whole numbers stop at its ends.
long long wholeClamped(double whole)
{
    constexpr double kTwo63 = 9223372036854775808.0;
    if (std::isnan(whole)) return 0;
    if (whole >= kTwo63) return std::numeric_limits<long long>::max();
    if (whole < -kTwo63) return std::numeric_limits<long long>::min();
    return static_cast<long long>(whole);
}
}  // namespace

long long roundHalfEven(double value)
{
    return wholeClamped(std::nearbyint(value));  // default mode: to nearest, ties to even
}

long long fix(double value) { return wholeClamped(std::trunc(value)); }

long long floorInt(double value) { return wholeClamped(std::floor(value)); }

namespace {

// Code points of the bytes 0x80..0x9F; 0 where Windows-1252 has none.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else if (b < 0xA0) {
            const char32_t cp = kHigh[b - 0x80];
            appendUtf8(out, cp ? cp : 0xFFFD);
        } else {
            appendUtf8(out, b);
        }
    }
    return out;
}

namespace {

// The next character of UTF-8 text and its length in bytes; 0x110000 for a
// character Windows-1252 cannot have in any case.
char32_t nextUtf8(std::string_view text, std::size_t i, std::size_t& len)
{
    const auto b = static_cast<unsigned char>(text[i]);
    len = 1;
    if (b < 0x80) return b;
    if ((b & 0xE0) == 0xC0 && i + 1 < text.size()) {
        len = 2;
        return ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
    }
    if ((b & 0xF0) == 0xE0 && i + 2 < text.size()) {
        len = 3;
        return ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
               (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
    }
    if ((b & 0xF8) == 0xF0 && i + 3 < text.size()) len = 4;
    return 0x110000;
}

// The Windows-1252 byte of a character, if it has one.
std::optional<char> cp1252Byte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t k = 0; k < kHigh.size(); ++k) {
        if (kHigh[k] != 0 && kHigh[k] == cp) return static_cast<char>(0x80 + k);
    }
    return std::nullopt;
}

}  // namespace

std::string utf8ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0, len = 1; i < text.size(); i += len) {
        out += cp1252Byte(nextUtf8(text, i, len)).value_or('?');
    }
    return out;
}

std::string keepCp1252Printable(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0, len = 1; i < text.size(); i += len) {
        const char32_t cp = nextUtf8(text, i, len);
        if (cp < 0x20 || cp == 0x7F || !cp1252Byte(cp)) continue;
        out.append(text.substr(i, len));
    }
    return out;
}

std::vector<std::string> splitLines(std::string_view content)
{
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    auto lines = splitLines(bytes);
    for (auto& line : lines) line = cp1252ToUtf8(line);
    return lines;
}

namespace {

// The folder that holds `file`.
std::filesystem::path folderOf(const std::filesystem::path& file)
{
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// A target the user has marked read-only: no write bit at all, or none
// that lets this user write.
bool readOnly(const std::filesystem::path& file, FileCalls& calls)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || calls.access(file.c_str(), W_OK) != 0;
}

// The permission bits of a new file: what the user's umask lets through
// of 0666, as every editor makes them.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The new file's names beside `file`: ".<name>.<six letters>.tmp", so that
// no file of the user's ever stands in its place. The letters are those the
// system's unique-name call fills in.
constexpr std::size_t kTempMarks = 6;
constexpr std::string_view kTempLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kTempSuffix = ".tmp";

bool isTempNameOf(const std::string& candidate, const std::string& name)
{
    const std::string head = "." + name + ".";
    if (candidate.size() != head.size() + kTempMarks + kTempSuffix.size() || !candidate.starts_with(head) ||
        !candidate.ends_with(kTempSuffix)) {
        return false;
    }
    for (std::size_t i = head.size(); i < head.size() + kTempMarks; ++i) {
        if (kTempLetters.find(candidate[i]) == std::string_view::npos) return false;
    }
    return true;
}

// New files that an earlier write of `file` left behind (the program was
// stopped half-way): plain files under the name only this writer gives.
void removeLeftovers(const std::filesystem::path& file)
{
    std::error_code ec;
    const std::string name = file.filename().string();
    for (std::filesystem::directory_iterator it(folderOf(file), ec), end; !ec && it != end; it.increment(ec)) {
        if (!isTempNameOf(it->path().filename().string(), name)) continue;
        std::error_code ignored;
        if (it->is_regular_file(ignored) && !it->is_symlink(ignored)) std::filesystem::remove(it->path(), ignored);
    }
}

// Creates the new file under a name of its own; never opens one that is
// already there.
int createTemp(const std::filesystem::path& file, std::filesystem::path& temp)
{
    std::string pattern = (file.parent_path() / ("." + file.filename().string() + ".")).string();
    pattern += std::string(kTempMarks, 'X') + std::string(kTempSuffix);
    const int fd = ::mkostemps(pattern.data(), static_cast<int>(kTempSuffix.size()), O_CLOEXEC);
    if (fd >= 0) temp = pattern;
    return fd;
}

// What an error of the system says to the player.
WriteOutcome failure(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return WriteOutcome::DiskFull;
    case EISDIR: return WriteOutcome::IsFolder;
    case EACCES:
    case EPERM:
    case EROFS: return WriteOutcome::NoPermission;
    case ENOENT:
    case ENOTDIR: return WriteOutcome::NoFolder;
    default: return WriteOutcome::Failed;
    }
}

// The file at the end of a chain of links (the name itself when it is no
// link); nothing for a chain that does not end.
std::optional<std::filesystem::path> linkEnd(const std::filesystem::path& file)
{
    std::filesystem::path at = file;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, ec))) return at;
        const auto to = std::filesystem::read_symlink(at, ec);
        if (ec) return std::nullopt;
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    return std::nullopt;
}

}  // namespace

WriteOutcome writeTextLines(const std::filesystem::path& name, const std::vector<std::string>& lines,
                            FileCalls& calls)
{
    std::string bytes;
    for (const auto& line : lines) {
        bytes += utf8ToCp1252(line);
        bytes += "\r\n";
    }
    const auto target = linkEnd(name);
    if (!target) return failure(ELOOP);
    const std::filesystem::path& file = *target;
    const auto folder = folderOf(file);
    // The new file goes into the folder, so a folder this user may not
    // write stops the save whether the file is there or not.
    if (calls.access(folder.c_str(), W_OK) != 0) return failure(errno);
    if (readOnly(file, calls)) return WriteOutcome::TargetReadOnly;
    struct stat old {};
    const bool exists = ::stat(file.c_str(), &old) == 0;
    const mode_t mode = exists && S_ISREG(old.st_mode) ? (old.st_mode & 0777) : newFileMode();
    removeLeftovers(file);
    // Written and synced to the disk before it takes the old file's place.
    std::filesystem::path temp;
    const int fd = createTemp(file, temp);
    if (fd < 0) return failure(errno);
    int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    for (std::size_t done = 0; error == 0 && done < bytes.size();) {
        const ssize_t n = calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    std::error_code ec;
    if (error == 0) {
        std::filesystem::rename(temp, file, ec);
        if (ec) error = ec.value();
    }
    if (error != 0) {
        std::filesystem::remove(temp, ec);
        return failure(error);
    }
    // The rename itself reaches the disk with its folder.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return WriteOutcome::Written;
}

bool writeTextLinesAtomic(const std::filesystem::path& file, const std::vector<std::string>& lines,
                          FileCalls& calls)
{
    return writeTextLines(file, lines, calls) == WriteOutcome::Written;
}

std::optional<double> parseDecimal(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t b = 0, e = text.size();
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    std::string plain;
    std::size_t i = b;
    if (i < e && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    int digits = 0;
    bool mark = false;
    for (; i < e; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            plain += c;
            ++digits;
        } else if ((c == '.' || c == ',') && !mark) {
            plain += digits == 0 ? "0." : ".";
            mark = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || digits > 15) return std::nullopt;
    if (plain.back() == '.') plain.pop_back();
    double value = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) return std::nullopt;
    return value == 0 ? 0.0 : value;  // no negative zero
}

std::optional<double> parseTypedAmount(std::string_view text)
{
    if (const auto typed = parseDecimal(text)) return typed;
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view number = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    const bool below = number.starts_with('-');
    if (below || number.starts_with('+')) number.remove_prefix(1);
    const bool whole = !number.empty() && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!whole) return std::nullopt;
    return below ? -kTypedPastAnyLimit : kTypedPastAnyLimit;
}

}  // namespace platform
