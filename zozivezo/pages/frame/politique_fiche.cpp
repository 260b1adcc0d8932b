/*
 * Builds one table from page class to policy on the first request and answers later ones from it.
 * Each entry starts from page(), which sets the four choices that every entry states and leaves
 * the others at their defaults in PolitiqueFiche; entries with further departures are adjusted in
 * a local variable before being stored. Classes absent from the table share one default policy.
 */
#include "zozivezo/pages/frame/politique_fiche.h"

#include <map>

namespace {

using enum Habillage;
using enum ApresEcriture;

PolitiqueFiche page(Habillage h, bool desactive, int message, ApresEcriture apres)
{
    PolitiqueFiche p;
    p.habillage = h;
    p.desactiveChargement = desactive;
    p.messageErreurChargement = message;
    p.apresEcriture = apres;
    return p;
}

std::map<ClasseFiche, PolitiqueFiche> politiques()
{
    using C = ClasseFiche;
    // Entries are stored as copies, so a local policy must be fully adjusted before its
    // assignment; later changes to it would not reach the table.
    std::map<C, PolitiqueFiche> t;
    t[C::TFormEnvoiAlarmeGene] = page(Detail, false, 17, RemplitArbre);
    t[C::TFormEnvoiAlarme] = page(Detail, false, 17, TriLibelle);
    t[C::TFormDestinataire] = page(Detail, true, 25, TriLibelle);
    t[C::TFormFerie] = page(Simple, false, 25, Rien);

    PolitiqueFiche record = page(Simple, false, 25, RechargeRafraichit);
    record.proprieteArbre = "SETUP";
    record.testMemeDesactive = true;
    t[C::TFormRecord] = record;

    PolitiqueFiche voies = page(Simple, true, 25, RechargeRafraichitPuisTest);
    voies.proprieteArbre = "VOIES";
    voies.finOk = FinOk::RemplitGrille;
    t[C::TFormRecordVoies] = voies;

    PolitiqueFiche stockage = page(Simple, true, 25, Rien);
    stockage.afficheAvantChargement = true;
    t[C::TFormStockage] = stockage;

    PolitiqueFiche periph = page(Simple, false, 25, TriLibellePuisTest);
    periph.redimensionne = false;
    periph.maximiseALaMontre = true;
    // FicheValidee skips the modification test at the end of Ok, so it is paired here, as in the
    // other entries using it, with an after-write choice that already runs the test.
    periph.finOk = FinOk::FicheValidee;
    t[C::TFormPeriphIO] = periph;

    t[C::TFormTelecommande] = page(Detail, false, 17, TriLibelle);

    // Message number 0 selects the text set on the next line, so the two must be changed together.
    PolitiqueFiche plan = page(Simple, true, 0, TestPuisTriLibelle);
    plan.texteErreurChargement = "Impossible d'afficher les informations";
    plan.effaceLibelleApresTri = true;
    plan.finOk = FinOk::FicheValidee;
    t[C::TFormPlan] = plan;

    PolitiqueFiche monitoring = page(Detail, false, 17, TriLibellePuisTest);
    monitoring.effaceLibelleApresTri = true;
    monitoring.finOk = FinOk::FicheValidee;
    monitoring.testMemeDesactive = true;
    t[C::TFormMonitoring] = monitoring;

    PolitiqueFiche utilisateur = page(Utilisateur, true, 25, TestPuisTriLibelle);
    utilisateur.activationRecharge = true;
    utilisateur.finOk = FinOk::FicheValidee;
    t[C::TFormUtilisateur] = utilisateur;

    PolitiqueFiche plaque = page(Detail, true, 25, TriLibelle);
    plaque.doubleTampon = false;
    plaque.chargementEffaceLibelle = false; // once the plate is renamed, every save re-sorts
    t[C::TFormPlaque] = plaque;

    PolitiqueFiche caisse = page(Detail, true, 25, TriLibelle);
    caisse.chargementEffaceLibelle = false;
    caisse.redimensionne = false;
    t[C::TFormCaisse] = caisse;

    // Starts as a copy of the caisse policy, so it also keeps the label flag across loads and
    // leaves the panels unplaced on resize; a change to caisse above reaches this entry too.
    PolitiqueFiche acces = caisse;
    acces.policeCouleurSeule = true;
    t[C::TFormAcces] = acces;

    PolitiqueFiche mesures = page(Detail, true, 25, TriLibelle);
    mesures.chargementEffaceLibelle = false;
    t[C::TFormMesures] = mesures;
    t[C::TFormRecoFace] = mesures;

    // For the classes from here on, the frame runs no sort, reload or tree step after the write:
    // Page leaves that to the page itself.
    t[C::TFormPlaques] = page(Simple, true, 17, Page);
    t[C::TFormPlanning] = page(Simple, true, 25, Page);
    t[C::TFormSensor] = page(Simple, true, 25, Page);
    t[C::TFormTracking] = page(Simple, true, 17, Page);
    t[C::TFormRonde] = page(Simple, false, 25, Page);
    t[C::TFormPlanningPtz] = page(Simple, true, 25, Page);
    t[C::TFormObjet] = page(Simple, true, 17, Page);
    t[C::TFormCirculation] = page(Simple, true, 17, Page);
    return t;
}

} // namespace

const PolitiqueFiche& PolitiqueDe(ClasseFiche classe)
{
    // Never modified once built, so the returned references stay valid until the program ends.
    static const std::map<ClasseFiche, PolitiqueFiche> table = politiques();
    static const PolitiqueFiche cadre;
    auto it = table.find(classe);
    // A class without an entry gets the plain defaults: Simple skin, load error message 25 and
    // nothing run after the write.
    return it == table.end() ? cadre : it->second;
}
