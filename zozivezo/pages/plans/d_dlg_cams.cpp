/*
 * Lets the user choose a camera and the picture of its icon on a plan. The constructor lists the
 * cameras, then shows the values found in Etat().ChoixCameraPlan. Ok writes the choice back there,
 * and a cancel sets Camera to 0, which the page takes as nothing chosen.
 */
#include "zozivezo/pages/plans/d_dlg_cams.h"

#include <QGridLayout>

#include "zozivezo/pages/plans/lignes_objets.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"

TFormDlgCams::TFormDlgCams(QWidget* proprietaire) : DlgIconePlan(proprietaire, {674, 333}, 19)
{
    setObjectName("TFormDlgCams");
    LabelCameras = new QLabel(QString::fromUtf8("Caméra"), this);
    LstCameras = new QComboBox(this);
    LstCameras->setObjectName("LstCameras");
    Champs->addWidget(LabelCameras, 0, 0);
    Champs->addWidget(LstCameras, 0, 1, 1, 2);
    Champs->setRowStretch(1, 1);
    AjouteChampImage(2);
    const auto& t = Tables();
    for (int32_t i = 0; i < t.NbCameras && i < CapaciteCameras; ++i)
        plans::AjouteLigne(LstCameras, t.ParametresCameras[std::size_t(i)].Libelle(),
                           t.ParametresCameras[std::size_t(i)].Id(), 0);
    FormCreate();
    AfficheCamera();
}

void TFormDlgCams::AfficheCamera()
{
    const ChoixIconeCamera& choix = Etat().ChoixCameraPlan;
    if (choix.Camera < 1) {
        // Adding lines selected the first camera by itself; -1 leaves the choice to the user.
        LstCameras->setCurrentIndex(-1);
        return;
    }
    MontreImage(choix.Image.substr(0, 19));
    plans::ChoisitId(LstCameras, choix.Camera);
}

std::string TFormDlgCams::Manquants() const
{
    // The text is in Windows-1252, where E9 is the accented e, unlike the UTF-8 literal of the
    // label.
    return LstCameras->currentIndex() < 0 ? "La cam\xE9ra\r\n" : "";
}

void TFormDlgCams::EcritResultats()
{
    Etat().ChoixCameraPlan.Camera = plans::ChampLigne(LstCameras, 2);
    Etat().ChoixCameraPlan.Image = NomImage();
}

void TFormDlgCams::Annule() { Etat().ChoixCameraPlan.Camera = 0; }
