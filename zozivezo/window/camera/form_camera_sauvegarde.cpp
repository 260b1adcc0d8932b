// The camera page's save (ValideDonnees), Ok and Annuler.
#include <QTableWidgetItem>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/boite_message.h"
#include "platform/casefold.h"
#include "platform/fichier_octets.h"
#include "platform/cp1252.h"
#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "libs/store/actions_differees.h"
#include "libs/store/etat_programme.h"
#include "libs/store/fichier_atomique.h"
#include "libs/store/journal_programme.h"
#include "libs/store/langue.h"
#include "libs/store/messages.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/camera/voies_camera.h"
#include "zozivezo/window/camera_apercu.h"

namespace fs = std::filesystem;

namespace {

std::string texteDe(const QLineEdit* edit) { return zr8::depuisQString(edit->text()); }

} // namespace

int TFormCamera::Boite(int numeroTexte, std::string texte, int numeroTitre, std::string_view titre, int style)
{
    return zr8::Boite(numeroTexte > 0 ? Message(numeroTexte, texte) : std::move(texte), Message(numeroTitre, titre), style, numeroTexte > 0 ? numeroTexte : -1);
}

bool TFormCamera::ValideDonnees(bool demande)
{
    if (!DonneesModifiees)
        return true;
    // The question comes first: "Non" leaves the page as it is stored, whatever its fields hold,
    // and only what is to be saved is checked.
    if (demande && !DemandeConfirmation(Message(34, "Enregistrer les modifications ?"), Message(33, "Enregistrement"))) {
        DonneesModifiees = false;
        return true;
    }
    // The folders as they will be stored, before the checks and the folder question see them.
    DossiersConnus();
    if (!VerifieCamera())
        return false;
    // The recorder's disks ignore case: two names that differ in case alone are one folder.
    if (cbStockageBis->isChecked() && zr8::equalsNoCase(texteDe(EditCheminStockage), texteDe(EditCheminStockageBis))) {
        BoiteErreur(-1, zr8::ansi("Les répertoires de stockage doivent être différents"));
        return false;
    }
    if (!ecritCamera()) {
        BoiteErreur(22, "Impossible d'enregistrer les informations");
        return false;
    }
    DonneesModifiees = false;
    etapesArbre();
    Tables().ConfigModifiee = 1;
    return true;
}

bool TFormCamera::ecritCamera()
{
    ParametresCamera* camera = cameraCourante();
    if (!camera)
        return false;
    // The record is composed apart: a write that fails part-way changes nothing.
    ParametresCamera nouvelle = *camera;
    try {
        ecritEnregistrement(nouvelle);
    } catch (const std::exception&) {
        return false;
    }
    // The recorder learns of a folder rename only with a record that is written.
    if (!noteRenommageDossier(camera->DossierStockage()))
        return false;
    *camera = nouvelle;
    ecritLiens(*camera);
    return true;
}

void TFormCamera::ecritEnregistrement(ParametresCamera& camera)
{
    Liaisons.ecrit(camera.octets(), camera.Taille);
    camera.FixeAdresseTourelle(ParametresTourelle.Adresse);
    camera.FixePortTourelle(ParametresTourelle.Port);
    camera.FixeLoginTourelle(ParametresTourelle.Login);
    camera.FixeMotDePasseTourelle(ParametresTourelle.MotDePasse);
    camera.FixeCompression(CompressionChoisie());
    camera.FixeIndexModele(ModeleChoisi());
    for (std::size_t i = 0; i < ParametresCamera::NbPresets; ++i) {
        const QTableWidgetItem* nom = GridNomsPresets->item(int(i), 1);
        if (!nom)
            throw std::out_of_range("preset name grid: row " + std::to_string(i + 1) + " missing");
        camera.FixeNomPreset(i, zr8::depuisQString(nom->text()));
    }
}

// What the saved record changes outside itself: the recorder channel, the pictures named after
// the label, the devices linked to the camera.
void TFormCamera::ecritLiens(const ParametresCamera& camera)
{
    AffecteVoieCamera(camera.Id(), IdEnregistreur, VoieEnregistreur);
    IdEnregistreurCharge = IdEnregistreur;
    VoieCharge = VoieEnregistreur;
    ecritImages(camera.Libelle());
    MetAJourPeripheriquesCamera(camera.Id(), camera.Adresse(), camera.PortHttp());
}

bool TFormCamera::noteRenommageDossier(const std::string& ancien)
{
    const std::string dossier = texteDe(EditCheminStockage);
    if (dossier == ancien)
        return true;
    const std::string ligne = LigneRenommageDossier(ancien, dossier);
    if (!ActionDiffereeAdmise(ligne)) {
        // The save's question has told the user that this folder is not renamed.
        EcritJournal(zr8::ansi("RenameDir refusé : ") + ancien + " -> " + dossier);
        return true;
    }
    if (AjouteActionDifferee(ligne))
        return true;
    EcritJournal(zr8::ansi("RenameDir non noté : ") + ancien + " -> " + dossier);
    return false;
}

// Pictures named after the label: the thumbnail's file keeps the name of the sent label until
// the send that commits the new one (SuitVignettes), so that a restore or a quit without saving
// finds it; the reference picture follows the label.
void TFormCamera::ecritImages(const std::string& libelle)
{
    std::error_code ec;
    CheminVignette = cheminVignettePropre(libelle);
    if (!zr8::equalsNoCase(CheminVignette.string(), cheminVignetteCharge_.string()))
        cheminVignetteCharge_ = CheminVignette;
    captureHorsChargement_.clear();
    VignetteModifiee = 0;
    vignetteChargee_ = CheminVignette.empty() ? std::nullopt : zr8::readFileBytes(CheminVignette);
    const fs::path nouvelle = fichierDonnees(libelle, ".ref");
    if (cheminReference_.empty() || nouvelle.empty())
        return;
    if (zr8::equalsNoCase(nouvelle.string(), cheminReference_.string()) || !fs::exists(cheminReference_, ec))
        return;
    fs::remove(nouvelle, ec);
    if (!ec && !fs::exists(nouvelle, ec))
        fs::rename(cheminReference_, nouvelle, ec);
}

void TFormCamera::etapesArbre()
{
    if (!RafraichissementArbre)
        return;
    TrieCameras();
    AfficheDonnees();
    if (ActionsHoteFiches().DemarreTimerArbre)
        ActionsHoteFiches().DemarreTimerArbre();
    RafraichissementArbre = false;
}

void TFormCamera::ButtonOkClick()
{
    setFocus(); // a preset name being edited ends its edit first
    bool valide = false;
    try {
        valide = ValideDonnees(false);
    } catch (const std::exception&) {
        valide = false;
    }
    if (valide) {
        if (ActionsHoteFiches().FicheValidee)
            ActionsHoteFiches().FicheValidee();
        if (apercu().ReconnexionApercu && !apercu().RedemarreCamera(IdDonnees))
            EcritJournal(zr8::ansi("Echec redémarrage caméra"));
    }
    VerifieModifications();
}

void TFormCamera::ButtonCancelClick()
{
    if (Boite(30, "Annuler les modifications ?", 8, "Confirmation", zr8::BoiteOuiNon) != zr8::ReponseOui)
        return;
    std::error_code ec;
    // A capture under a typed label belongs to no camera once the label is given up.
    if (!captureHorsChargement_.empty())
        fs::remove(captureHorsChargement_, ec);
    // A capture under the loaded label gives way to the thumbnail loaded (or to none).
    if (VignetteModifiee != 0 && !cheminVignetteCharge_.empty()) {
        if (vignetteChargee_)
            RemplaceFichier(cheminVignetteCharge_, *vignetteChargee_);
        else
            fs::remove(cheminVignetteCharge_, ec);
    }
    AfficheDonnees();
}
