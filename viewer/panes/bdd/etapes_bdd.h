#pragma once
// The steps of a camera-database build, each filling one table and its tree branch.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "viewer/panes/bdd/contexte_bdd.h"
#include "viewer/panes/bdd/sources_bdd.h"
#include "viewer/panes/table_plans.h"
#include "libs/store/enregistrements/liste.h"

struct TravailBdd {
    const ContexteBdd& Contexte;
    SourcesBdd& Sources;
    ResultatBdd& Resultat;
};

void EcransSimples(TravailBdd& t);
void CamerasSimples(TravailBdd& t);
void PlansSimples(TravailBdd& t);
void EcransMultiSite(TravailBdd& t);
void CamerasMultiSite(TravailBdd& t);
void PlansMultiSite(TravailBdd& t);
void CamerasMultiZones(TravailBdd& t);

// The caption of a plan button: the target plan's label, or the target camera's label and preset.
void NommeBoutonPlan(SourcesBdd& sources, BoutonPlan& bouton);

// The local path of a plan picture: file `nom` (40 characters) of the plans folder; empty when
// the name would leave the folder.
std::string CheminImagePlan(const std::filesystem::path& plans, std::string_view nom);

// Text field `decalage` of entry k of a list inside a record.
template <class Enregistrement>
std::string TexteEntree(const Enregistrement& e, const zr8::Liste& liste, std::size_t k, std::size_t decalage,
                        std::size_t largeur)
{
    return std::string(e.texteA(liste.offset + k * liste.tailleEntree + decalage, largeur));
}
