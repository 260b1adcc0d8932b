/*
 * Decides whether the logged-on user may act now, from one DroitsVisu record shared by the whole
 * process. AutoriseAction turns the text number from RefusAction, 0 meaning no refusal, into a yes
 * or no and a message box. RefusAction starts with DansPlageHoraire, which takes its time from
 * MomentCourant. The address tests compare the player's two addresses with the local ones held in
 * Visu().
 */
#include "viewer/base/droits_visu.h"

#include <algorithm>
#include <ctime>

#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/langues_message.h"

DroitsVisu& Droits()
{
    static DroitsVisu droits;
    return droits;
}

void DroitsVisu::Reinitialise()
{
    *this = DroitsVisu{};
}

MomentLocal MomentCourant()
{
    const auto& maintenant = Droits().Maintenant;
    return MomentLocalDe(maintenant ? maintenant() : static_cast<int64_t>(std::time(nullptr)));
}

bool IsHoliday()
{
    return EstFerie(Lecteur().Enregistreur, Visu().Dossiers.DossierDonnees / "feries_v1.dat", MomentCourant());
}

bool DansPlageHoraire()
{
    const DroitsVisu& d = Droits();
    if (d.AccesLibre || d.FicheUtilisateur.GestionPlanning() == 0)
        return true;
    return DansPlanning(d.FicheUtilisateur, IsHoliday(), MomentCourant());
}

namespace {

int RefusAction()
{
    // Tested before the playback exemption, so a user outside their hours is refused in playback
    // too.
    if (!DansPlageHoraire())
        return 165;
    const DroitsVisu& d = Droits();
    if (d.AccesLibre || Lecteur().ModeLive == 0)
        return 0;
    // An empty record passes the schedule test, so a missing log-on is caught here.
    if (!d.UtilisateurIdentifie)
        return 166;
    return d.FicheUtilisateur.VerrouillerMosaiques() ? 167 : 0;
}

bool AdresseLocale(const std::string& adresse)
{
    const EtatVisualisateur& etat = Visu();
    if (adresse == etat.AdresseLocale || adresse == "127.0.0.1")
        return true;
    const auto& liste = etat.ListeAdressesLocales;
    return std::find(liste.begin(), liste.end(), adresse) != liste.end();
}

} // namespace

bool AutoriseAction()
{
    DroitsVisu& d = Droits();
    const int texte = RefusAction();
    if (texte && !d.AutoriseActionMuet)
        MessageLangue(texte, zr8::BoiteOk);
    d.AutoriseActionMuet = 0;
    return texte == 0;
}

bool PlanningUtilisateurDefini(const uint8_t* grille)
{
    // No length is passed: the grid must hold JoursPlanning * QuartsParJour bytes.
    return std::any_of(grille, grille + JoursPlanning * QuartsParJour, [](uint8_t c) { return c != 0; });
}

std::string UtilisateurCourant()
{
    const DroitsVisu& d = Droits();
    if (d.AccesLibre)
        return {};
    // A login of 60 bytes comes back as its first 50.
    return std::string(d.FicheUtilisateur.Login()).substr(0, 50);
}

bool AdresseServeurLocale()
{
    return AdresseLocale(Lecteur().AdresseServeur);
}

bool AdresseAlarmesLocale()
{
    return AdresseLocale(Lecteur().AdresseAlarmes);
}
