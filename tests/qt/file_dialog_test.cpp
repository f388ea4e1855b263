// The open and save dialogs speak Spanish whatever the user's locale: a
// saved game's row reads its size, kind and date in Spanish, and every
// column is wide enough for what it holds.

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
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

// A file already there is chosen without the toolkit's own question, which
// speaks to the user as «usted»: the game asks its own (save_load_test).
TEST_F(QtHostTest, TheSaveDialogTakesAFileAlreadyThereWithoutAQuestionOfItsOwn)
{
    testing_support::TempDir data;
    std::ofstream(data.path() / "Nico.kvq") << "KWP\r\n";
    platform::qt::QtFileDialog dialogs(host);
    platform::FileDialogRequest request;
    request.title = "Guardar partida";
    request.initialDir = data.path();
    request.fileName = "Nico.kvq";
    request.filter = "Partidas (*.kvq)";
    request.defaultExt = "kvq";

    QStringList asked;  // what a box over the dialog said
    bool accepted = false;
    // A box over the dialog is read and closed (its own timer: the press
    // below waits inside the box's loop)
    auto* watch = new QTimer;
    QObject::connect(watch, &QTimer::timeout, watch, [&asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked << box->text();
            box->reject();
        }
    });
    // «Guardar» pressed on the proposed name; a dialog still open after it
    // is closed.
    auto* press = new QTimer;
    QObject::connect(press, &QTimer::timeout, press, [&accepted] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        if (accepted) return dialog->reject();
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!buttons) return;
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) != QDialogButtonBox::AcceptRole) continue;
            accepted = true;
            button->click();
            return;
        }
    });
    watch->start(20);
    press->start(20);
    const auto chosen = dialogs.save(request);
    for (QTimer* timer : {watch, press}) {
        timer->stop();
        timer->deleteLater();
    }

    EXPECT_TRUE(accepted);
    EXPECT_TRUE(asked.isEmpty()) << asked.join(" | ").toStdString();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(std::filesystem::weakly_canonical(*chosen), std::filesystem::weakly_canonical(data.path() / "Nico.kvq"));
}

}  // namespace
}  // namespace qt_tests
