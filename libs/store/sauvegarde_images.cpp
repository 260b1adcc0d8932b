// The picture backup of the program: its data folder, "DONNEES.TMP" and the labels of its cameras.
#include "libs/store/sauvegarde_images.h"

#include "platform/folders.h"
#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/operations_tables.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

// The folder set at start-up, or the one beside the program before that (as for the data folder).
std::filesystem::path repertoireSauvegarde()
{
    const std::filesystem::path& rep = Etat().Dossiers.RepSauvegardeImages;
    return rep.empty() ? DossiersDe(zr8::programFolder()).RepSauvegardeImages : rep;
}

} // namespace

void VideSauvegardeImages() { sauvegarde_images::Vide(repertoireSauvegarde()); }

bool SauveImagesCameras()
{
    std::vector<std::string> cameras, peripheriques;
    const TablesParametres& t = Tables();
    for (std::size_t i = 0; i < zr8::nbUtilises(t.NbCameras, t.ParametresCameras.size()); ++i)
        cameras.push_back(t.ParametresCameras[i].Libelle());
    for (std::size_t i = 0; i < zr8::nbUtilises(t.NbPeripheriques, t.ParametresPeripheriques.size()); ++i)
        peripheriques.push_back(t.ParametresPeripheriques[i].Libelle());
    return sauvegarde_images::Sauve(RepertoireParametres(), repertoireSauvegarde(), cameras, peripheriques);
}

bool RestaureImagesCameras()
{
    return sauvegarde_images::Restaure(RepertoireParametres(), repertoireSauvegarde());
}
