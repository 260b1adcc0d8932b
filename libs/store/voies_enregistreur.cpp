/*
 * Looks up which recorder channel holds a camera, or which one is free, and builds the folder a
 * camera records into. The two searches across recorders share one walk of the recorder table and
 * differ only in the test they pass to it. The tables are read, not changed.
 */
#include "libs/store/voies_enregistreur.h"

#include "platform/casefold.h"
#include "platform/windows_path.h"
#include "libs/store/ini/fichier_ini.h"
#include "libs/store/tables/operations_tables.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

constexpr std::size_t NbVoiesMax = 120;

// The recorders in use, each with its channels within its count.
template <class Visite>
void parcourtVoies(Visite visite)
{
    const TablesParametres& t = Tables();
    for (std::size_t r = 0; r < zr8::nbUtilises(t.NbEnregistreurs, CapaciteEnregistreurs); ++r) {
        const ParametresEnregistreur& e = t.ParametresEnregistreurs[r];
        const std::size_t nbVoies = zr8::nbUtilises(e.NbVoies(), NbVoiesMax);
        // The break leaves this recorder only, so the walk goes on and a later match overwrites an
        // earlier one: a camera in records 0 and 2 is reported in record 2.
        for (std::size_t c = 0; c < nbVoies; ++c)
            if (visite(e, c))
                break;
    }
}

std::string enMinuscules(const std::string& libelle) { return zr8::foldCase(RetireBlancs(libelle)); }

// The folder without its last part when that part is the label `a` (in any letter case: a
// stored folder keeps the case it was written with).
std::string racineDossier(const std::string& dossier, const std::string& a)
{
    // The label counts only as a whole last part: "d:\stockcam1" does not end with the folder "cam1".
    const bool finitParLibelle = !a.empty() && dossier.size() > a.size() &&
                                 zr8::equalsNoCase(dossier.substr(dossier.size() - a.size()), a) &&
                                 zr8::isWindowsSeparator(dossier[dossier.size() - a.size() - 1]);
    // "d:\stock\cam1" with "cam1" keeps 13 - 4 - 1 = 8 characters, "d:\stock": the separator goes
    // too. The size test above keeps these subtractions from wrapping below zero.
    return finitParLibelle ? dossier.substr(0, dossier.size() - a.size() - 1) : dossier;
}

} // namespace

void TrouveVoieCamera(int32_t idCamera, int32_t* idEnregistreur, int32_t* voie)
{
    *idEnregistreur = 0;
    *voie = 0;
    // 0 marks a free channel, so a search for id 0 would report a free channel as the camera's.
    if (idCamera <= 0)
        return;
    parcourtVoies([&](const ParametresEnregistreur& e, std::size_t c) {
        if (e.CamerasVoies(c) != idCamera)
            return false;
        *idEnregistreur = e.Id();
        *voie = int32_t(c) + 1;
        return true;
    });
}

void TrouveVoieLibre(int32_t* idEnregistreur, int32_t* voie)
{
    *idEnregistreur = 0;
    *voie = 0;
    parcourtVoies([&](const ParametresEnregistreur& e, std::size_t c) {
        if (e.CamerasVoies(c) != 0)
            return false;
        *idEnregistreur = e.Id();
        *voie = int32_t(c) + 1;
        return true;
    });
}

int32_t VoieCamera(int32_t idCamera)
{
    if (idCamera <= 0)
        return 0;
    // The channel count is not read here: with a count of 16, a camera standing only in entry 20
    // gives 21, while TrouveVoieCamera gives 0.
    const ParametresEnregistreur& e = Tables().ParametresEnregistreurs[0];
    for (std::size_t c = 0; c < NbVoiesMax; ++c)
        if (e.CamerasVoies(c) == idCamera)
            return int32_t(c) + 1;
    return 0;
}

std::string CheminStockageCamera(int32_t indexEnregistreur, int32_t /*voie*/, const std::string& cheminActuel,
    const std::string& ancienLibelle, const std::string& nouveauLibelle)
{
    std::string racine = racineDossier(cheminActuel, enMinuscules(ancienLibelle));
    // Empty for an empty current folder, and also for one such as "\cam1", where nothing stands
    // before the label.
    if (racine.empty()) {
        const bool dansLaTable = indexEnregistreur >= 0 && indexEnregistreur < CapaciteEnregistreurs;
        racine = dansLaTable ? Tables().ParametresEnregistreurs[std::size_t(indexEnregistreur)].RepertoireStockage()
                             : "c:\\stockage";
    }
    // The empty test must come first, as back() needs a character. A root such as "d:\" gets no
    // second backslash.
    if (racine.empty() || racine.back() != '\\')
        racine += '\\';
    return racine + enMinuscules(nouveauLibelle);
}
