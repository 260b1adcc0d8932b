/*
 * Builds the list of served cameras, either from nothing or from the list already being served.
 * Loading a camera runs in a fixed order: settings and fault options, then media, then sound, then
 * the live source, which depends on the label, the codec and the media set before it. A reload
 * reuses that same settings step on a copy of the served camera, so both paths apply the
 * configuration alike.
 */
#include "services/recorder/cameras_servies.h"

#include <algorithm>

#include "platform/fichier_octets.h"
#include "platform/nom_disque.h"
#include "services/recorder/source_directe.h"

namespace {

// Whether the fault option names the camera: by its id, so that it still applies after a rename.
bool nommee(const std::vector<std::string>& liste, const CameraEnregistreur& c)
{
    return std::find(liste.begin(), liste.end(), NomCamera(c.id, c.libelle)) != liste.end();
}

std::optional<MediaCamera> media(const CameraEnregistreur& c, const OptionsEnregistreur& o, JournalEnregistreur& journal)
{
    const std::optional<std::string> nom = NomMedia(c.id, c.libelle, c.codec);
    // A name that cannot be formed and a file that cannot be read both end as nullopt, and so in
    // the same journal line.
    std::optional<std::string> octets = nom ? zr8::readFileBytes(zr8::entryOnDisk(o.media, *nom)) : std::nullopt;
    if (!octets) {
        journal.Ecrit(c.libelle + ": no media file, the camera is silent");
        return std::nullopt;
    }
    std::string erreur;
    // The bytes were read only because nom has a value, so it can be dereferenced in the message
    // below.
    std::optional<MediaCamera> m = DecoupeMedia(std::move(*octets), c.codec, erreur);
    if (!m)
        journal.Ecrit(c.libelle + ": " + *nom + " unusable (" + erreur + "), the camera is silent");
    return m;
}

// What the configuration and the options say of the camera, its media and sound aside.
void regle(CameraServie& s, const CameraEnregistreur& c, const OptionsEnregistreur& o)
{
    s.libelle = c.libelle;
    s.id = c.id;
    s.muette = nommee(o.muettes, c);
    s.gardeSeule = nommee(o.gardesSeules, c);
    s.marqueur = nommee(o.marqueurs, c);
    s.codec = c.codec;
    s.stockage = c.stockage;
}

std::shared_ptr<SourceDirecte> sourceDirecte(const CameraServie& s, const OptionsEnregistreur& o)
{
    // A null result means no live pictures: the option is off or the camera has no media. Hence
    // s.media must be settled before this call.
    if (!o.horlogeDirecte || !s.media)
        return nullptr;
    return std::make_shared<SourceDirecte>(s.libelle, s.codec, o.imagesParSeconde);
}

CameraServie charge(const CameraEnregistreur& c, const OptionsEnregistreur& o, JournalEnregistreur& journal)
{
    CameraServie s;
    regle(s, c, o);
    s.media = media(c, o, journal);
    // Unlike missing media, missing sound writes nothing to the journal and does not silence the
    // camera.
    if (const std::optional<std::string> nomSon = NomSon(c.id, c.libelle))
        s.son = zr8::readFileBytes(zr8::entryOnDisk(o.media, *nomSon));
    s.direct = sourceDirecte(s, o);
    return s;
}

} // namespace

std::vector<CameraServie> ChargeCamerasServies(const ConfigurationEnregistreur& configuration,
                                               const OptionsEnregistreur& o, JournalEnregistreur& journal)
{
    std::vector<CameraServie> cameras;
    for (const CameraEnregistreur& c : configuration.cameras)
        cameras.push_back(charge(c, o, journal));
    return cameras;
}

std::vector<CameraServie> RechargeCamerasServies(const std::vector<CameraServie>& actuelles,
                                                 const ConfigurationEnregistreur& configuration,
                                                 const OptionsEnregistreur& o, JournalEnregistreur& journal)
{
    std::vector<CameraServie> cameras;
    // The new configuration drives the loop, so its order is kept and a served camera it no longer
    // lists is dropped.
    for (const CameraEnregistreur& c : configuration.cameras) {
        const auto meme = std::find_if(actuelles.begin(), actuelles.end(), [&c](const CameraServie& s) {
            // An id of 0 or less never matches, and a changed codec forces a fresh load, since the
            // kept media was cut for the old one.
            return c.id > 0 && s.id == c.id && s.codec == c.codec;
        });
        if (meme == actuelles.end()) {
            cameras.push_back(charge(c, o, journal));
            continue;
        }
        CameraServie s = *meme;
        regle(s, c, o);
        // regle has already put the new label in s, so the old one is read from meme, which the
        // copy left untouched.
        if (s.libelle != meme->libelle) {
            journal.Ecrit(meme->libelle + " is now " + s.libelle);
            s.direct = sourceDirecte(s, o);
        }
        cameras.push_back(std::move(s));
    }
    return cameras;
}
