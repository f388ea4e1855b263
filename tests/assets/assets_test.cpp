// The shipped pictures, sounds and data files: every file credited, every
// picture at the size the screens expect, every sound in the one format the
// sound service plays.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame/pictures.h"
#include "game/sound_cue.h"
#include "support/source_paths.h"

namespace {

namespace fs = std::filesystem;

// Every test reads its files from this directory; the listing in assetFiles does not descend into
// subdirectories.
const fs::path kAssets{testing_support::AssetsDir()};

using Bytes = std::vector<unsigned char>;

// A file that cannot be opened yields an empty vector, since the stream iterator starts at
// end-of-stream; the callers then fail the format checks rather than throw.
Bytes readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Read in binary so the credit text keeps its line ends exactly as stored; empty when the file is
// missing.
std::string readText(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Big-endian, as PNG stores its numbers: bytes 00 00 03 78 give 888. The caller must ensure four
// bytes from `at` exist.
std::uint32_t be32(const Bytes& b, std::size_t at)
{
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

// Little-endian, as RIFF stores its numbers: bytes 10 00 00 00 give 16.
std::uint32_t le32(const Bytes& b, std::size_t at)
{
    return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) |
           (std::uint32_t{b[at + 3]} << 24);
}

// Bytes 0x44, 0xAC give 0xAC44, which is 44100.
std::uint16_t le16(const Bytes& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

struct Size {
    std::uint32_t width;
    std::uint32_t height;
};

// Pixel size from the IHDR chunk, which a PNG must start with.
std::optional<Size> pngSize(const Bytes& b)
{
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 33 bytes are the 8-byte signature, the chunk's 4-byte length and 4-byte type, 13 bytes of
    // IHDR data and a 4-byte CRC, which is not checked.
    if (b.size() < 33 || !std::equal(std::begin(kSignature), std::end(kSignature), b.begin())) return std::nullopt;
    if (be32(b, 8) != 13 || std::string(b.begin() + 12, b.begin() + 16) != "IHDR") return std::nullopt;
    // Width sits at offset 16 and height at 20, just past the chunk type.
    return Size{be32(b, 16), be32(b, 20)};
}

struct WavFormat {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint16_t bits;
    std::uint32_t dataBytes;
};

// Walks the RIFF chunks for "fmt " and "data"; nothing when the file is not
// a complete wave file.
std::optional<WavFormat> wavFormat(const Bytes& b)
{
    // The RIFF size field at bytes 4 to 7 is not checked against the file length.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return std::nullopt;
    std::optional<WavFormat> fmt;
    std::size_t at = 12;
    // Each chunk has an 8-byte header of a four-letter id and a length.
    while (at + 8 <= b.size()) {
        const std::string id(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + 4));
        const std::uint32_t len = le32(b, at + 4);
        const std::size_t body = at + 8;
        // Compared as a subtraction so a huge length cannot overflow body + len; the loop
        // condition keeps body within the file.
        if (len > b.size() - body) return std::nullopt;
        if (id == "fmt ") {
            // Within fmt: encoding at 0, channels at 2, rate at 4, byte rate at 8, block align at
            // 12 and bits at 14.
            if (len < 16) return std::nullopt;
            fmt = WavFormat{le16(b, body), le16(b, body + 2), le32(b, body + 4), le16(b, body + 14), 0};
        } else if (id == "data") {
            // A data chunk before any fmt chunk makes the file incomplete.
            if (!fmt) return std::nullopt;
            fmt->dataBytes = len;
            return fmt;
        }
        // Chunks are padded to even size: a length of 3 puts the next chunk at body + 4.
        at = body + len + (len & 1u);
    }
    return std::nullopt;
}

// A file name is credited when CREDITS.md names it as a whole word.
bool credits(const std::string& text, const std::string& name)
{
    // The full stop counts as a name character, so "10.wav" is matched whole and cannot split at
    // its dot.
    auto isNameChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '-';
    };
    // Every occurrence is tried: "0.wav" occurs inside "10.wav", is rejected there because '1'
    // precedes it, and the search goes on from the next position.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const bool startOk = at == 0 || !isNameChar(text[at - 1]);
        const std::size_t end = at + name.size();
        // a trailing full stop ends a sentence, not the name
        const bool endOk = end == text.size() || !isNameChar(text[end]) ||
                           (text[end] == '.' && (end + 1 == text.size() || !isNameChar(text[end + 1])));
        if (startOk && endOk) return true;
    }
    return false;
}

// Extensions compare with the dot, as in ".png"; an empty extension takes every file. Sorting
// keeps failure messages in a stable order.
std::vector<std::string> assetFiles(const std::string& extension = "")
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kAssets)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (name == "CREDITS.md") continue;
        if (extension.empty() || entry.path().extension() == extension) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The n low-order bytes of v, least significant first: le(16, 4) gives 10 00 00 00.
Bytes le(std::uint32_t v, int n)
{
    Bytes out;
    for (int i = 0; i < n; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
    return out;
}

// A small wave file: header fields as given, `samples` bytes of silence.
Bytes makeWav(std::uint16_t encoding, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
              std::uint32_t samples, bool extraChunk = false)
{
    // The RIFF size at bytes 4 to 7 is written last, once the length is known.
    Bytes b{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    auto add = [&b](const Bytes& part) { b.insert(b.end(), part.begin(), part.end()); };
    // A LIST chunk of odd length 3 whose fourth byte is the pad, so the reader must skip padding
    // to find fmt.
    if (extraChunk) {
        add({'L', 'I', 'S', 'T'});
        add(le(3, 4));
        add({'a', 'b', 'c', 0});  // odd length, padded
    }
    add({'f', 'm', 't', ' '});
    add(le(16, 4));
    add(le(encoding, 2));
    add(le(channels, 2));
    add(le(rate, 4));
    // Byte rate and block align follow from the other fields: 44100 Hz, 1 channel and 16 bits give
    // 88200 and 2.
    add(le(rate * channels * bits / 8, 4));
    add(le(static_cast<std::uint32_t>(channels * bits / 8), 2));
    add(le(bits, 2));
    add({'d', 'a', 't', 'a'});
    add(le(samples, 4));
    b.insert(b.end(), samples, 0);
    // The RIFF size counts everything after its own 8-byte header.
    const Bytes riffLen = le(static_cast<std::uint32_t>(b.size() - 8), 4);
    std::copy(riffLen.begin(), riffLen.end(), b.begin() + 4);
    return b;
}

Bytes makePngHead(std::uint32_t w, std::uint32_t h)
{
    Bytes b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<unsigned char>((v >> s) & 0xFF));
    // Bit depth 8 and colour type 2, then compression, filter and interlace of 0, then four zero
    // CRC bytes, making 33 bytes in all.
    b.insert(b.end(), {8, 2, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

// --- the readers themselves, on small hand-made files --------------------------

TEST(AssetReaders, PngSizeComesFromTheHeaderAndRejectsOtherFiles)
{
    const auto size = pngSize(makePngHead(888, 260));
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 888u);
    EXPECT_EQ(size->height, 260u);

    // Each bad input trips a different check: a size below 33, a broken signature, and a first
    // chunk that is not IHDR.
    Bytes truncated = makePngHead(1, 1);
    truncated.resize(20);
    Bytes notPng = makePngHead(1, 1);
    notPng[1] = 'J';
    Bytes otherChunk = makePngHead(1, 1);
    otherChunk[12] = 'X';
    for (const Bytes& bad : {truncated, notPng, otherChunk}) EXPECT_FALSE(pngSize(bad).has_value());
}

TEST(AssetReaders, WavFormatReadsFmtAndDataPastOtherChunks)
{
    const auto plain = wavFormat(makeWav(1, 1, 44100, 16, 200));
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->encoding, 1);
    EXPECT_EQ(plain->channels, 1);
    EXPECT_EQ(plain->rate, 44100u);
    EXPECT_EQ(plain->bits, 16);
    EXPECT_EQ(plain->dataBytes, 200u);

    const auto withList = wavFormat(makeWav(1, 2, 22050, 8, 10, true));
    ASSERT_TRUE(withList.has_value());
    EXPECT_EQ(withList->channels, 2);
    EXPECT_EQ(withList->rate, 22050u);

    Bytes cut = makeWav(1, 1, 44100, 16, 200);
    // The data chunk still claims 200 bytes but only 150 remain, so the length guard rejects it.
    cut.resize(cut.size() - 50);  // data chunk claims more than the file holds
    Bytes notWave = makeWav(1, 1, 44100, 16, 2);
    notWave[8] = 'X';
    for (const Bytes& bad : {cut, notWave, Bytes{'R', 'I', 'F', 'F'}}) EXPECT_FALSE(wavFormat(bad).has_value());
}

TEST(AssetReaders, CreditLinesMustNameTheWholeFile)
{
    const std::string text = "- `9.wav`: goal\n- `form17_1.png`: card\nSee 10.wav.\n";
    EXPECT_TRUE(credits(text, "9.wav"));
    EXPECT_TRUE(credits(text, "form17_1.png"));
    EXPECT_TRUE(credits(text, "10.wav"));
    // "19.wav" and "form17.png" do not occur in the text at all, while "0.wav" occurs only inside
    // another name.
    EXPECT_FALSE(credits(text, "19.wav"));     // not a suffix of another name...
    EXPECT_FALSE(credits(text, "form17.png"));  // ...nor a different file
    EXPECT_FALSE(credits(text, "0.wav"));
}

// --- the shipped files ------------------------------------------------------------

TEST(ShippedAssets, EveryFileHasACreditLine)
{
    const std::string text = readText(kAssets / "CREDITS.md");
    // Empty covers both a missing file and an empty one.
    ASSERT_FALSE(text.empty()) << "assets/CREDITS.md is missing";
    const auto files = assetFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& name : files) EXPECT_TRUE(credits(text, name)) << name << " has no line in CREDITS.md";
}

TEST(ShippedAssets, EveryPictureHasItsListedSize)
{
    std::set<std::string> listed;
    for (const auto& spec : quindaro::allPictures()) {
        const std::string name(spec.file);
        // insert reports false on a repeat, so each picture file may be listed once.
        EXPECT_TRUE(listed.insert(name).second) << name << " listed twice";
        const Bytes bytes = readFile(kAssets / name);
        const auto size = pngSize(bytes);
        // ASSERT ends the test at the first unreadable picture, since size would be empty below.
        ASSERT_TRUE(size.has_value()) << name << " is missing or not a PNG";
        EXPECT_EQ(size->width, static_cast<std::uint32_t>(spec.width)) << name;
        EXPECT_EQ(size->height, static_cast<std::uint32_t>(spec.height)) << name;
    }
    // The reverse direction: a PNG on disk with no listed size also fails.
    for (const auto& name : assetFiles(".png")) EXPECT_TRUE(listed.count(name)) << name << " has no size listed";
}

TEST(ShippedAssets, EverySoundIsMono16BitAt44100)
{
    const auto files = assetFiles(".wav");
    ASSERT_FALSE(files.empty());
    for (const auto& name : files) {
        const auto fmt = wavFormat(readFile(kAssets / name));
        ASSERT_TRUE(fmt.has_value()) << name << " is not a complete wave file";
        EXPECT_EQ(fmt->encoding, 1) << name << " is not PCM";
        EXPECT_EQ(fmt->channels, 1) << name;
        EXPECT_EQ(fmt->rate, 44100u) << name;
        EXPECT_EQ(fmt->bits, 16) << name;
        EXPECT_GT(fmt->dataBytes, 0u) << name << " is silent";
        // With 16-bit mono samples every sample takes two bytes, so an odd data length means a cut
        // sample.
        EXPECT_EQ(fmt->dataBytes % 2, 0u) << name;
    }
}

TEST(ShippedAssets, EveryCueHasItsFileAndEverySoundACue)
{
    std::set<std::string> cued;
    for (const auto& entry : quindaro::kSoundFiles) {
        const std::string name(entry.file);
        // No two cues may share one file.
        EXPECT_TRUE(cued.insert(name).second) << name << " serves two cues";
        EXPECT_TRUE(fs::is_regular_file(kAssets / name)) << name << " is missing";
    }
    // Every wave file must belong to some cue, so no sound ships unused.
    for (const auto& name : assetFiles(".wav")) EXPECT_TRUE(cued.count(name)) << name << " is no cue's";
}

}  // namespace
