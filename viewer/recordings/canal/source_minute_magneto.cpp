/*
 * Settles whether a minute is protected, then opens it either in place or from a copy fetched from
 * the recorder. Ouvre drives this in a fixed order: the protection answer, the file, and longueur_
 * last, so a non-zero length means the latest Ouvre succeeded. Debrouille acts on the answer that
 * Ouvre left in protege_. videoValide_ and aTransferer_ outlive a call, which lets a retry reuse
 * the result of the last fetch until Libere resets them.
 */
#include "viewer/recordings/canal/source_minute_magneto.h"

#include <system_error>

#include "platform/recorder_path.h"
#include "libs/recordings/fichier_minute.h"

namespace fs = std::filesystem;

ProtectionMagneto ProtectionMagneto::Defaut()
{
    // Every function is set because calling an empty std::function throws; 0 is not the 1 that
    // VerifieProtection looks for.
    ProtectionMagneto p;
    p.Active = [] { return false; };
    p.Controle = [](const fs::path&, const std::string&) { return 0; };
    p.ControleLocale = [](const fs::path&) { return 0; };
    p.Debrouille = [](uint8_t*, int32_t) {};
    return p;
}

CheminsMinute CheminsDeMinute(const CameraMinute& camera, const PositionLecture& position, bool liaisonLente)
{
    const auto codec = static_cast<CodecEnregistre>(camera.codec);
    const char* extension = ExtensionMinute(codec, liaisonLente && camera.reduit);
    return {NomMinuteLecture(camera.racine, position.DateMagneto, position.Heure, position.Minute, extension),
            NomMinuteLecture(camera.racine, position.DateMagneto, position.Heure, position.Minute, ".mdp")};
}

SourceMinuteMagneto::SourceMinuteMagneto(int voie, ProtectionMagneto protection, ReglagesTransfert transfert)
    : voie_(voie), protection_(std::move(protection)), transfert_(transfert)
{
}

bool SourceMinuteMagneto::Transfere(const std::string& chemin, const CameraMinute& camera, FichierTransfert& cible)
{
    DemandeTransfert d;
    d.chemin = chemin;
    d.genre = TransfertVideo;
    d.voie = voie_;
    d.hote = camera.adresse;
    d.port = camera.port;
    return TransfertMagneto(d, cible, transfert_) == 0;
}

bool SourceMinuteMagneto::VerifieProtection(const CameraMinute& camera, const CheminsMinute& chemins,
                                            const AccesMinutes& acces)
{
    if (acces.modeLocal) {
        // A video path with no local equivalent counts as unprotected.
        const auto local = zr8::localPathOfRecorderPath(chemins.video);
        return local && protection_.ControleLocale(*local) == 1;
    }
    FichierTransfert annexe;
    Transfere(chemins.annexe, camera, annexe);
    return protection_.Controle(annexe.Chemin(), chemins.video) == 1;
}

bool SourceMinuteMagneto::Ouvre(const CameraMinute& camera, const CheminsMinute& chemins, bool change,
                               const AccesMinutes& acces, const Trace& trace)
{
    // A read to the end leaves eofbit, and close() on an unopened stream sets failbit; clear()
    // drops both.
    fichier_.close();
    fichier_.clear();
    longueur_ = 0;
    const bool protectionActive = protection_.Active();
    protege_ = protectionActive && VerifieProtection(camera, chemins, acces);
    fs::path fichier;
    if (acces.modeLocal || camera.adresse == acces.adresseLocale) {
        const auto local = zr8::localPathOfRecorderPath(chemins.video);
        if (!local)
            return false;
        fichier = *local;
    } else {
        // The side file fetched for the check means the video file is fetched again too.
        if (change || protectionActive || aTransferer_) {
            trace("TRF FIC VIDEO");
            videoValide_ = Transfere(chemins.video, camera, video_);
            // Cleared even after a failed fetch, so the next pass on the same unprotected path
            // reports the minute missing without asking the recorder again.
            aTransferer_ = false;
        }
        if (!videoValide_)
            return false;
        fichier = video_.Chemin();
    }
    trace(fichier.string());
    std::error_code erreur;
    const auto taille = fs::file_size(fichier, erreur);
    // An empty file counts as missing, like one whose size cannot be read.
    if (erreur || taille == 0)
        return false;
    fichier_.open(fichier, std::ios::binary);
    if (!fichier_)
        return false;
    longueur_ = taille;
    return true;
}

void SourceMinuteMagneto::Debrouille(uint8_t* donnees, int32_t longueur) const
{
    if (protege_)
        protection_.Debrouille(donnees, longueur);
}

void SourceMinuteMagneto::Libere()
{
    // The stream lets go of the work file before its owner is replaced.
    fichier_.close();
    video_ = FichierTransfert();
    videoValide_ = false;
    aTransferer_ = true;
}
