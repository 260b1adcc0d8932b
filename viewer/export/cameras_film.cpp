/*
 * Builds the list of cameras a film can be made from and finds entries in it.
 * RemplitListeCamerasFilm reads the register and measurement files once, then has AjouteSite read
 * one camera file, or one per site, and turn each admitted record into a CameraFilm. The link
 * tests compare a camera's id with the id lists held by those registers and measurement points.
 */
#include "viewer/export/cameras_film.h"

#include "viewer/panes/bdd/admission_camera.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"

namespace {

template <class Fiche>
bool ListeLaCamera(const Fiche& fiche, int32_t id)
{
    const auto cameras = fiche.ListeCameras();
    for (std::size_t i = 0; i < cameras.nbEntrees(); ++i)
        if (cameras.entier(i) == id)
            return true;
    return false;
}

// Read once from the main data folder and used for the cameras of every site.
struct FichiersLiens {
    std::vector<ParametresCaisse> Caisses;
    std::vector<ParametresMesure> Mesures;
};

CameraFilm Entree(const ParametresCamera& c, const FichiersLiens& liens, const std::string& site,
                  const std::string& adresse, int32_t port)
{
    CameraFilm f;
    // The name is cut to 20 bytes here, so TrouveCameraFilm can only match a name of that length
    // or less.
    f.NomCamera = std::string(c.Libelle()).substr(0, 20);
    f.NomSite = site;
    f.RacineEnregistrement = std::string(c.DossierStockage()).substr(0, 200);
    f.CodecEnregistre = c.Compression();
    f.EnregistreEnMpeg4 = c.EncodageVolee();
    f.CodecExport = CodecExportCamera(f.CodecEnregistre, f.EnregistreEnMpeg4);
    f.MesuresLiees = CameraLieeMesures(c.Id(), liens.Mesures);
    f.CaisseLiee = CameraLieeCaisse(c.Id(), liens.Caisses);
    f.CaisseOmcLiee = CameraLieeOMC(c.Id(), liens.Caisses);
    f.AdresseEnregistreur = adresse;
    f.PortEnregistreur = port;
    return f;
}

void AjouteSite(std::vector<CameraFilm>& table, const ContexteBdd& contexte, const std::filesystem::path& fichier,
                const FichiersLiens& liens, const std::string& site, const std::string& adresse, int32_t port)
{
    RegleAdmission regle = RegleCameras(contexte);
    regle.Live = false; // the playback right
    regle.ExigeActive = false;
    // A file that cannot be read counts as an empty one and adds nothing. The limit applies to the
    // whole table, not to one site: once it holds 2000 entries, later sites add none.
    for (const ParametresCamera& camera : LitEnregistrements<ParametresCamera>(fichier).value_or(std::vector<ParametresCamera>{})) {
        if (table.size() >= MaxCamerasFilm)
            return;
        if (AdmetCamera(contexte, camera, regle))
            table.push_back(Entree(camera, liens, site, adresse, port));
    }
}

} // namespace

int CameraLieeCaisse(int32_t id, const std::vector<ParametresCaisse>& caisses, int32_t modele)
{
    for (const ParametresCaisse& c : caisses)
        if (c.Modele() == modele && ListeLaCamera(c, id))
            return 1;
    return 0;
}

int CameraLieeOMC(int32_t id, const std::vector<ParametresCaisse>& caisses)
{
    return CameraLieeCaisse(id, caisses, 1);
}

int CameraLieeMesures(int32_t id, const std::vector<ParametresMesure>& mesures)
{
    for (const ParametresMesure& m : mesures)
        if (ListeLaCamera(m, id))
            return 1;
    return 0;
}

std::vector<CameraFilm> RemplitListeCamerasFilm(const ContexteBdd& contexte, const std::string& adresseDefaut,
                                                int32_t portDefaut)
{
    const FichiersLiens liens{
        LitEnregistrements<ParametresCaisse>(contexte.Donnees / "caisses_v1.dat").value_or(std::vector<ParametresCaisse>{}),
        LitEnregistrements<ParametresMesure>(contexte.Donnees / "mesures_v1.dat").value_or(std::vector<ParametresMesure>{})};
    std::vector<CameraFilm> table;
    if (!contexte.MultiSite) {
        AjouteSite(table, contexte, contexte.Donnees / "cameras_v1.dat", liens, {}, adresseDefaut, portDefaut);
        return table;
    }
    int n = 0;
    for (const SiteListe& site : contexte.Sites.Sites) {
        // Sites are counted before their folder is looked up, so one without a folder is skipped
        // but still uses up one of the 500 places.
        if (n++ >= MaxSitesFilm)
            break;
        if (const auto dossier = DossierSite(contexte.Donnees, site.Nom))
            AjouteSite(table, contexte, *dossier / "cameras_v1.dat", liens, site.Nom, site.Adresse, site.Port);
    }
    return table;
}

int TrouveCameraFilm(const std::vector<CameraFilm>& table, const std::string& nom, const std::string& nomSite)
{
    // The first match in file order wins. With an empty `nomSite`, two sites that share a camera
    // name give the entry of the earlier site.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].NomCamera == nom && (nomSite.empty() || table[i].NomSite == nomSite))
            return static_cast<int>(i);
    return -1;
}
