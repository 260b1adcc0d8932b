// What fills the camera page from outside: the turret dialog, the discovery pick and the audio
// message picker.
#include "platform/numbers.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/d_param_tourelle.h"
#include "zozivezo/pages/form_liste_fic.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/frame/saisies_admises.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/camera/choix_camera.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/d_recherche_cameras.h"

namespace {

// The picker's place beside the settings window.
constexpr int DecalageGaucheMessages = 600;
constexpr int DecalageHautMessages = 140;

} // namespace

// The dialog edits ParametresTourelle, a working copy: the record keeps its old turret values
// until ecritEnregistrement copies these in at the save.
void TFormCamera::BtnTourelleClick()
{
    const ParametresCamera* camera = cameraCourante();
    if (!camera)
        return;
    // Each click starts again from the stored values.
    ParametresTourelle = {camera->AdresseTourelle(), camera->PortTourelle(), camera->LoginTourelle(),
                          camera->MotDePasseTourelle(), 0};
    {
        TDParamTourelle dialogue(this, ParametresTourelle);
        ExecuteModal(ClasseFiche::TDParamTourelle, dialogue);
    }
    // The flag only asks for a check. Whether the page counts as modified is settled by
    // tourelleModifiee, which compares the four values with the record, so values typed back
    // unchanged add no change.
    if (ParametresTourelle.Modifie == 1)
        VerifieModifications();
}

// The pick comes back through a file rather than through the dialog object: the static flag tells
// whether a camera was chosen, then the file's fields go to appliqueChoixCamera. A missing or
// unreadable choice leaves the page as it was.
void TFormCamera::BoutonRechercheCamerasClick()
{
    TDRechercheCameras::RechercheComplete = 0;
    {
        TDRechercheCameras dialogue(this);
        ExecuteModal(ClasseFiche::TDRechercheCameras, dialogue);
    }
    // The dialog is already destroyed here; the flag can still be read because it is a static
    // member.
    if (!TDRechercheCameras::CameraChoisie)
        return;
    const auto fichier = FichierChoixCamera();
    if (!fichier)
        return;
    if (const auto champs = LitEtSupprimeChoixCamera(*fichier))
        appliqueChoixCamera(*champs);
}

// The fields one after the other; the list ends where the file's fields ended.
void TFormCamera::appliqueChoixCamera(const std::vector<std::string>& champs)
{
    // With three fields, the address, port and user are set, while the password, model and
    // compression keep what the page showed.
    const std::size_t n = champs.size();
    if (n > 0)
        EditAdresseIp->setText(zr8::versQString(champs[0]));
    if (n > 1)
        SpinHttpPort->setValeur(zr8::atol32(champs[1]));
    if (n > 2)
        EditUser->setText(zr8::versQString(champs[2]));
    if (n > 3)
        EditMdp->setText(zr8::versQString(champs[3]));
    // The model must go before the compression: AppliqueModeleCamera refills cbCompression and
    // selects the model's default, which would overwrite a compression set earlier.
    if (n > 4) {
        LstModeles->setCurrentIndex(IndexModeleListe(zr8::atol32(champs[4])));
        AppliqueModeleCamera();
    }
    if (n > 5)
        cbCompression->setCurrentIndex(IndexCompressionListe(zr8::atol32(champs[5])));
    VerifieModifications();
}

void TFormCamera::BtnSelAlarmeClick()
{
    TFormListeFic selecteur(this);
    // Offsets count from the window's frame, title bar included: a frame at (100, 50) puts the
    // picker at (700, 190).
    const QPoint fenetre = window()->frameGeometry().topLeft();
    selecteur.PositionGauche = fenetre.x() + DecalageGaucheMessages;
    selecteur.PositionHaut = fenetre.y() + DecalageHautMessages;
    selecteur.MontreBoutonAjout(true);
    selecteur.Repertoire = Etat().Dossiers.RepMessages;
    selecteur.Masques = "*.wav";
    selecteur.RemplitListe();
    ExecuteModal(ClasseFiche::TFormListeFic, selecteur);
    // The choice is limited by the record's audio message field; an empty result keeps the message
    // already on the page.
    const std::string choix = selecteur.ChoixAdmis(zr8::CaracteresDe(ParametresCamera::ChampMessageAudio));
    if (!choix.empty())
        EditMsgAudio->setText(zr8::versQString(choix));
}
