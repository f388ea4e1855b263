/*
 * Connects the game's sound, display-mode and file-dialog services to Qt, along with helpers for
 * Spanish standard texts and a locale's decimal separator. QtSound looks up its module once, when
 * it is constructed, but only loads it at the first play call. QtDisplay builds two modes from the
 * primary screen's physical size: the desktop's own and 1024 x 768. It carries out a mode change
 * only by switching the host window in or out of full screen. QtFileDialog's open and save each
 * build a non-native QFileDialog, pass it through Prepare for Spanish texts and widths, and return
 * the first selected path or nothing.
 */
#include "platform/qt/qt_services.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QDir>
#include <QHeaderView>
#include <QUrl>
#include <QIdentityProxyModel>
#include <QListView>
#include <QTreeView>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLibrary>
#include <QScreen>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/qt/audio/sound_effects.h"
#include "platform/qt/data_folder.h"
#include "platform/qt/qt_host.h"

namespace platform::qt {

void useSpanishStandardTexts()
{
    // The application object becomes the translator's parent and deletes it at exit. The pointer
    // is set before the load is tried, so later calls return at once even when that load failed.
    static QTranslator* spanish = nullptr;
    if (spanish) return;
    spanish = new QTranslator(QCoreApplication::instance());
    // When the Spanish Qt translations cannot be found, nothing is installed and the standard
    // texts stay as they are.
    if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(spanish);
    }
}

char decimalSeparatorOf(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    // Only a single printable ASCII character (codes 33 to 126) is returned as it is, so a comma
    // gives ','. An empty separator, a longer one or a non-ASCII one gives '.'.
    if (point.size() == 1 && point[0].unicode() > 32 && point[0].unicode() < 127) {
        return static_cast<char>(point[0].unicode());
    }
    return '.';
}

std::filesystem::path findSoundModule(const std::filesystem::path& programDir)
{
    // The file searched for is the module's name with ".so" added.
    const std::string file = std::string(kSoundEffectsModule) + ".so";
    // The error code keeps is_regular_file from throwing. A folder that cannot be read simply
    // counts as not holding the file.
    std::error_code ec;
    // Folders are tried in the order moduleFolders gives them, and the first one that holds the
    // file wins.
    for (const auto& folder : moduleFolders(programDir)) {
        if (std::filesystem::is_regular_file(folder / file, ec)) return folder / file;
    }
    return {};
}

QtSound::QtSound(const std::filesystem::path& programDir) : module_(findSoundModule(programDir))
{
    // The module was found, so there is nothing to report.
    if (!module_.empty()) return;
    std::string folders;
    for (const auto& folder : moduleFolders(programDir)) {
        // Builds the list of folders searched. For example, folders A and B give «A» ni en «B».
        folders += (folders.empty() ? "«" : " ni en «") + folder.string() + "»";
    }
    // The warning starts with the program's file name only, without its folder.
    const std::string program = std::filesystem::path(QCoreApplication::applicationFilePath().toStdString()).filename();
    std::fprintf(stderr, "%s: no se encuentra el módulo de sonido «%s.so» en %s: el juego no tendrá sonido.\n",
                 program.c_str(), kSoundEffectsModule, folders.c_str());
    // Flushed so the warning shows at once.
    std::fflush(stderr);
}

QtSound::~QtSound() = default;

void QtSound::play(const std::filesystem::path& file)
{
    // The audio system starts with the first sound: the first screen has none.
    if (!started_ && !module_.empty()) {
        // started_ is set before the load is tried. A module that lacks the entry point, or whose
        // entry returns null, is tried only once, and every later call stays silent.
        started_ = true;
        // Destroying this QLibrary at the end of the block does not unload the module, so the code
        // behind effects_ stays loaded.
        QLibrary module(QString::fromStdString(module_.string()));
        if (auto entry = reinterpret_cast<SoundEffectsEntry>(module.resolve(kSoundEffectsEntry))) {
            // effects_ takes ownership of whatever the entry returns. A null result leaves it
            // empty, and the game stays silent.
            effects_.reset(entry());
        }
    }
    if (!effects_) return;  // no module or no audio output: the game is silent
    std::error_code ec;
    // A sound file that is missing is skipped without a message.
    if (!std::filesystem::is_regular_file(file, ec)) return;
    effects_->play(file);
}

namespace {
QSize physicalSize()
{
    // Qt gives geometry in device-independent pixels, and multiplying by the pixel ratio gives
    // device pixels. For example, 1280 x 720 at ratio 1.5 becomes 1920 x 1080. Without a screen,
    // 1024 x 768 is assumed.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return QSize(1024, 768);
    const double ratio = screen->devicePixelRatio();
    return QSize(static_cast<int>(std::lround(screen->geometry().width() * ratio)),
                 static_cast<int>(std::lround(screen->geometry().height() * ratio)));
}

int refreshRate()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // The rate is rounded to a whole number, so 59.94 Hz gives 60. Without a screen, 60 is
    // assumed.
    return screen ? static_cast<int>(std::lround(screen->refreshRate())) : 60;
}
}  // namespace

int QtDisplay::screenWidth() { return physicalSize().width(); }
int QtDisplay::screenHeight() { return physicalSize().height(); }

platform::DisplayMode QtDisplay::desktop()
{
    platform::DisplayMode m;
    const QSize s = physicalSize();
    // The device name and the 32-bit depth are fixed values. Only width, height and frequency come
    // from the screen.
    m.deviceName = "DISPLAY1";
    m.bitsPerPixel = 32;
    m.width = static_cast<std::uint32_t>(s.width());
    m.height = static_cast<std::uint32_t>(s.height());
    m.displayFrequency = static_cast<std::uint32_t>(refreshRate());
    // These flags mark which members of the mode are filled in; deviceName is set but not flagged.
    m.fields = platform::DisplayMode::kBitsPerPixel | platform::DisplayMode::kWidth |
               platform::DisplayMode::kHeight | platform::DisplayMode::kDisplayFrequency;
    return m;
}

bool QtDisplay::enumMode(int n, platform::DisplayMode& mode)
{
    const platform::DisplayMode own = desktop();
    // Mode 0 (or the current-mode request) is always the desktop's own mode.
    if (n == kCurrentMode || n == 0) {
        mode = own;
        return true;
    }
    // Mode 1 is 1024 x 768, and it is offered only when the desktop is not already that size, so
    // no size is listed twice. Any other n ends the enumeration with false.
    if (n == 1 && !(own.width == 1024 && own.height == 768)) {
        mode = own;
        mode.width = 1024;
        mode.height = 768;
        return true;
    }
    return false;
}

int QtDisplay::changeMode(const platform::DisplayMode& mode)
{
    // Only width and height are compared; depth and frequency are ignored. 1024 x 768 is checked
    // first, so on a 1024 x 768 desktop any request of that size goes full screen.
    if (mode.width == 1024 && mode.height == 768) {
        host_.setFullScreen(true);
        return kChangeSuccessful;
    }
    const platform::DisplayMode own = desktop();
    if (mode.width == own.width && mode.height == own.height) {
        host_.setFullScreen(false);
        return kChangeSuccessful;
    }
    // Any other size is refused, and the window is left as it was.
    return kChangeBadMode;
}

namespace {
std::optional<std::filesystem::path> answer(const QString& chosen)
{
    // An empty choice means no file was chosen.
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

QString startPath(const platform::FileDialogRequest& r)
{
    // The folder and the file name are joined, so the dialog opens in that folder with the name
    // already filled in.
    return QString::fromStdString((r.initialDir / r.fileName).string());
}
}  // namespace

namespace {
// The open and save dialogs' size and their columns' widths: name, size,
// kind and date.
constexpr int kFileDialogWidth = 860;
constexpr int kFileDialogHeight = 500;
// Column widths in pixels for columns 0 to 3: name, size, kind and date.
constexpr int kFileDialogColumns[] = {270, 80, 130, 140};
// Room in the sidebar beside its widest entry: the item's margins.
constexpr int kSidebarRoom = 12;

const QLocale& Spanish()
{
    // A fixed Spain-Spanish locale, built once, used for sizes, dates and the dialog whatever the
    // system locale.
    static const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    return spanish;
}

// The dialog's columns as the game speaks, whatever the user's locale:
// sizes, kinds of file and dates in Spanish.
class SpanishFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Only the display text of columns 1 to 3 is replaced. Names, other roles and a source
        // that is not a file-system model pass through unchanged.
        if (role != Qt::DisplayRole || !files || index.column() == 0) return QIdentityProxyModel::data(index, role);
        // The proxy's index is mapped to the source model before asking for the file's details.
        const QFileInfo info = files->fileInfo(mapToSource(index));
        switch (index.column()) {
        // Folders show no size. Files use SI units with one decimal, so 1500 bytes shows as "1,5
        // kB".
        case 1: return info.isDir() ? QString() : Spanish().formattedDataSize(info.size(), 1, QLocale::DataSizeSIFormat);
        case 2:
            if (info.isDir()) return QStringLiteral("Carpeta");
            // The suffix is matched in any letter case, so "KVQ" counts. Any other file keeps the
            // model's own description.
            if (info.suffix().compare("kvq", Qt::CaseInsensitive) == 0) return QStringLiteral("Partida guardada");
            return QIdentityProxyModel::data(index, role);
        case 3: return Spanish().toString(info.lastModified(), QLocale::ShortFormat);
        default: return QIdentityProxyModel::data(index, role);
        }
    }
};

// The game's own dialog, in Spanish, its columns wide enough for what they
// hold.
void Prepare(QFileDialog& dialog)
{
    useSpanishStandardTexts();
    // The proxy model, the label texts and the child views used below exist only in Qt's own
    // dialog, not in a native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLocale(Spanish());
    dialog.setProxyModel(new SpanishFileColumns(&dialog));
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(kFileDialogWidth, kFileDialogHeight);
    // If no tree view is found, the columns keep the toolkit's widths.
    if (auto* files = dialog.findChild<QTreeView*>()) {
        int column = 0;
        // The widths are applied to the header sections in order, one per column.
        for (const int width : kFileDialogColumns) files->header()->resizeSection(column++, width);
    }
    // short words that fit the labels' column
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Carpeta:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    // the saved games' folder and the user's own, named as the system names them
    dialog.setSidebarUrls({QUrl::fromLocalFile(QDir::homePath()), QUrl::fromLocalFile(dialog.directory().absolutePath())});
    // and never cut short: the sidebar as wide as its widest entry
    if (auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        // The widest entry is measured from each row's size hint. Its width, plus the frame on
        // both sides and kSidebarRoom, sets the minimum. For example, 150 + 2 × 1 + 12 = 164.
        int widest = 0;
        for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
            widest = std::max(widest, sidebar->sizeHintForIndex(sidebar->model()->index(row, 0)).width());
        }
        sidebar->setMinimumWidth(widest + 2 * sidebar->frameWidth() + kSidebarRoom);
    }
}
}  // namespace

std::optional<std::filesystem::path> QtFileDialog::open(const platform::FileDialogRequest& r)
{
    // Title, starting path and filter come from the request; the host's window is the dialog's
    // parent.
    QFileDialog dialog(host_.window(), QString::fromStdString(r.title), startPath(r), QString::fromStdString(r.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a single file that already exists can be accepted.
    dialog.setFileMode(QFileDialog::ExistingFile);
    Prepare(dialog);
    // A cancelled dialog, or an accepted one with no file selected, gives no path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return answer(dialog.selectedFiles().front());
}

std::optional<std::filesystem::path> QtFileDialog::save(const platform::FileDialogRequest& r)
{
    QFileDialog dialog(host_.window(), QString::fromStdString(r.title), startPath(r), QString::fromStdString(r.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // This suffix is added when the name typed has none. For example, "partida" with "kvq" becomes
    // "partida.kvq".
    dialog.setDefaultSuffix(QString::fromStdString(r.defaultExt));
    // The toolkit's question over a file already there speaks to the user
    // as «usted»: the game asks its own.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    Prepare(dialog);
    // A cancelled dialog gives no path. Since overwriting is not confirmed here, the caller gets
    // an existing file's path as well.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return answer(dialog.selectedFiles().front());
}

}  // namespace platform::qt
