/*
 * Copies a camera record into the free slots at the end of the camera table, giving each copy a
 * new id, a numbered label, a recorder channel and a storage folder. CopieCamera sets the id and
 * the label before placeCopie, which writes that id into the channel table and derives the folder
 * from that label. The records, channels and counts are shared through Tables().
 */
#include "zozivezo/window/commandes/duplication_camera.h"

#include <cstdio>

#include "platform/casefold.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/voies_enregistreur.h"

namespace {

constexpr int32_t SuffixeMax = 999;
// A base of 15 characters and a suffix such as "(001)" make a label of 20 at most.
constexpr std::size_t LongueurBase = 15;
constexpr std::size_t LongueurDossier = 255;

bool libelleUtilise(const std::string& libelle, int32_t nbCameras)
{
    // Labels that differ only in case count as the same.
    const TablesParametres& t = Tables();
    for (int32_t i = 0; i < nbCameras && i < CapaciteCameras; ++i)
        if (zr8::equalsNoCase(t.ParametresCameras[std::size_t(i)].Libelle(), libelle))
            return true;
    return false;
}

std::string avecSuffixe(const std::string& base, int32_t suffixe)
{
    char numero[16];
    std::snprintf(numero, sizeof numero, "(%03d)", suffixe);
    return base + numero;
}

// The copy's recorder channel (the new id written into the channel table) and storage folder;
// false when no channel was free.
bool placeCopie(ParametresCamera& copie)
{
    int32_t idEnregistreur = 0, voie = 0;
    TrouveVoieLibre(&idEnregistreur, &voie);
    // Without a recorder found, the folder path is still built, for recorder 1.
    if (idEnregistreur < 1)
        idEnregistreur = 1;
    const int32_t position = ChercheEnregistreur(idEnregistreur);
    // Channels count from 1 and their slots from 0, so channel 1 is written to slot 0.
    if (position >= 0 && voie > 0)
        Tables().ParametresEnregistreurs[std::size_t(position)].FixeCamerasVoies(std::size_t(voie - 1), copie.Id());
    const std::string libelle = copie.Libelle();
    copie.FixeDossierStockage(CheminStockageCamera(position, voie, "", libelle, libelle).substr(0, LongueurDossier));
    return position >= 0 && voie > 0;
}

} // namespace

std::string LibelleCopie(const std::string& base, int32_t* suffixe, int32_t nbCameras)
{
    std::string libelle = avecSuffixe(base, *suffixe);
    // If "Hall(001)" is taken, "Hall(002)" is tried, up to 999. The number reached is left in
    // suffixe for the caller.
    while (*suffixe < SuffixeMax && libelleUtilise(libelle, nbCameras))
        libelle = avecSuffixe(base, ++*suffixe);
    return libelle;
}

int32_t CopieCamera(int32_t indexSource, int32_t nombre, std::vector<std::string>* sansVoie)
{
    TablesParametres& t = Tables();
    if (indexSource < 0 || indexSource >= t.NbCameras || indexSource >= CapaciteCameras)
        return 0;
    const ParametresCamera source = t.ParametresCameras[std::size_t(indexSource)];
    const std::string base = source.Libelle().substr(0, LongueurBase);
    // New ids follow the highest one: after 12 come 13 and 14.
    int32_t dernierId = CalculeIdMaxCameras();
    int32_t suffixe = 1;
    int32_t faites = 0;
    // Stops early when the table is full, so the result can be lower than the number asked.
    for (; faites < nombre && t.NbCameras < MaxCameras; ++faites) {
        ParametresCamera& copie = t.ParametresCameras[std::size_t(t.NbCameras)];
        copie = source;
        copie.FixeId(++dernierId);
        copie.FixeLibelle(LibelleCopie(base, &suffixe, t.NbCameras));
        if (!placeCopie(copie) && sansVoie)
            sansVoie->push_back(copie.Libelle());
        // Counted only once filled, so the next label search includes this copy.
        ++t.NbCameras;
        AjouteDroitsCamera(copie.Id());
        ++suffixe;
    }
    return faites;
}
