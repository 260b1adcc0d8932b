/*
 * Holds the actions behind the window's timers, free of widgets: callers pass in the bus and the
 * way to end the loop, while the rest comes from the shared viewer state.
 */
#include "viewer/shell/etats/minuteries_visu.h"

#include "platform/bus/bus.h"
#include "platform/clock.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/langues_message.h"
#include "viewer/base/programmes_lecteur.h"
#include "libs/store/historique.h"

void TimerWATCHDOGTimer(zr8::bus::Bus* bus)
{
    if (bus)
        bus->post(Visu().Messages[MessageZr8::WATCHDOG_VISU], 0, 0);
}

void TimerDisplayTimer()
{
    MessageLangue(TexteConfigurationModifiee, zr8::BoiteOk);
}

// Multi-site mode wins over the other two flags: (true, false, true) gives "Ostrapel" without
// arguments.
ProgrammeReglage ChoixProgrammeReglage(bool multiSites, bool enregistreurLocal, bool reglageLimite)
{
    if (multiSites)
        return {"Ostrapel", {}};
    if (!enregistreurLocal && reglageLimite)
        return {"zozivezo", {"LIMITEE"}};
    return {"zozivezo", {}};
}

void TimerReglageTimer(const OptionsReglage& options)
{
    const EtatVisualisateur& etat = Visu();
    EtatLecteur& lecteur = Lecteur();
    EcritHistorique("Demande mode r\xE9glage", 'V', UtilisateurCourant(), 0, "", "");
    const ProgrammeReglage programme = ChoixProgrammeReglage(
        etat.Mots.ModeMultiSites, etat.Mots.EnregistreurLocal, lecteur.Enregistreur.ReglageDistantLimite() != 0);
    LanceProgrammeLibre(etat.Dossiers.DossierBase, programme.Nom, programme.Arguments);
    if (!etat.Mots.EnregistreurLocal)
        return;
    // The order matters: the dispatcher ends and gets its wait, then the flag is set before the
    // loop is told to quit, so that the closing finds it and asks nothing.
    ArreteDispatcheur();
    zr8::clock().sleepMs(options.AttenteFinMs);
    lecteur.FermetureSansQuestion = 1;
    if (options.QuitteBoucle)
        options.QuitteBoucle();
}
