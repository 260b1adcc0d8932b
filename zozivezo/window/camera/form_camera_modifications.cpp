// The camera page's change tracking: what differs from the record beyond the bound fields, the
// warnings, and which changes reconnect the preview or rebuild the tree after the save.
#include "platform/casefold.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/camera_apercu.h"

// The flags are refreshed on each check, so the warning images follow the fields as they are
// edited.
void TFormCamera::VerifieModifications()
{
    CadreFiche::VerifieModifications();
    marqueDrapeaux();
}

bool TFormCamera::tourelleModifiee(const ParametresCamera& camera) const
{
    return ParametresTourelle.Adresse != camera.AdresseTourelle() || ParametresTourelle.Port != camera.PortTourelle() ||
           ParametresTourelle.Login != camera.LoginTourelle() ||
           ParametresTourelle.MotDePasse != camera.MotDePasseTourelle();
}

bool TFormCamera::compressionModifiee(const ParametresCamera& camera) const
{
    // The box yields exactly 0 or 1, so a stored value of 2 would count as a change.
    return CompressionChoisie() != camera.Compression() ||
           uint8_t(cbEncodageVolee->isChecked() ? 1 : 0) != camera.EncodageVolee();
}

bool TFormCamera::presetsModifies(const ParametresCamera& camera) const
{
    for (std::size_t i = 0; i < ParametresCamera::NbPresets; ++i) {
        const QTableWidgetItem* nom = GridNomsPresets->item(int(i), 1);
        // A missing cell compares as an empty name here, whereas ecritEnregistrement throws on it
        // and the save fails.
        if ((nom ? zr8::depuisQString(nom->text()) : std::string()) != camera.NomPreset(i))
            return true;
    }
    return false;
}

// The parameter is ignored; the comparison is made with the current camera's record. The recorder
// and channel are compared with the values noted in IdEnregistreurCharge and VoieCharge, which
// ecritLiens brings up to date after a save.
bool TFormCamera::PageModifiee(const uint8_t* /*enregistrement*/) const
{
    const ParametresCamera* camera = cameraCourante();
    if (!camera)
        return false;
    return tourelleModifiee(*camera) || ModeleChoisi() != camera->IndexModele() || compressionModifiee(*camera) ||
           IdEnregistreur != IdEnregistreurCharge || VoieEnregistreur != VoieCharge || VignetteModifiee != 0 ||
           presetsModifies(*camera);
}

// The tree and reconnection flags are only raised here, never lowered: undoing an edit hides its
// warning image but leaves them set. etapesArbre clears the tree flag after a save.
void TFormCamera::marqueDrapeaux()
{
    const ParametresCamera* camera = cameraCourante();
    if (!camera || !PanelFenetreSaisie->isEnabledTo(this))
        return;
    bool reconnexion = ModeleChoisi() != camera->IndexModele();
    // The values returned are positions in the binding list, the same numbering that reconnexion_
    // and liaisonPtz_ use.
    for (std::size_t i : Liaisons.compare(camera->octets(), camera->Taille)) {
        reconnexion = reconnexion || reconnexion_.count(i) != 0;
        if (i == liaisonPtz_ || Liaisons.liaisons()[i].libelle)
            RafraichissementArbre = true;
    }
    const bool compression = compressionModifiee(*camera);
    ImageWarningCompression->setVisible(compression);
    // The comparison is exact, so a folder differing only in case shows the warning.
    ImageWarningStockage->setVisible(zr8::depuisQString(EditCheminStockage->text()) != camera->DossierStockage());
    // Nothing reconnects yet: ButtonOkClick reads this flag once the save has succeeded and then
    // restarts the camera.
    if (reconnexion || compression)
        apercu().ReconnexionApercu = true;
}
