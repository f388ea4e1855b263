// Saving through the main window: the dialog, the question over a file
// already there, the messages and the file on the disk.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "frame/message_box.h"
#include "life/news.h"
#include "life/news_page_screen.h"
#include "platform/text.h"
#include "savegame/career_rig.h"
#include "savegame/career_state.h"
#include "savegame/free_rig.h"
#include "savegame/save_load.h"
#include "savegame/told_pages.h"
#include "state/news.h"
#include "top/main_window.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

using savegame_test::CareerRig;
using savegame_test::ReadBytes;
using savegame_test::WriteBytes;

// The game's question over a file already at the chosen place.
std::string ReplaceQuestion(const std::filesystem::path& file)
{
    return "Ya hay un archivo llamado «" + file.filename().string() +
           "» en esa carpeta. ¿Quieres sustituirlo por esta partida?";
}

// «Guardar partida» into `file`, which is already there: the game asks
// first, and the player answers «Sustituir»; the question is checked and left out
// of the messages, which go on with what the save tells.
void SaveOver(CareerRig& rig, const std::filesystem::path& file)
{
    const std::size_t before = rig.messages.size();
    rig.answerNextWithEnd();  // the question's left answer
    rig.save(file);
    ASSERT_GT(rig.messages.size(), before);
    EXPECT_EQ(rig.messages[before].title, "Guardar partida");
    EXPECT_EQ(rig.messages[before].text, ReplaceQuestion(file));
    rig.messages.erase(rig.messages.begin() + static_cast<std::ptrdiff_t>(before));
}

TEST(SavingAGame, TheDialogThenTheFileThenTheConfirmation)
{
    CareerRig rig;
    rig.begin(0, "Nico");
    quindaro::News(rig.g().career).lead.clear();
    quindaro::ShowNews(rig.g());
    const auto file = rig.dir() / "Nico.kvq";
    rig.save(file);

    ASSERT_EQ(rig.platform.fileDialog.requests.size(), 1u);
    const auto& r = rig.platform.fileDialog.requests[0];
    EXPECT_EQ(r.title, "Guardar partida");
    EXPECT_EQ(r.filter, "Partidas (*.kvq)");
    EXPECT_EQ(r.fileName, "Nico.kvq");
    EXPECT_EQ(r.initialDir, rig.dir());

    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.messages[0].title, "Guardar partida");
    EXPECT_EQ(rig.messages[0].text, "Partida guardada en «" + file.string() + "».");
    EXPECT_EQ(rig.messages[0].picture, 8);

    const auto lines = platform::splitLines(ReadBytes(file));
    EXPECT_EQ(lines.size(), 1152u);
    EXPECT_EQ(lines[670 + 25 - 1], "");              // the empty lead line is written empty
    EXPECT_EQ(rig.g().career.news->lead, "");       // and the page shows nothing
    EXPECT_FALSE(std::filesystem::exists(rig.dir() / "Nico.kvq.tmp"));
    EXPECT_TRUE(rig.g().mainWindow->isVisible());
}

TEST(SavingAGame, ACancelWritesNothingAndSaysNothing)
{
    CareerRig rig;
    rig.begin();
    rig.save(std::nullopt);
    EXPECT_TRUE(rig.messages.empty());
    for (const auto& e : std::filesystem::directory_iterator(rig.dir())) EXPECT_NE(e.path().extension(), ".kvq");
}

// A file already at the chosen place: the dialog does not ask (the toolkit
// would, in its own words), the game does, in its box. «No» leaves the file
// as it was and says nothing more; «Sustituir» saves over it.
TEST(SavingAGame, AFileAlreadyThereIsReplacedOnlyWhenThePlayerSaysYes)
{
    namespace fs = std::filesystem;
    CareerRig rig;
    rig.begin(0, "Nico");
    const auto file = rig.dir() / "Nico.kvq";
    const std::string old = "old career\r\n";
    const struct {
        bool yes;
        const char* after;  // the file's first bytes after the answer
    } answers[] = {{false, "old c"}, {true, "KWP\r\n"}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.yes ? "Sustituir" : "Cancelar");
        WriteBytes(file, old);
        rig.messages.clear();
        std::string left, right;
        rig.platform.host.pushResponder([&](platform::Form& form) {
            auto& box = dynamic_cast<quindaro::MessageBox&>(form);
            EXPECT_EQ(box.Label1.caption(), "Guardar partida");
            EXPECT_EQ(box.Label2.caption(), ReplaceQuestion(file));
            EXPECT_TRUE(box.icon(9).visible());
            left = box.Label4.caption();
            right = box.Label5.caption();
            (a.yes ? box.Label4 : box.Label5).click();
        });
        rig.save(file);
        EXPECT_EQ(left, "Sustituir");
        EXPECT_EQ(right, "Cancelar");
        EXPECT_EQ(ReadBytes(file).substr(0, 5), a.after);
        if (a.yes) {
            ASSERT_EQ(rig.messages.size(), 1u);
            EXPECT_EQ(rig.messages[0].text, "Partida guardada en «" + file.string() + "».");
            EXPECT_EQ(rig.messages[0].picture, 8);
        } else {
            EXPECT_TRUE(rig.messages.empty());
            EXPECT_EQ(ReadBytes(file), old);
        }
        for (const auto& e : fs::directory_iterator(rig.dir())) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    }
}

// The pages told more than the file's lines, and their page file could
// not be written beside the save: the confirmation says so, in the game's
// words, and what stood at the page file's name stays as it was. With
// nothing more to keep, the confirmation alone.
TEST(SavingAGame, APageFileNotWrittenIsToldAfterTheConfirmation)
{
    namespace fs = std::filesystem;
    const auto fullDisk = [](CareerRig& rig, const fs::path&) {
        rig.platform.files.onWrite = savegame_test::NoRoomFor("KWP paginas");
    };
    const auto playersFile = [](CareerRig&, const fs::path& pageFile) {
        WriteBytes(pageFile, "KWP paginas\r\nmis notas\r\n");
    };
    const auto link = [](CareerRig& rig, const fs::path& pageFile) {
        WriteBytes(rig.dir() / "notas.txt", "mis notas\r\n");
        fs::create_symlink("notas.txt", pageFile);
    };
    const struct {
        const char* name;
        std::function<void(CareerRig&, const fs::path&)> block;
    } blocks[] = {{"a full disk", fullDisk}, {"a file of the player's", playersFile}, {"a link", link}};
    for (const auto& b : blocks) {
        for (const bool told : {true, false}) {
            SCOPED_TRACE(std::string(b.name) + (told ? ", told more" : ", nothing more"));
            CareerRig rig;
            rig.begin(0, "Nico");
            auto& career = rig.g().career;
            savegame_test::SubstituteWithoutAChance(career);
            if (!told) quindaro::WriteSeasonStartNews(career);
            const auto file = rig.dir() / "Nico.kvq";
            const auto pageFile = rig.dir() / "Nico.kvq.paginas";
            b.block(rig, pageFile);
            const std::string before = fs::exists(pageFile) ? ReadBytes(pageFile) : "";
            rig.save(file);
            rig.platform.files.onWrite = nullptr;
            ASSERT_EQ(rig.messages.size(), 1u);
            std::string said = "Partida guardada en «" + file.string() + "».";
            if (told) {
                said += " No se ha podido guardar el archivo «Nico.kvq.paginas» junto a la partida: al cargarla, el periódico "
                        "y la página «Selección nacional» solo mostrarán lo que contiene el archivo de la partida.";
            }
            EXPECT_EQ(rig.messages[0].text, said);
            EXPECT_EQ(rig.messages[0].title, "Guardar partida");
            EXPECT_EQ(rig.messages[0].picture, 8);
            EXPECT_EQ(fs::exists(pageFile) ? ReadBytes(pageFile) : "", before);
        }
    }
}

// A file standing at `file` before the save, with these permission bits.
void OldCareer(const std::filesystem::path& file, std::filesystem::perms mode)
{
    WriteBytes(file, "old career\r\n");
    std::filesystem::permissions(file, mode);
}

// A disk that takes a little and then has no room left.
ssize_t FullDisk(int fd, const void* data, std::size_t size)
{
    static int calls = 0;
    if (++calls % 2 == 1) return ::write(fd, data, std::min<std::size_t>(size, 512));
    errno = ENOSPC;
    return -1;
}

// A write the system refuses for want of rights, as on a folder of
// another user's (the permission test cannot show it when run as root).
ssize_t NoRights(int, const void*, std::size_t)
{
    errno = EACCES;
    return -1;
}

TEST(SavingAGame, AFailedWriteSaysWhyAndKeepsTheOldFile)
{
    CareerRig rig;
    rig.begin();
    namespace fs = std::filesystem;
    const std::string oldBytes = "old career\r\n";
    // a file the user marked read-only (no write bit: it counts for the
    // superuser too), a name under a plain file, a folder's name, a disk
    // with no room
    const auto locked = rig.dir() / "locked.kvq";
    WriteBytes(locked, oldBytes);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    WriteBytes(rig.dir() / "plain", "");
    const auto nowhere = rig.dir() / "plain" / "x.kvq";
    const auto folder = rig.dir() / "carpeta.kvq";
    fs::create_directory(folder);
    const auto full = rig.dir() / "full.kvq";
    WriteBytes(full, oldBytes);
    struct Row {
        fs::path target;
        bool there;       // a file already there: the player lets the save replace it
        std::string why;  // after "No se ha podido guardar la partida en «<path>». "
        ssize_t (*write)(int fd, const void* data, std::size_t size) = nullptr;
    } rows[] = {
        {locked, true, "El archivo es de solo lectura; se ha conservado sin cambios."},
        {nowhere, false, "La carpeta no existe."},
        {rig.dir() / "missing" / "x.kvq", false, "La carpeta no existe."},
        {folder, false, "Ese nombre es el de una carpeta."},  // no file to replace: no question
        {full, true, "El disco está lleno.", &FullDisk},
        {rig.dir() / "denied.kvq", false, "No tienes permiso para escribir en esa carpeta.", &NoRights},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.target.string());
        rig.messages.clear();
        rig.platform.files.onWrite = r.write;
        if (r.there) {
            SaveOver(rig, r.target);
        } else {
            rig.save(r.target);
        }
        rig.platform.files.onWrite = nullptr;
        ASSERT_EQ(rig.messages.size(), 1u);
        EXPECT_EQ(rig.messages[0].text, "No se ha podido guardar la partida en «" + r.target.string() + "». " + r.why);
        EXPECT_EQ(rig.messages[0].title, "Guardar partida");
        EXPECT_EQ(rig.messages[0].picture, 9);
    }
    EXPECT_EQ(ReadBytes(locked), oldBytes);
    EXPECT_EQ(fs::status(locked).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(ReadBytes(full), oldBytes);
    // no new file of a failed save is left behind
    for (const auto& e : fs::directory_iterator(rig.dir())) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    // a save right after it works
    rig.messages.clear();
    rig.save(rig.dir() / "new.kvq");
    EXPECT_EQ(rig.messages.at(0).title, "Guardar partida");
    EXPECT_EQ(rig.messages.at(0).picture, 8);
}

TEST(SavingAGame, FilesBesideTheTargetAreNeverTouched)
{
    // The user's own files that carry the names a new file once had: a
    // file, a folder, a link. The save goes through and each stays as it was.
    CareerRig rig;
    rig.begin();
    namespace fs = std::filesystem;
    const auto file = rig.dir() / "Nico.kvq";
    WriteBytes(file, "old career\r\n");
    WriteBytes(rig.dir() / "Nico.kvq.tmp", "mis notas\r\n");
    WriteBytes(rig.dir() / "otro.kvq", "otro\r\n");
    fs::create_directory(rig.dir() / "Nico.kvq.tmp2");
    fs::create_symlink("otro.kvq", rig.dir() / "Nico.kvq~");
    // and one a save stopped half-way left: cleaned up
    WriteBytes(rig.dir() / ".Nico.kvq.x7Yq2B.tmp", "KWP\r\n");
    SaveOver(rig, file);
    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.messages[0].picture, 8) << rig.messages[0].text;
    EXPECT_EQ(ReadBytes(file).substr(0, 5), "KWP\r\n");
    EXPECT_EQ(ReadBytes(rig.dir() / "Nico.kvq.tmp"), "mis notas\r\n");
    EXPECT_EQ(ReadBytes(rig.dir() / "otro.kvq"), "otro\r\n");
    EXPECT_TRUE(fs::is_directory(rig.dir() / "Nico.kvq.tmp2"));
    EXPECT_EQ(fs::read_symlink(rig.dir() / "Nico.kvq~"), "otro.kvq");
    EXPECT_FALSE(fs::exists(rig.dir() / ".Nico.kvq.x7Yq2B.tmp"));
    for (const auto& e : fs::directory_iterator(rig.dir())) {
        EXPECT_NE(e.path().filename().string().rfind(".Nico.kvq.", 0), 0u) << e.path();
    }
}

// The superuser may write into any folder, so this holds only for others.
TEST(SavingAGame, AFolderWithoutWriteRightsIsNamedAsSuch)
{
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
    namespace fs = std::filesystem;
    CareerRig rig;
    rig.begin();
    const auto closed = rig.dir() / "cerrada";
    fs::create_directory(closed);
    OldCareer(closed / "old.kvq", fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec);
    for (const auto& [target, there] : {std::pair{closed / "new.kvq", false}, std::pair{closed / "old.kvq", true}}) {
        rig.messages.clear();
        if (there) {
            SaveOver(rig, target);
        } else {
            rig.save(target);
        }
        ASSERT_EQ(rig.messages.size(), 1u);
        EXPECT_EQ(rig.messages[0].text, "No se ha podido guardar la partida en «" + target.string() +
                                            "». No tienes permiso para escribir en esa carpeta.");
    }
    fs::permissions(closed, fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(closed / "old.kvq"), "old career\r\n");
    EXPECT_FALSE(fs::exists(closed / "new.kvq"));
}

TEST(SavingAGame, ASaveOverAFileKeepsItsPermissionBits)
{
    namespace fs = std::filesystem;
    using fs::perms;
    CareerRig rig;
    rig.begin();
    for (const perms mode : {perms::owner_read | perms::owner_write,
                             perms::owner_read | perms::owner_write | perms::group_read,
                             perms::owner_all | perms::group_read | perms::group_write | perms::others_read}) {
        const auto file = rig.dir() / "kept.kvq";
        OldCareer(file, mode);
        rig.messages.clear();
        SaveOver(rig, file);
        EXPECT_EQ(rig.messages.at(0).picture, 8);
        EXPECT_EQ(fs::status(file).permissions() & perms::all, mode);
        EXPECT_EQ(ReadBytes(file).substr(0, 5), "KWP\r\n");
        fs::remove(file);
    }
    // a new file as the umask makes it
    const mode_t mask = ::umask(022);
    rig.save(rig.dir() / "new.kvq");
    ::umask(mask);
    EXPECT_EQ(fs::status(rig.dir() / "new.kvq").permissions() & perms::all,
              perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

TEST(SavingAGame, ASaveUnderALinkWritesTheFileItPointsToAndTheLinkStays)
{
    namespace fs = std::filesystem;
    CareerRig rig;
    rig.begin();
    const auto real = rig.dir() / "partidas";
    fs::create_directory(real);
    struct Row {
        const char* link;
        fs::path to;       // as the link holds it
        fs::path written;  // the file at the chain's end
        bool there;        // a file stands there: the game asks first
    } rows[] = {
        {"relative.kvq", "partidas/nico.kvq", real / "nico.kvq", true},
        {"absolute.kvq", real / "nico.kvq", real / "nico.kvq", true},
        {"chain.kvq", "relative.kvq", real / "nico.kvq", true},
        {"new.kvq", "partidas/nueva.kvq", real / "nueva.kvq", false},  // not there yet
    };
    for (const auto& r : rows) fs::create_symlink(r.to, rig.dir() / r.link);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.link);
        OldCareer(real / "nico.kvq", fs::perms::owner_read | fs::perms::owner_write);
        rig.messages.clear();
        if (r.there) {
            SaveOver(rig, rig.dir() / r.link);
        } else {
            rig.save(rig.dir() / r.link);
        }
        EXPECT_EQ(rig.messages.at(0).picture, 8) << rig.messages.at(0).text;
        EXPECT_TRUE(fs::is_symlink(rig.dir() / r.link));
        EXPECT_EQ(fs::read_symlink(rig.dir() / r.link), r.to);
        EXPECT_EQ(ReadBytes(r.written).substr(0, 5), "KWP\r\n");
        if (r.written == real / "nico.kvq") {
            EXPECT_EQ(fs::status(r.written).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write);
        }
    }
    // nothing left beside the links or the files
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(rig.dir())) {
        if (e.path().extension() == ".tmp") left.push_back(e.path().string());
    }
    EXPECT_EQ(left, std::vector<std::string>{});
}

// A save writes the file from the career alone: with every screen unloaded
// it writes the same file, and loads none of them.
TEST(SavingAGame, TheFileComesFromTheCareerAlone)
{
    savegame_test::FreeRig rig;
    auto& g = rig.g();
    rig.load(savegame_test::kSavedFixtures / "clubs20-near-end.kvq");
    ASSERT_EQ(savegame_test::FreeRig::lastTitle(), "Cargar partida");
    const std::string shown = quindaro::EncodeSavedGame(quindaro::CaptureCareer(g.rules()));
    for (platform::Form* form : g.stage().forms()) form->unload();
    EXPECT_EQ(quindaro::EncodeSavedGame(quindaro::CaptureCareer(g.rules())), shown);
    for (const platform::Form* form : g.stage().forms()) EXPECT_FALSE(form->isLoaded()) << form->name();
}

TEST(SavingAGame, TheProposedNameIsThePlayersName)
{
    struct Row {
        const char* name;
        const char* file;
    } rows[] = {
        {"Nico", "Nico.kvq"},
        {"Juan Pérez", "Juan Pérez.kvq"},    // blanks and accents stay
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j.kvq"},
        {"tab\there", "tab_here.kvq"},
        {"", "partida.kvq"},
        {"   ", "partida.kvq"},
    };
    for (const auto& r : rows) EXPECT_EQ(quindaro::DefaultSaveName(r.name), r.file) << r.name;
}

}  // namespace
