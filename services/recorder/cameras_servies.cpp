#include "services/recorder/cameras_servies.h"

#include <algorithm>

#include "platform/fichier_octets.h"
#include "platform/nom_disque.h"
#include "services/recorder/source_directe.h"

namespace {

bool nommee(const std::vector<std::string>& liste, const std::string& libelle)
{
    return std::find(liste.begin(), liste.end(), libelle) != liste.end();
}

std::optional<MediaCamera> media(const CameraEnregistreur& c, const OptionsEnregistreur& o, JournalEnregistreur& journal)
{
    const std::optional<std::string> nom = NomMedia(c.libelle, c.codec);
    std::optional<std::string> octets = nom ? zr8::readFileBytes(zr8::entryOnDisk(o.media, *nom)) : std::nullopt;
    if (!octets) {
        journal.Ecrit(c.libelle + ": no media file, the camera is silent");
        return std::nullopt;
    }
    std::string erreur;
    std::optional<MediaCamera> m = DecoupeMedia(std::move(*octets), c.codec, erreur);
    if (!m)
        journal.Ecrit(c.libelle + ": " + *nom + " unusable (" + erreur + "), the camera is silent");
    return m;
}

} // namespace

std::vector<CameraServie> ChargeCamerasServies(const ConfigurationEnregistreur& configuration,
                                               const OptionsEnregistreur& o, JournalEnregistreur& journal)
{
    std::vector<CameraServie> cameras;
    for (const CameraEnregistreur& c : configuration.cameras) {
        CameraServie s;
        s.libelle = c.libelle;
        s.media = media(c, o, journal);
        if (const std::optional<std::string> nomSon = NomSon(c.libelle))
            s.son = zr8::readFileBytes(zr8::entryOnDisk(o.media, *nomSon));
        s.muette = nommee(o.muettes, c.libelle);
        s.gardeSeule = nommee(o.gardesSeules, c.libelle);
        s.marqueur = nommee(o.marqueurs, c.libelle);
        s.codec = c.codec;
        s.stockage = c.stockage;
        if (o.horlogeDirecte && s.media)
            s.direct = std::make_shared<SourceDirecte>(c.libelle, c.codec, o.imagesParSeconde);
        cameras.push_back(std::move(s));
    }
    return cameras;
}
