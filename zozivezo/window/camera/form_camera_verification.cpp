// The camera page's checks before a save: required fields, conflicts with the other cameras
// (label, storage folder, the unicast port of a thermal camera), then one question about a
// changed storage folder or compression.
#include <cstdlib>

#include "controls/shell/saisies_cp1252.h"
#include "platform/casefold.h"
#include "platform/cp1252.h"
#include "platform/boite_message.h"
#include "platform/message_service.h"
#include "platform/qt/texte_qt.h"
#include "libs/store/actions_differees.h"
#include "libs/store/capacites_modele.h"
#include "libs/store/langue.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/pages/frame/saisies_admises.h"
#include "zozivezo/window/camera/filtres_camera.h"
#include "zozivezo/window/camera/form_camera.h"

namespace {

// The two questions before a save; "Non" keeps the page open with nothing saved.
constexpr const char* QuestionDossier =
    "Le dossier des enregistrements de la caméra sera renommé au prochain « Envoyer la configuration ». Enregistrer la "
    "caméra ? Non : rien n'est enregistré et la page reste ouverte ; pour garder l'ancien dossier, cliquez sur "
    "« Annuler ».";
constexpr const char* QuestionDossierRefuse =
    "L'enregistreur ne peut pas renommer ce dossier des enregistrements (chemin relatif, racine d'un disque ou d'un "
    "partage, ou « .. ») : les enregistrements déjà faits restent où ils sont. Enregistrer la caméra avec le nouveau "
    "dossier ? Non : rien n'est enregistré et la page reste ouverte.";
constexpr const char* QuestionCompression =
    "La compression vidéo a été modifiée. Enregistrer la caméra avec cette compression ? Non : rien n'est enregistré et "
    "la page reste ouverte ; pour garder l'ancienne compression, choisissez-la à nouveau ou cliquez sur « Annuler ».";

std::string texteDeVerification(const QLineEdit* edit) { return zr8::depuisQString(edit->text()); }
std::string legende(const QLabel* label) { return zr8::depuisQString(label->text()) + "\r\n"; }

} // namespace

bool TFormCamera::modeleThermique(const ParametresCamera& autre) const
{
    const std::string fichier = FichierModeleListe(IndexModeleListe(autre.IndexModele()));
    return !fichier.empty() && EstModeleThermique(fichier);
}

// The first other camera in conflict with the page, as its line; empty when none.
std::string TFormCamera::conflitCamera() const
{
    const std::string libelle = texteDeVerification(EditLibelle);
    const std::string dossier = texteDeVerification(EditCheminStockage);
    const TablesParametres& t = Tables();
    for (int32_t i = 0; i < t.NbCameras && i < CapaciteCameras; ++i) {
        if (i == IndexDonnees)
            continue;
        const ParametresCamera& autre = t.ParametresCameras[std::size_t(i)];
        if (zr8::equalsNoCase(autre.Libelle(), libelle))
            return Message(48, zr8::ansi("Libellé déjà utilisé")) + "\r\n";
        if (autre.Active() && zr8::equalsNoCase(autre.DossierStockage(), dossier))
            return Message(49, zr8::ansi("Dossier déjà utilisé par")) + ": " + autre.Libelle() + "\r\n";
        if (cbActive->isChecked() && autre.Active() && std::abs(autre.PortRtspUnicast() - SpinRtspPortUnicast->valeur().value_or(0)) <= 1 &&
            modeleThermique(autre))
            return "doublon port rtsp unicast : " + std::to_string(autre.PortRtspUnicast()) + "\r\n";
    }
    return {};
}

std::string TFormCamera::champsManquants() const
{
    std::string lignes;
    if (!cbActive->isChecked())
        return lignes;
    if (EditAdresseIp->text().isEmpty())
        lignes += legende(LabelAdresseIp);
    if (ComboBoxEntree->currentIndex() < 0 || ComboBoxEntree->currentText().isEmpty())
        lignes += Libelle(10, zr8::ansi("Entrée")) + "\r\n";
    if (LstModeles->currentIndex() < 0)
        lignes += legende(LabelModeles);
    if (cbCompression->currentIndex() < 0)
        lignes += legende(LabelCompression);
    if (EditCheminStockage->text().isEmpty())
        lignes += legende(LabelCheminStockage);
    return lignes;
}

bool TFormCamera::questionsEnregistrement()
{
    const ParametresCamera* camera = cameraCourante();
    const std::string dossier = texteDeVerification(EditCheminStockage);
    // A text that names the stored folder but for letter case is the stored text by now.
    const bool dossierChange = camera && dossier != camera->DossierStockage();
    if (dossierChange) {
        // The question names the change. A rename the recorder must not make is never handed to
        // it: the user is told so instead.
        const bool admis = ActionDiffereeAdmise(LigneRenommageDossier(camera->DossierStockage(), dossier));
        const int numero = admis ? 103 : 109;
        return zr8::Boite(Message(numero, zr8::ansi(admis ? QuestionDossier : QuestionDossierRefuse)) + "\r\n\r\n" +
                              camera->DossierStockage() + " -> " + dossier,
                          Libelle(54, "Stockage"), zr8::BoiteOuiNon, numero) == zr8::ReponseOui;
    }
    if (ImageWarningCompression->isVisibleTo(this))
        return Boite(104, zr8::ansi(QuestionCompression), -1, Libelle(44, "Compression"),
                     zr8::BoiteOuiNon) == zr8::ReponseOui;
    return true;
}

bool TFormCamera::VerifieCamera()
{
    if (!zr8::SaisiesEnregistrables(*this, LabelForm->text()))
        return false;
    if (!zr8::PortsAdmis({zr8::portSaisi(SpinHttpPort, LabelHttpPort->text()),
                          zr8::portSaisi(SpinRtspPort, LabelRtspPort->text()),
                          zr8::portSaisi(SpinRtspPortUnicast, LabelRtspPortUnicast->text()),
                          zr8::portSaisi(spinPortTemperature, LabelPortTemperature->text())}))
        return false;
    // A label of dots only would name the storage folder's parent: refused as an empty one.
    std::string lignes = LibelleRefuse(texteDeVerification(EditLibelle)) ? legende(LabelLibelle) : std::string();
    const std::string conflit = conflitCamera();
    lignes += conflit + champsManquants();
    if (!lignes.empty()) {
        BoiteErreur(-1, Message(conflit.empty() ? 39 : 46, conflit.empty() ? "Champs obligatoires manquants" : zr8::ansi("Saisie refusée")) +
                            "\r\n\r\n" + lignes);
        return false;
    }
    return questionsEnregistrement();
}
