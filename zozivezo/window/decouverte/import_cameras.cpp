/*
 * Replaces the camera table, in memory only, with cameras built from discovery lines. The old
 * cameras are first detached from whatever refers to them and the count returns to 0; then each
 * line fills the record just past the last one, and the count grows only when that record is
 * complete. A line that fails is skipped without using up a number. The caller has to mark the
 * configuration as changed.
 */
#include "zozivezo/window/decouverte/import_cameras.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "libs/store/capacites_modele.h"
#include "libs/store/corrections/corrections.h"
#include "libs/store/liste_modeles.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/suppressions/retrait_objets.h"
#include "libs/store/tables/operations_tables.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/voies_enregistreur.h"
#include "zozivezo/window/decouverte/ligne_camera.h"
#include "zozivezo/window/decouverte/valeurs_famille.h"

namespace {

constexpr int32_t PortRtspImport = 554;
constexpr std::size_t LongueurAdresse = 20;
constexpr std::size_t LongueurDossier = 255;

// Peripherals outlive the cameras, so their link is set to 0. Otherwise it would point at an
// imported camera that receives the same id.
void detachePeripheriques(int32_t idCamera)
{
    TablesParametres& t = Tables();
    for (std::size_t i = 0; i < zr8::nbUtilises(t.NbPeripheriques, CapacitePeripheriques); ++i)
        if (t.ParametresPeripheriques[i].IdCamera() == idCamera)
            t.ParametresPeripheriques[i].FixeIdCamera(0);
}

void appliqueFamille(ParametresCamera& c, const ValeursFamille& v)
{
    c.FixeLogin(v.login);
    c.FixeMotDePasse(v.motDePasse);
    // Without a model from the family, the record keeps the number it already has, and
    // CompressionSelonModele then works from that one.
    if (v.modele)
        c.FixeIndexModele(*v.modele);
    if (v.fluxReduits) {
        c.FixeFluxReduit(1);
        c.FixeFluxReduitStocke(1);
    }
    c.FixeCompression(v.compressionImport);
}

// The storage folder of the camera's channel, from its label.
void placeStockage(ParametresCamera& c)
{
    int32_t idEnregistreur = 0, voie = 0;
    TrouveVoieLibre(&idEnregistreur, &voie);
    // The id stays 0 if no free channel is reported, and the maximum then falls back on recorder
    // 1.
    const int32_t index = ChercheEnregistreur(std::max(idEnregistreur, int32_t(1)));
    // The folder is built from the label, so the label must be set before this function is called.
    const std::string libelle = c.Libelle();
    c.FixeDossierStockage(CheminStockageCamera(index, voie, "", libelle, libelle).substr(0, LongueurDossier));
}

} // namespace

void VideCamerasPourImport()
{
    TablesParametres& t = Tables();
    // The ids are copied first, so the removals below cannot disturb the walk through the table.
    std::vector<int32_t> ids;
    for (std::size_t i = 0; i < zr8::nbUtilises(t.NbCameras, CapaciteCameras); ++i)
        ids.push_back(t.ParametresCameras[i].Id());
    for (const int32_t id : ids) {
        RetireReferencesCamera(id);
        detachePeripheriques(id);
    }
    // Only the count is reset; the old records stay in memory until the import initialises them
    // again.
    t.NbCameras = 0;
    // Clears the channels of the first recorder only, the one whose channel count limits the
    // import.
    for (std::size_t v = 0; v < 120; ++v)
        t.ParametresEnregistreurs[0].FixeCamerasVoies(v, 0);
}

void CompressionSelonModele(int32_t indexCamera)
{
    ParametresCamera& c = Tables().ParametresCameras[std::size_t(indexCamera)];
    const std::string fichier = NomFichierModele(c.IndexModele());
    // Capacites() is consulted only after this model's file has been read; if that fails, the
    // compression chosen by the family stands.
    if (fichier.empty() || !LitModeleCamera(fichier))
        return;
    if (Capacites().ModeleH264)
        c.FixeCompression(2);
}

bool ImporteCameraTrouvee(const std::string& ligne, const std::vector<std::string>& lstModeles, bool marqueBrenvik)
{
    TablesParametres& t = Tables();
    // The new record is the first one past the used range, so n is both its index and the number
    // of cameras before it.
    const int32_t n = t.NbCameras;
    if (n < 0 || n >= CapaciteCameras)
        return false;
    try {
        const std::string ip = ColonneSansBlancs(ligne, ColonneIp);
        const std::string modele = ColonneSansBlancs(ligne, ColonneModele);
        const int famille = FamilleMarque(ligne, marqueBrenvik);
        if (InitialiseCamera(n) < 0)
            return false;
        ParametresCamera& c = t.ParametresCameras[std::size_t(n)];
        // Ids and labels follow the position: the first import (n = 0) gets id 1 and "CAM1". This
        // relies on the table having been emptied, or an older camera could hold the same id.
        c.FixeId(n + 1);
        CorrigeCamera(n);
        char libelle[24];
        std::snprintf(libelle, sizeof libelle, "CAM%d", int(n + 1));
        c.FixeLibelle(libelle);
        c.FixeActive(1);
        c.FixeCompression(1);
        appliqueFamille(c, ValeursSelonFamille(famille, modele, lstModeles));
        // Must come after appliqueFamille, which sets both the model number read here and the
        // compression this call may replace.
        CompressionSelonModele(n);
        c.FixeIndexEntree(0);
        c.FixeAdresse(ip.substr(0, LongueurAdresse));
        c.FixePortHttp(PortLigne(ligne));
        c.FixePortRtsp(PortRtspImport);
        placeStockage(c);
        // Raised last: if a step above returns or throws, the unfinished record stays outside the
        // used range and the next line takes its place.
        t.NbCameras = n + 1;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int32_t ImporteCamerasTrouvees(const std::vector<std::string>& lignes, const std::vector<std::string>& lstModeles,
                               bool marqueBrenvik)
{
    VideCamerasPourImport();
    TablesParametres& t = Tables();
    for (const std::string& ligne : lignes) {
        if (t.NbCameras >= std::min(t.ParametresEnregistreurs[0].NbVoies(), MaxCamerasImport))
            break;
        ImporteCameraTrouvee(ligne, lstModeles, marqueBrenvik);
    }
    return t.NbCameras;
}
