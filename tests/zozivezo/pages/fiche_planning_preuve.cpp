/*
 * Each page hook moves the record pointer forward by the same 39 bytes before handing it to the
 * editor, so load, comparison and save address one block of the record. The editor's callback
 * first counts its call in tests, then runs the page's own modification check.
 */
#include "fiche_planning_preuve.h"

#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

constexpr std::size_t OffsetPlanning = 39;

} // namespace

FichePlanningPreuve::FichePlanningPreuve(QWidget* proprietaire, const OptionsGrilleHebdo& options)
    : CadreFiche(ClasseFiche::TFormEnvoiAlarme, proprietaire)
{
    Grille = new GrilleHebdo(this, options, PanelFenetreSaisie);
    PlaceContenu(Grille);
    Source = SourceDe(Tables().ParametresAlarmes, ChercheAlarme);
    Grille->TestModifications = [this] {
        ++tests;
        VerifieModifications();
    };
    FormCreate();
}

void FichePlanningPreuve::ChargePage(const uint8_t* enregistrement) { Grille->ChargePlanning(enregistrement + OffsetPlanning); }

bool FichePlanningPreuve::PageModifiee(const uint8_t* enregistrement) const
{
    return Grille->PlanningModifie(enregistrement + OffsetPlanning);
}

void FichePlanningPreuve::EcritPage(uint8_t* enregistrement) { Grille->EcritPlanning(enregistrement + OffsetPlanning); }
