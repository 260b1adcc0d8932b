// The folder picker as a French user sees it: Qt's own captions and the folder list's dates in
// French whatever the system's locale, once the program's language is applied.
#include <QDateTime>
#include <QAbstractProxyModel>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTreeView>
#include <chrono>
#include <gtest/gtest.h>

#include "controls/shell/langue_qt.h"
#include "tests/support/gui_app.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/pages/d_choix_dossier.h"

namespace fs = std::filesystem;
using zr8::test::TempFolder;

namespace {

// The text the folder list shows for `chemin` in `colonne`.
QString texteAffiche(TDChoixDossier& dialogue, const fs::path& chemin, int colonne)
{
    auto* liste = dialogue.findChild<QTreeView*>("treeView");
    auto* modele = dialogue.findChild<QFileSystemModel*>();
    auto* vue = liste ? dynamic_cast<QAbstractProxyModel*>(liste->model()) : nullptr;
    if (!modele)
        return {};
    const QModelIndex index = modele->index(QString::fromStdString(chemin.string()), colonne);
    return (vue ? vue->mapFromSource(index) : index).data().toString();
}

} // namespace

TEST(ChoixDossier, QtCaptionsAndDatesFollowTheProgramsFrenchLanguage)
{
    zr8::test::guiApp();
    ASSERT_TRUE(zr8::AppliqueLangueQt(QLocale(QLocale::French, QLocale::France)));
    TempFolder racine;
    const fs::path archives = racine / "archives";
    fs::create_directory(archives);
    const auto secondes = QDateTime(QDate(2024, 3, 5), QTime(14, 30)).toSecsSinceEpoch();
    fs::last_write_time(archives, std::chrono::file_clock::from_sys(
                                      std::chrono::sys_seconds(std::chrono::seconds(secondes))));
    TDChoixDossier dialogue(nullptr, racine.path());
    auto* modele = dialogue.findChild<QFileSystemModel*>();
    ASSERT_NE(modele, nullptr);
    QSignalSpy lu(modele, &QFileSystemModel::directoryLoaded);
    dialogue.show();
    ASSERT_TRUE(lu.count() > 0 || lu.wait(5000));

    EXPECT_EQ(dialogue.labelText(QFileDialog::LookIn), "Voir dans :");
    EXPECT_EQ(dialogue.labelText(QFileDialog::Reject), "Annuler");
    EXPECT_EQ(modele->headerData(0, Qt::Horizontal).toString(), "Nom");
    EXPECT_EQ(texteAffiche(dialogue, archives, 3), "05/03/2024 14:30");
}
