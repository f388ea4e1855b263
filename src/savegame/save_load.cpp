// Saving and loading a career: the dialogs, the file, the messages. A file
// is read and checked whole before the running career is touched.

#include "savegame/save_load.h"

#include <filesystem>
#include <system_error>

#include "frame/message_box.h"
#include "frame/framed_screen.h"
#include "frame/question.h"
#include "game/game.h"
#include "life/news_page_screen.h"
#include "life/press_screen.h"
#include "life/private_life_screen.h"
#include "platform/text.h"
#include "savegame/career_loading.h"
#include "savegame/career_state.h"
#include "savegame/shown_pages.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/season.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "training/career_score_screen.h"
#include "training/training.h"
#include "training/training_screen.h"

namespace quindaro {

namespace {

constexpr const char* kSaveTitle = "Guardar partida";
constexpr const char* kLoadTitle = "Cargar partida";
// A file the load does not take: one that cannot be read, and one that
// holds no saved game.
constexpr const char* kUnreadTitle = "Error";
constexpr const char* kRefusedTitle = "Archivo no válido";
constexpr const char* kFilter = "Partidas (*.kvq)";

void NothingChosen(Game& g)
{
    ShowMessage(g, "No se ha cargado ninguna partida.", kLoadTitle, MessagePicture::OnePlayer);
}

void Unread(Game& g, const std::string& path)
{
    ShowMessage(g, "No se ha podido leer el archivo «" + path + "». No se ha cargado nada.", kUnreadTitle,
                MessagePicture::OnePlayer);
}

void NoSavedGame(Game& g, const std::string& path)
{
    ShowMessage(g, "El archivo «" + path + "» no es una partida guardada. No se ha cargado nada.", kRefusedTitle,
                MessagePicture::OnePlayer);
}

void Refuse(Game& g, const std::string& path, const SaveRefusal& refusal)
{
    const std::string said = refusal.line > 0 ? "Error en la línea " + std::to_string(refusal.line) + " del archivo «" +
                                                    path + "»: " + refusal.reason
                                              : "El archivo «" + path + "» " + refusal.reason;
    ShowMessage(g, said + ". No se ha cargado nada.", kRefusedTitle, MessagePicture::OnePlayer);
}

// Why a save did not get onto the disk; whatever stood there stays.
std::string WhyNotSaved(platform::WriteOutcome outcome)
{
    using platform::WriteOutcome;
    switch (outcome) {
    case WriteOutcome::TargetReadOnly: return "El archivo es de solo lectura; se ha conservado sin cambios.";
    case WriteOutcome::DiskFull: return "El disco está lleno.";
    case WriteOutcome::IsFolder: return "Ese nombre es el de una carpeta.";
    case WriteOutcome::NoPermission: return "No tienes permiso para escribir en esa carpeta.";
    case WriteOutcome::NoFolder: return "La carpeta no existe.";
    case WriteOutcome::Written:
    case WriteOutcome::Failed: break;
    }
    return "El sistema no ha permitido escribir el archivo.";
}

// After «Partida guardada»: the page file beside the save could not be
// written, so its load shows the saved lines alone.
std::string PagesNotKept(const std::filesystem::path& save)
{
    return " No se ha podido guardar el archivo «" + ShownPagesFile(save).filename().string() +
           "» junto a la partida: al cargarla, el periódico y la página «Selección nacional» solo mostrarán lo que contiene el archivo "
           "de la partida.";
}

// A file already at the chosen place: the dialog leaves the question to the
// game, which asks it in its own words; true when the player lets the save
// take the file's place. A folder's name is no file to replace: the save
// says why it cannot write there.
bool MayTakeThePlaceOf(Game& g, const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return true;
    const bool no = AskQuestion(g,
                                "Ya hay un archivo llamado «" + path.filename().string() +
                                    "» en esa carpeta. ¿Quieres sustituirlo por esta partida?",
                                kSaveTitle, MessagePicture::OnePlayer, "Sustituir", "Cancelar");
    return !no;
}

platform::FileDialogRequest Request(Game& g, const char* title, std::string fileName)
{
    platform::FileDialogRequest r;
    r.title = title;
    r.filter = kFilter;
    r.defaultExt = "kvq";
    r.fileName = std::move(fileName);
    r.initialDir = g.services().userDir;
    return r;
}

}  // namespace

std::string DefaultSaveName(const std::string& playerName)
{
    std::string name;
    for (char c : playerName) {
        const auto u = static_cast<unsigned char>(c);
        const bool unfit = u < 0x20 || u == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        name += unfit ? '_' : c;
    }
    if (name.find_first_not_of(' ') == std::string::npos) return "partida.kvq";
    return name + ".kvq";
}

void SaveCareer(Game& g)
{
    const auto path = g.services().fileDialog.save(Request(g, kSaveTitle, DefaultSaveName(g.career.profile->name)));
    if (!path || !MayTakeThePlaceOf(g, *path)) return;
    const std::string shown = path->string();
    // Told only once the file stands complete on the disk.
    const CareerSaved saved = SaveCareerTo(g.rules(), *path);
    if (saved.outcome == platform::WriteOutcome::Written) {
        std::string said = "Partida guardada en «" + shown + "».";
        if (saved.pagesLost) said += PagesNotKept(*path);
        return ShowMessage(g, said, kSaveTitle, MessagePicture::ThreePlayers);
    }
    ShowMessage(g, "No se ha podido guardar la partida en «" + shown + "». " + WhyNotSaved(saved.outcome), kSaveTitle,
                MessagePicture::OnePlayer);
}

void ShowLoadedCareer(Game& g)
{
    g.mainFrame().ShowHeader();
    if (g.newsPage.object().isLoaded()) g.newsPage->ShowNews();
    if (g.pressScreen.object().isLoaded()) g.pressScreen->ShowPress();
    if (g.careerScoreScreen.object().isLoaded()) g.careerScoreScreen->ShowScore();
    // The spin buttons stand as the same clicks in play leave them.
    if (g.trainingScreen.object().isLoaded()) g.trainingScreen->ShowState(SpinRange::Counted);
    if (g.matchFormObject().isLoaded()) g.showMatchSheet();
    if (g.privateLifeScreen.object().isLoaded()) {
        auto& life = *g.privateLifeScreen;
        life.ShowAge();
        life.ShowMoney();
        life.ShowPossessions();
    }
}

void LoadCareer(Game& g)
{
    const auto path = g.services().fileDialog.open(Request(g, kLoadTitle, ""));
    if (!path) return NothingChosen(g);
    const std::string shown = path->string();

    const CareerLoaded loaded = LoadSavedCareer(g.rules(), *path);
    switch (loaded.outcome) {
    case CareerLoaded::Outcome::Unread: return Unread(g, shown);
    case CareerLoaded::Outcome::NoSavedGame: return NoSavedGame(g, shown);
    case CareerLoaded::Outcome::Refused: return Refuse(g, shown, loaded.refusal);
    case CareerLoaded::Outcome::Loaded: break;
    }
    // Nothing of the running career stays: every screen that showed it is
    // drawn anew from the loaded one.
    g.unloadCareerScreens();
    ShowLoadedCareer(g);

    ShowMessage(g, "Partida cargada desde «" + shown + "».", kLoadTitle, MessagePicture::OnePlayer);
    g.mainFrame().show();
}

}  // namespace quindaro
