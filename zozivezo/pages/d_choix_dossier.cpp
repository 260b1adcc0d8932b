/*
 * Lets the user pick a folder and turns it into the recorder's text. ChoisitDossierEnregistreur
 * maps the current text to a local folder, runs TDChoixDossier there through ExecuteModal and maps
 * Choix back. The dialog uses Qt's own widgets, which montreTextesEntiers adjusts and
 * DatesDuProgramme supplies with dates. TexteDossierSurDisque makes the same round trip without a
 * dialog.
 */
#include "zozivezo/pages/d_choix_dossier.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>
#include <exception>

#include "platform/recorder_path.h"
#include "zozivezo/pages/frame/execution_modale.h"

namespace fs = std::filesystem;

namespace {

QString texteChemin(const fs::path& chemin) { return QString::fromStdString(chemin.string()); }

// The folder list's dates in the program's language: Qt's file model writes them in the
// system's locale.
class DatesDuProgramme final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int ColonneDate = 3;
        const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Only the displayed text of the date column is replaced; other roles and columns go
        // through unchanged, as does everything when the source is not a file model.
        if (role != Qt::DisplayRole || index.column() != ColonneDate || !fichiers)
            return QIdentityProxyModel::data(index, role);
        return QLocale().toString(fichiers->lastModified(mapToSource(index)), QLocale::ShortFormat);
    }
};

// The folder list's columns as wide as their texts (dates included), the places at the left as
// wide as their names.
void montreTextesEntiers(QFileDialog& dialogue)
{
    // The parts are looked up by the object names Qt gives them; if one is not found, its
    // adjustment is skipped and the dialog still works.
    if (auto* liste = dialogue.findChild<QTreeView*>("treeView")) {
        for (int colonne = 1; colonne < liste->header()->count(); ++colonne)
            liste->header()->setSectionResizeMode(colonne, QHeaderView::ResizeToContents);
        // The model reads sizes and dates in the background: the columns follow each arrival.
        if (auto* modele = dialogue.findChild<QFileSystemModel*>()) {
            const auto ajuste = [liste] {
                for (int colonne = 1; colonne < liste->header()->count(); ++colonne)
                    liste->resizeColumnToContents(colonne);
            };
            // `liste` is the context object, so both connections end with the view that the lambda
            // uses.
            QObject::connect(modele, &QFileSystemModel::directoryLoaded, liste, ajuste);
            QObject::connect(modele, &QAbstractItemModel::dataChanged, liste, ajuste);
        }
    }
    auto* lieux = dialogue.findChild<QListView*>("sidebar");
    auto* partage = dialogue.findChild<QSplitter*>("splitter");
    if (lieux && partage && partage->count() == 2) {
        // With a name width of 150 and a frame of 1, the places get 160 pixels: a 600-pixel dialog
        // leaves 440 for the folders, and a 250-pixel one still asks for 160.
        const int largeur = lieux->sizeHintForColumn(0) + 2 * lieux->frameWidth() + 8;
        partage->setSizes({largeur, std::max(dialogue.width() - largeur, largeur)});
    }
}

} // namespace

TDChoixDossier::TDChoixDossier(QWidget* proprietaire, const fs::path& depart)
    : QFileDialog(proprietaire, QString(), texteChemin(depart))
{
    setObjectName("DChoixDossier");
    // Qt's own dialog: the same on every desktop, with its "new folder" button.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::ShowDirsOnly, true);
    setFileMode(QFileDialog::Directory);
    setAcceptMode(QFileDialog::AcceptOpen);
    setProxyModel(new DatesDuProgramme(this));
    // Comes after the proxy is set, since the header counts the columns of the model its view is
    // showing.
    montreTextesEntiers(*this);
}

// Choix is stored before the base class decides whether to close, so it counts only once the
// dialog has ended as Accepted. An empty selection leaves Choix as it was.
void TDChoixDossier::accept()
{
    const QStringList choisis = selectedFiles();
    if (!choisis.isEmpty())
        Choix = fs::path(choisis.front().toStdString());
    QFileDialog::accept();
}

ChoixDossier ChoisitDossierEnregistreur(QWidget* proprietaire, const std::string& texteActuel)
{
    ChoixDossier choix;
    try {
        const fs::path racine = zr8::recorderDrivesRoot();
        fs::path depart = racine;
        std::error_code ec;
        // The error_code form of is_directory returns false instead of throwing, so a missing or
        // unreadable folder just opens the dialog on the root.
        if (const auto local = zr8::localPathOfRecorderPath(texteActuel, racine); local && fs::is_directory(*local, ec))
            depart = *local;
        TDChoixDossier dialogue(proprietaire, depart);
        // `choix` still holds its default here, so closing the dialog or accepting an empty path
        // reports Annule.
        if (ExecuteModal(ClasseFiche::TDChoixDossier, dialogue) != QDialog::Accepted || dialogue.Choix.empty())
            return choix;
        const auto texte = zr8::recorderPathOfLocalPath(dialogue.Choix, racine);
        choix.Resultat = texte ? ResultatChoixDossier::Choisi : ResultatChoixDossier::Refuse;
        if (texte)
            choix.Texte = *texte;
    } catch (const std::exception&) {
        // The whole result is replaced, so a failure midway cannot leave Choisi or a partial text
        // behind.
        choix = {ResultatChoixDossier::Refuse, {}};
    }
    return choix;
}

std::string TexteDossierSurDisque(const std::string& texte)
{
    const auto local = zr8::localPathOfRecorderPath(texte);
    std::error_code ec;
    if (!local || !fs::is_directory(*local, ec))
        return texte;
    // Mapping the local path back gives the names as found on disk; if that yields nothing, the
    // caller keeps its own text.
    const auto surDisque = zr8::recorderPathOfLocalPath(*local);
    return surDisque ? *surDisque : texte;
}
