// The open and save dialogs speak Spanish whatever the user's locale: a
// saved game's row reads its size, kind and date in Spanish, and every
// column is wide enough for what it holds.

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QSettings>
#include <QTimer>
#include <QTreeView>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/qt/qt_services.h"
#include "qt/qt_fixture.h"
#include "shots.h"

namespace qt_tests {
namespace {

struct Seen {
    QStringList headers;
    QStringList row;   // the saved game's row, column by column
    QStringList cut;   // texts wider than their column
    QStringList sidebar;  // the folders offered beside the list
    bool shown = false;
};

// The dialog that `ask` opens, read once the saved game's row is listed,
// then closed.
Seen Look(const std::function<void()>& ask, const QString& file, const std::string& shot)
{
    Seen seen;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [&seen, poll, file, shot] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* list = dialog ? dialog->findChild<QTreeView*>() : nullptr;
        if (!list) return;
        const QAbstractItemModel* model = list->model();
        QModelIndex name;
        for (int r = 0; r < model->rowCount(list->rootIndex()); ++r) {
            const QModelIndex at = model->index(r, 0, list->rootIndex());
            if (at.data().toString() == file) name = at;
        }
        if (!name.isValid()) return;
        poll->stop();
        seen.shown = true;
        const QFontMetrics metrics(list->font());
        for (int c = 0; c < model->columnCount(list->rootIndex()); ++c) {
            seen.headers << model->headerData(c, Qt::Horizontal).toString();
            const QString text = name.siblingAtColumn(c).data().toString();
            seen.row << text;
            // room for the text beside the name's icon and the cell's margins
            const int room = list->header()->sectionSize(c) - (c == 0 ? 36 : 12);
            if (metrics.horizontalAdvance(text) > room) seen.cut << text;
        }
        // the sidebar's folders, each named whole
        if (const auto* sidebar = dialog->findChild<QListView*>(QStringLiteral("sidebar"))) {
            for (int r = 0; r < sidebar->model()->rowCount(); ++r) {
                const QModelIndex entry = sidebar->model()->index(r, 0);
                seen.sidebar << entry.data().toString();
                if (sidebar->sizeHintForIndex(entry).width() > sidebar->viewport()->width()) {
                    seen.cut << entry.data().toString();
                }
            }
        }
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->isVisible() && label->width() < label->sizeHint().width()) seen.cut << label->text();
        }
        SaveShot(dialog->grab().toImage(), shot);
        dialog->reject();
        poll->deleteLater();
    });
    poll->start(20);
    ask();
    return seen;
}

TEST_F(QtHostTest, LoadAndSaveDialogsSpeakSpanishWhateverTheLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The dialogs' settings in a folder of the test's own, where a user
    // once dragged the sidebar narrow.
    testing_support::TempDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings.path().string()));
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).setValue(QStringLiteral("FileDialog/sidebarWidth"), 40);
    // the saved games' folder under its own name, as the game's data folder
    testing_support::TempDir data;
    const std::filesystem::path folder = data.path() / "Quindaro";
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "Nico.kvq") << std::string(11800, 'x');
    platform::qt::QtFileDialog dialogs(host);
    platform::FileDialogRequest request;
    request.title = "Cargar partida";
    request.initialDir = folder;
    request.filter = "Partidas (*.kvq)";
    request.defaultExt = "kvq";

    const struct {
        const char* what;
        std::function<void()> ask;
    } rows[] = {
        {"open", [&] { EXPECT_FALSE(dialogs.open(request)); }},
        {"save", [&] { EXPECT_FALSE(dialogs.save(request)); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const Seen seen = Look(r.ask, "Nico.kvq", std::string("dialog-") + r.what + ".png");
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.headers, QStringList({"Nombre", "Tamaño", "Tipo", "Última modificación"}));
        ASSERT_EQ(seen.row.size(), 4);
        EXPECT_EQ(seen.row[1], "11,8 kB");
        EXPECT_EQ(seen.row[2], "Partida guardada");
        // the day before the month, as Spain writes dates
        const QDate written = QFileInfo(QString::fromStdString((folder / "Nico.kvq").string())).lastModified().date();
        EXPECT_TRUE(seen.row[3].startsWith(QString("%1/%2/").arg(written.day()).arg(written.month())))
            << seen.row[3].toStdString();
        EXPECT_TRUE(seen.sidebar.contains("Quindaro")) << seen.sidebar.join(" | ").toStdString();
        EXPECT_TRUE(seen.cut.isEmpty()) << seen.cut.join(" | ").toStdString();
    }
    QLocale::setDefault(before);
}

}  // namespace
}  // namespace qt_tests
