/*
 * Shows the camera records as sorted text lines and lets the user pick one, by OK or by a double
 * click. The list is filled once, in the constructor, from the camera file. The choice goes back
 * through CameraChoisie, which means something only while CameraChoisieValide is true; the caller
 * reads both after exec returns.
 */
#include "plates/rp_lst_cameras.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include "controls/fenetres_ecran.h"
#include "controls/qjv_bouton.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "plates/apparence_plaques.h"
#include "plates/cameras_plaque.h"
#include "plates/liste_plaques.h"

TRP_LstCameras::TRP_LstCameras(QWidget* parent, const std::filesystem::path& repDonnees) : QDialog(parent)
{
    setWindowTitle(zr8::versQString(zr8::ansi("Liste des caméras")));
    // Under a window manager the bar shows the title with the program's name after it: the
    // window is at least that wide.
    setMinimumWidth(zr8::LargeurPourTitre(*this));
    // Qt holds this size to the minimum width set above, so the 250 gives way to a longer title.
    resize(250, 535);
    FondFormulairePlaques(this);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    Liste = new QListWidget(this);
    PrepareListePlaques(Liste);
    colonne->addWidget(Liste);
    QWidget* barre = BarreBoutonsPlaques(this, 44);
    auto* rangee = new QHBoxLayout(barre);
    BoutonOK = BoutonPlaques(barre, "OK");
    BoutonAnnuler = BoutonPlaques(barre, "Annuler");
    rangee->addWidget(BoutonOK);
    rangee->addStretch();
    rangee->addWidget(BoutonAnnuler);
    colonne->addWidget(barre);
    BoutonOK->OnClick = [this](QObject*) { PrendCameraSelectionnee(); };
    BoutonAnnuler->OnClick = [this](QObject*) { BoutonAnnulerClick(); };
    connect(Liste, &QListWidget::itemDoubleClicked, this, [this] { PrendCameraSelectionnee(); });
    FormCreate(repDonnees);
}

// Every record of the file, whatever its id, in the order of a sorted list box.
void TRP_LstCameras::FormCreate(const std::filesystem::path& repDonnees)
{
    // The lines are sorted as text before they enter the list box, so no index links a row to its
    // record: the id is taken from the line itself.
    std::vector<std::string> lignes;
    for (const ParametresCamera& camera : LitCamerasPlaque(repDonnees))
        lignes.push_back(LigneCamera(camera));
    TrieLignesSansCasse(lignes);
    for (const std::string& ligne : lignes)
        Liste->addItem(zr8::versQString(ligne));
}

void TRP_LstCameras::PrendCameraSelectionnee()
{
    // A current item may be unselected; it is then no choice, and the picker stays open after the
    // box.
    const QListWidgetItem* item = Liste->currentItem();
    if (!item || !item->isSelected()) {
        BoitePlaques(zr8::ansi("Veuillez sélectionner une caméra"));
        return;
    }
    CameraChoisie = IdLigneCamera(zr8::depuisQString(item->text()));
    CameraChoisieValide = true;
    accept();
}

// Clears the flag alone: CameraChoisie then has no meaning, whatever its value.
void TRP_LstCameras::BoutonAnnulerClick()
{
    CameraChoisieValide = false;
    reject();
}
