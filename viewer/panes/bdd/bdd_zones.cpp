// The camera table of a multi-zone client: the cameras of the zone list that the zone rights
// let the user see, grouped by server, by camera name or by zone.
#include <cstdio>

#include "platform/cp1252.h"
#include "viewer/panes/bdd/etapes_bdd.h"
#include "viewer/panes/bdd/liste_tri.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/base/texte_borne.h"
#include "viewer/base/trace_visu.h"

namespace {

// Limits PremiereCameraGroupe only: later groups still get their node and cameras, but no
// first-camera entry.
constexpr int MaxGroupes = 500;

// Live needs an active camera and the live right; playback needs the playback right and ignores
// Active. In both modes the zone's own byte must be set, and an index that is negative or past the
// end of the rights list counts as refused.
bool ZoneAdmise(const ContexteBdd& c, const CameraZone& z)
{
    if (c.Live && !z.Active)
        return false;
    const DroitsZones& d = c.Zones;
    const bool zone = z.IndexZone >= 0 && z.IndexZone < static_cast<int32_t>(d.Zones.size()) && d.Zones[z.IndexZone];
    return (c.Live ? d.Live : d.Lecture) && zone;
}

// Fills the next camera entry from zone camera `i` and gives its node.
NoeudArbre AjouteCameraZone(const ContexteBdd& c, std::size_t i)
{
    const CameraZone& z = c.ListeZones[i];
    FicheCamera& f = TableCameras[NombreCameras];
    f = FicheCamera{};
    CopieTexte(f.NomSite, z.NomZone, 20);
    f.PortEnregistreur = z.Port;
    CopieTexte(f.AdresseEnregistreur, z.AdresseServeur, 40);
    CopieTexte(f.NomCamera, z.NomCamera, 20);
    // Position in the whole zone list, counted from 1 and including refused cameras, so it does
    // not depend on the sort or on the rights.
    f.NumeroCamera = static_cast<int32_t>(i + 1);
    f.CleCamera = z.CleCamera;
    f.CleGlobale = z.IndexZone;
    f.PtzAutorise = z.Ptz;
    f.AlarmeMaintenue = z.AlarmeMaintenue;
    f.CodecDirect = f.CodecEnregistre = z.Codec;
    f.FluxJpeg = z.Jpeg;
    f.SonAutorise = z.Son;
    f.DureeConservation = 15;
    CopieTexte(f.RacineEnregistrement, z.DossierStockage, 200);
    // The node takes the slot just filled, and the increment then commits it. The caller must have
    // checked NombreCameras < MaxCameras.
    return {f.NomCamera, 0, ImageCamera(f.CodecDirect), NombreCameras++, {}};
}

// The admitted cameras' list indexes in the order of the sorted lines `format` makes of them.
template <class Ligne>
std::vector<std::size_t> OrdreTrie(const ContexteBdd& c, Ligne ligne)
{
    ListeTri liste;
    for (std::size_t i = 0; i < c.ListeZones.size(); ++i)
        if (ZoneAdmise(c, c.ListeZones[i]))
            liste.Ajoute(ligne(c.ListeZones[i], i));
    std::vector<std::size_t> ordre;
    // The index travels inside the sorted text. Each line must therefore end with the list index
    // and one more number: "Hall;4;5;" gives back 4, the first of the last two.
    for (const std::string& l : liste.Lignes())
        ordre.push_back(static_cast<std::size_t>(NombresFinLigne(l, 2).at(0)));
    return ordre;
}

// Top-level groups: a group node opens when `cle` changes; a group left without camera is dropped.
template <class Cle, class Legende>
void Groupes(TravailBdd& t, const std::vector<std::size_t>& ordre, Cle cle, Legende legende, int image)
{
    auto& branches = t.Resultat.Branches;
    for (std::size_t n = 0; n < ordre.size() && NombreCameras < MaxCameras; ++n) {
        const CameraZone& z = t.Contexte.ListeZones[ordre[n]];
        // Only neighbours in `ordre` are compared, so equal keys share a group only when they are
        // adjacent: servers A, A, B, A open three groups. Testing n == 0 first keeps ordre[n - 1]
        // in range.
        if (n == 0 || cle(z) != cle(t.Contexte.ListeZones[ordre[n - 1]])) {
            branches.push_back({legende(z), 0, image, -1, {}});
            if (branches.size() <= MaxGroupes)
                t.Resultat.PremiereCameraGroupe.push_back(NombreCameras);
        }
        branches.back().Enfants.push_back(AjouteCameraZone(t.Contexte, ordre[n]));
    }
}

// Text beyond 95 characters would be cut, which would lose the index at the end of a sort line.
// The formats used here stay well below that because names are limited to 20 characters.
std::string Ligne(const char* format, auto... valeurs)
{
    char ligne[96];
    std::snprintf(ligne, sizeof ligne, format, valeurs...);
    return ligne;
}

} // namespace

void CamerasMultiZones(TravailBdd& t)
{
    EcritLog("InitBdd", 0);
    const ContexteBdd& c = t.Contexte;
    char label[96];
    if (c.Tri == TriZones::ParCamera) {
        NoeudArbre racine{zr8::ansi("Caméras"), TexteRacineCameras, ImageRacineCameras, -1, {}};
        for (std::size_t i : OrdreTrie(c, [](const CameraZone& z, std::size_t i) {
                 // One flat list under a single root, sorted by name; the two numbers at the end
                 // serve OrdreTrie.
                 return Ligne("%.20s;%d;%d;", z.NomCamera.c_str(), static_cast<int>(i), static_cast<int>(i + 1));
             }))
            if (NombreCameras < MaxCameras)
                racine.Enfants.push_back(AjouteCameraZone(c, i));
        t.Resultat.Branches.push_back(std::move(racine));
    } else if (c.Tri == TriZones::ParZone) {
        const auto ordre = OrdreTrie(c, [](const CameraZone& z, std::size_t i) {
            // The zero padding makes text order follow zone order: 00002 comes before 00010,
            // whereas plain 2 would come after 10.
            return Ligne("%05d;%.20s;%d;%d;", z.IndexZone, z.NomCamera.c_str(), static_cast<int>(i),
                         static_cast<int>(i + 1));
        });
        Groupes(t, ordre, [](const CameraZone& z) { return z.IndexZone; },
                [](const CameraZone& z) { return Ligne("Zone %d", z.IndexZone); }, ImageZone);
    } else {
        // Server grouping keeps the order of the zone list, without sorting.
        std::vector<std::size_t> ordre;
        for (std::size_t i = 0; i < c.ListeZones.size(); ++i)
            if (ZoneAdmise(c, c.ListeZones[i]))
                ordre.push_back(i);
        Groupes(t, ordre, [](const CameraZone& z) { return z.AdresseServeur; },
                [](const CameraZone& z) { return z.NomZone.substr(0, 20); }, ImageServeur);
        // This label also gives the number of top-level nodes, which is why the branch returns
        // before the common label below.
        std::snprintf(label, sizeof label, "Client multi-zones : %d enregistreurs, %d caméras",
                      static_cast<int>(t.Resultat.Branches.size()), NombreCameras);
        t.Resultat.LabelMultiZones = zr8::ansi(label);
        return;
    }
    std::snprintf(label, sizeof label, "Client multi-zones : %d caméras", NombreCameras);
    t.Resultat.LabelMultiZones = zr8::ansi(label);
}
