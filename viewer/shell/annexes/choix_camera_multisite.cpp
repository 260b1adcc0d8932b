/*
 * Fills a combo box with one line per camera of the sites and, on OK, splits the chosen line back
 * into camera and site. The result goes into the shared Choix() record, where CameraChoisieValide
 * tells whether the names beside it count. The caller therefore reads Choix() once the dialog has
 * closed.
 */
#include "viewer/shell/annexes/choix_camera_multisite.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "platform/qt/texte_qt.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/annexes/fichiers_annexes.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/panes/habillage_lecteur.h"
#include "viewer/shell/annexes/pied_dialogue.h"
#include "viewer/shell/annexes/resultats_choix.h"

TDChoixCameraMultiSite::TDChoixCameraMultiSite(QWidget* parent) : QDialog(parent)
{
    setObjectName("DChoixCameraMultiSite");
    setWindowTitle(zr8::versQString("Choix d'une cam\xE9ra"));
    ListeCameras = new QComboBox(this);
    ListeCameras->setObjectName("ListeCameras");
    ListeCameras->setMaxVisibleItems(25);
    const EtatVisualisateur& etat = Visu();
    for (const std::string& ligne : LignesCamerasSites(etat.Dossiers.DossierDonnees, etat.Sites))
        ListeCameras->addItem(zr8::versQString(ligne));
    // An empty list selects nothing, and BoutonOKClick then ignores the click.
    ListeCameras->setCurrentIndex(ListeCameras->count() > 0 ? 0 : -1);
    BoutonOK = new TQJBouton(this);
    BoutonOK->SetCaption("OK");
    BoutonAnnuler = new TQJBouton(this);
    BoutonAnnuler->SetCaption("Annuler");
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(ListeCameras);
    BoutonOK->OnClick = [this](QObject*) { BoutonOKClick(); };
    BoutonAnnuler->OnClick = [this](QObject*) { BoutonAnnulerClick(); };
    FinitDialogueChoix(*this, *colonne, BoutonOK, BoutonAnnuler, {360, 100});
}

void TDChoixCameraMultiSite::BoutonOKClick()
{
    if (ListeCameras->currentIndex() < 0)
        return;
    // A line that cannot be split leaves the dialog open and the earlier result as it was.
    const auto choix = DecoupeLigneCamera(zr8::depuisQString(ListeCameras->currentText()));
    if (!choix)
        return;
    ResultatsChoix& r = Choix();
    r.CameraChoisie = choix->Camera;
    r.SiteChoisi = choix->Site;
    r.CameraChoisieValide = true;
    accept();
}

void TDChoixCameraMultiSite::BoutonAnnulerClick()
{
    Choix().CameraChoisieValide = false;
    reject();
}

void TDChoixCameraMultiSite::keyPressEvent(QKeyEvent* evenement)
{
    // Both Enter keys confirm through the same checks as the OK button; other keys keep QDialog's
    // handling.
    if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter)
        BoutonOKClick();
    else
        QDialog::keyPressEvent(evenement);
}
