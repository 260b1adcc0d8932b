/*
 * Runs the plate import dialog: the user picks a file, selects cameras and chooses between
 * completing and replacing the table. The OK button makes its checks in order, asks for
 * confirmation, opens the file and only then lets ImportePlaques touch the plate table. Each
 * camera row shows a name but carries a hidden text line, from which the ids are read back at the
 * end. The caller sorts the plates and rebuilds the tree once the dialog is closed.
 */
#include "zozivezo/pages/import_plaques/d_import_plaques.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <fstream>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/import_plaques/import_plaques.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"

using namespace zr8;

namespace {

const char TitreImport[] = "Importation de Plaques";

// Texts are written here in UTF-8, while the message box is given CP1252, so accented messages
// have to pass through this helper.
int boite(const std::string& texteUtf8, const std::string& titreUtf8, int style = BoiteOk)
{
    return Boite(utf8ToCp1252(texteUtf8), utf8ToCp1252(titreUtf8), style);
}

TQJBouton* bouton(QWidget* parent, const char* nom, const char* legende)
{
    auto* b = new TQJBouton(parent);
    b->setObjectName(nom);
    b->SetCaption(QString::fromUtf8(legende));
    return b;
}

std::string question(bool completer, std::size_t n)
{
    return std::string(completer ? "Vous souhaitez compléter" : "Vous souhaitez remplacer") +
           " la base de plaques en attribuant " + std::to_string(n) + " caméras ?";
}

} // namespace

TDImportPlaques::TDImportPlaques(QWidget* proprietaire) : QDialog(proprietaire)
{
    setObjectName("DImportPlaques");
    setWindowTitle(QString::fromUtf8("Importation d'un fichier de plaques"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setStyleSheet("QDialog { background: white; }");
    // The picker is a replaceable function, so BtnSelRepClick can run with another one that opens
    // no window.
    ChoixFichier = [](QWidget* parent, const QString& dossier, const QString& filtre) {
        return QFileDialog::getOpenFileName(parent, QString(), dossier, filtre);
    };
    construitControles();
    resize(482, 468);
    FormCreate();
}

void TDImportPlaques::construitControles()
{
    LabelCheminImage = new QLabel("Fichier", this);
    EditFichier = new QLineEdit(this);
    EditFichier->setObjectName("EditFichier");
    EditFichier->setReadOnly(true);
    // The path is read-only and takes no focus: it changes only through the picker, and an empty
    // text means that no file has been chosen.
    EditFichier->setFocusPolicy(Qt::NoFocus);
    BtnSelRep = bouton(this, "BtnSelRep", "...");
    BtnSelRep->setFixedSize(25, 25);
    BtnSelRep->OnClick = [this](QObject*) { BtnSelRepClick(); };
    Label1 = new QLabel(QString::fromUtf8("Liste des caméras concernées"), this);
    ListBoxCams = new QListWidget(this);
    ListBoxCams->setObjectName("ListBoxCams");
    // Each click toggles one row, so several cameras can be chosen without a modifier key.
    ListBoxCams->setSelectionMode(QAbstractItemView::MultiSelection);
    FlagCompleter = new QRadioButton(QString::fromUtf8("Compléter le fichier"), this);
    FlagCompleter->setObjectName("FlagCompleter");
    // Both radio buttons have the dialog as parent, so Qt makes them exclusive. Completing is
    // preselected, and emptying the table takes a deliberate choice.
    FlagCompleter->setChecked(true);
    FlagRemplacer = new QRadioButton("Remplacer le fichier", this);
    FlagRemplacer->setObjectName("FlagRemplacer");
    PanelBoutons = new QWidget(this);
    ButtonOk = bouton(PanelBoutons, "ButtonOk", "Ok");
    ButtonCancel = bouton(PanelBoutons, "ButtonCancel", "Annuler");
    for (TQJBouton* b : {ButtonOk, ButtonCancel})
        b->setFixedSize(80, 25);
    ButtonOk->OnClick = [this](QObject*) { ButtonOkClick(); };
    ButtonCancel->OnClick = [this](QObject*) { ButtonCancelClick(); };
    auto* boutons = new QHBoxLayout(PanelBoutons);
    boutons->addStretch();
    boutons->addWidget(ButtonOk);
    boutons->addWidget(ButtonCancel);
    auto* grille = new QGridLayout(this);
    grille->addWidget(LabelCheminImage, 0, 0);
    grille->addWidget(EditFichier, 0, 1);
    grille->addWidget(BtnSelRep, 0, 2);
    grille->addWidget(Label1, 1, 0, 1, 3);
    grille->addWidget(ListBoxCams, 2, 0, 1, 3);
    grille->addWidget(FlagCompleter, 3, 0, 1, 3);
    grille->addWidget(FlagRemplacer, 4, 0, 1, 3);
    grille->addWidget(PanelBoutons, 5, 0, 1, 3);
    grille->setRowStretch(2, 1);
}

// Rebuilds the camera list from the table. Rows are cleared first, so a second call does not
// duplicate them.
void TDImportPlaques::FormCreate()
{
    ListBoxCams->clear();
    const TablesParametres& t = Tables();
    // The stored count is clamped to the array's size, so a negative or too large value cannot
    // lead the loop outside it.
    for (int32_t i = 0; i < std::clamp(t.NbCameras, 0, int32_t(t.ParametresCameras.size())); ++i) {
        const ParametresCamera& c = t.ParametresCameras[std::size_t(i)];
        // Slots whose id is zero or negative get no row.
        if (c.Id() > 0) {
            // The list shows the name; the line with its ids stays behind it.
            auto* ligne = new QListWidgetItem(versQString(c.Libelle()), ListBoxCams);
            ligne->setData(Qt::UserRole, versQString(LigneCameraImport(c.Libelle(), c.Id())));
        }
    }
}

// Cancelling the picker returns an empty path, and the file chosen earlier then stays.
void TDImportPlaques::BtnSelRepClick()
{
    const QString dossier = QString::fromStdString(Etat().Dossiers.RepProgramme.string());
    const QString chemin = ChoixFichier(this, dossier, "Fichiers textes (*.txt);;Fichiers ini (*.ini)");
    if (!chemin.isEmpty())
        EditFichier->setText(chemin);
}

// Collects the hidden lines of the selected rows in list order, not in the order of the clicks.
// CamerasImport keeps the first 10 ids, so with 12 rows selected the last two are left out.
std::vector<int32_t> TDImportPlaques::camerasChoisies() const
{
    std::vector<std::string> lignes;
    for (int i = 0; i < ListBoxCams->count(); ++i)
        if (ListBoxCams->item(i)->isSelected())
            lignes.push_back(depuisQString(ListBoxCams->item(i)->data(Qt::UserRole).toString()));
    return CamerasImport(lignes);
}

// Each refusal returns with the dialog still open and the plate table unchanged, so the user can
// correct the choice and press OK again.
void TDImportPlaques::ButtonOkClick()
{
    if (Etat().ModeLimite != 0) {
        boite("Opération interdite", "Administration à distance");
        return;
    }
    if (EditFichier->text().isEmpty()) {
        boite("Veuillez renseigner le fichier à importer", TitreImport);
        return;
    }
    // Read before the question so that the number it announces is the capped one, not the number
    // of selected rows.
    const std::vector<int32_t> cameras = camerasChoisies();
    if (boite(question(FlagCompleter->isChecked(), cameras.size()), TitreImport, BoiteOkAnnuler) != ReponseOk)
        return;
    // Opened before the import starts: replacing empties the table at once, so an unreadable file
    // has to be detected first. Binary mode leaves the line ends to LitLigneImport.
    std::ifstream fichier(EditFichier->text().toStdString(), std::ios::binary);
    if (!fichier) {
        boite("Le fichier à importer est inaccessible", TitreImport);
        return;
    }
    const ResultatImport r = ImportePlaques(fichier, FlagRemplacer->isChecked(), cameras);
    // Set after the import even when the table filled up, since the plates added before that point
    // remain.
    Tables().ConfigModifiee = 1;
    boite(r.tablePleine ? "La table des plaques est pleine : l'importation s'est arrêtée avant la fin du fichier"
                        : "Le fichier a été importé",
          TitreImport);
    accept();
}

// The inner block destroys the dialog before the plates are sorted. The sort and the rebuild
// follow a cancelled dialog as well, as the result of exec is not looked at. An empty function
// skips the rebuild.
void ImporteFichierPlaques(QWidget* fenetre, const std::function<void()>& remplitArbre)
{
    {
        TDImportPlaques dialogue(fenetre);
        dialogue.exec();
    }
    TriePlaques();
    if (remplitArbre)
        remplitArbre();
}

QAction* AjouteMenuImportPlaques(QMenu* fichier, QAction* avant, QWidget* fenetre, std::function<void()> remplitArbre)
{
    auto* item = new QAction("Importer un fichier", fichier);
    item->setObjectName("MenuImportPlaques");
    // With the window as context, the connection ends when the window is destroyed, so the
    // captured pointer is not used afterwards. The item itself belongs to the menu.
    QObject::connect(item, &QAction::triggered, fenetre,
                     [fenetre, remplitArbre = std::move(remplitArbre)] { ImporteFichierPlaques(fenetre, remplitArbre); });
    fichier->insertAction(avant, item);
    return item;
}
