// The open and save dialogs speak Spanish whatever the user's locale: a
// saved game's row reads its size, kind and date in Spanish, and every
// column is wide enough for what it holds.

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QTreeView>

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
    testing_support::TempDir folder;
    std::ofstream(folder.path() / "Nico.kvq") << std::string(11800, 'x');
    platform::qt::QtFileDialog dialogs(host);
    platform::FileDialogRequest request;
    request.title = "Cargar partida";
    request.initialDir = folder.path();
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
        const QDate written = QFileInfo(QString::fromStdString((folder.path() / "Nico.kvq").string())).lastModified().date();
        EXPECT_TRUE(seen.row[3].startsWith(QString("%1/%2/").arg(written.day()).arg(written.month())))
            << seen.row[3].toStdString();
        EXPECT_TRUE(seen.cut.isEmpty()) << seen.cut.join(" | ").toStdString();
    }
    QLocale::setDefault(before);
}

}  // namespace
}  // namespace qt_tests
