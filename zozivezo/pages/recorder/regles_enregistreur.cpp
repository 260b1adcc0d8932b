/*
 * Works out what a lower channel count does to the recorder record, first as a list of the cameras
 * concerned, then as the change itself, and completes CSV file names. Both channel functions walk
 * the same range of indexes.
 */
#include "zozivezo/pages/recorder/regles_enregistreur.h"

#include <algorithm>

#include "platform/casefold.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/utilisation_camera.h"

namespace {

constexpr int32_t NbVoiesTable = 120;

int32_t borne(int32_t n) { return std::clamp(n, 0, NbVoiesTable); }

} // namespace

CamerasVoiesLiberees CamerasSurVoiesLiberees(const ParametresEnregistreur& enregistreur, int32_t nouveauNombre)
{
    CamerasVoiesLiberees r;
    // From 16 to 12 this visits indexes 12 to 15; a higher count visits none.
    for (int32_t c = borne(nouveauNombre); c < borne(enregistreur.NbVoies()); ++c) {
        const int32_t index = ChercheCamera(enregistreur.CamerasVoies(std::size_t(c)));
        if (enregistreur.CamerasVoies(std::size_t(c)) <= 0 || index < 0)
            continue;
        // The count goes on past the limit, so "(...)" is added once.
        if (++r.nombre <= NbMaxLibellesReduction)
            r.liste += Tables().ParametresCameras[std::size_t(index)].Libelle() + "\r\n";
        else if (r.nombre == NbMaxLibellesReduction + 1)
            r.liste += "(...)\r\n";
    }
    return r;
}

void ChangeNombreVoies(ParametresEnregistreur& enregistreur, int32_t nouveauNombre)
{
    // Taken before FixeNbVoies overwrites the old count.
    const bool reduit = nouveauNombre < enregistreur.NbVoies();
    for (int32_t c = borne(nouveauNombre); c < borne(enregistreur.NbVoies()); ++c)
        enregistreur.FixeCamerasVoies(std::size_t(c), 0);
    enregistreur.FixeNbVoies(nouveauNombre);
    if (reduit)
        RetireCamerasSansVoie();
}

std::string NomFichierCsv(std::string_view choisi)
{
    std::string nom(choisi);
    // Five characters require something before the extension: "a.CSV" stays as it is.
    const bool finitCsv = nom.size() >= 5 && zr8::equalsNoCase(std::string_view(nom).substr(nom.size() - 4), ".csv");
    if (!finitCsv)
        nom += ".csv";
    return nom;
}
