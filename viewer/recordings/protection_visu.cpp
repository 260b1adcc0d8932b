/*
 * Builds a new set of callbacks for the minute sources. Each one reads the recorder's flag or the
 * playback password when it is called, not when the set is built, so a later change counts from
 * the next call.
 */
#include "viewer/recordings/protection_visu.h"

#include "libs/recordings/protection_minutes.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/etat_lecteur.h"

ProtectionMagneto ProtectionVisu()
{
    ProtectionMagneto p;
    p.Active = [] { return Lecteur().Enregistreur.CrypterEnregistrements() != 0; };
    p.Controle = [](const std::filesystem::path& annexe, const std::string& video) {
        return ProtectionFichier(video, annexe, MotDePasseLecture());
    };
    p.ControleLocale = [](const std::filesystem::path& video) { return ProtectionMinute(video, MotDePasseLecture()); };
    p.Debrouille = [](uint8_t* donnees, int32_t longueur) {
        if (longueur > 0)
            DebrouilleVideo(donnees, static_cast<std::size_t>(longueur));
    };
    return p;
}
