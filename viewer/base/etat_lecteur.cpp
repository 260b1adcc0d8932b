/*
 * Gives access to the single main-window state, built on the first call of Lecteur, and puts it
 * back to its starting values.
 */
#include "viewer/base/etat_lecteur.h"

EtatLecteur& Lecteur()
{
    static EtatLecteur etat;
    return etat;
}

void EtatLecteur::Reinitialise()
{
    // Members are reset one by one, so a new field of EtatLecteur must be added here too.
    ProcessusDispatcheur.reset();
    ProgrammesLances.clear();
    HeureDemarrage = 0;
    ModeLive = 0;
    LiaisonLente = 0;
    DirectXH264Seul = 0;
    FermetureSansQuestion = 0;
    FermetureApresPoussee = 0;
    ConfigurationAbsente = 0;
    DonneesTelechargees = 0;
    AdresseServeur.clear();
    AdresseAlarmes.clear();
    LimiteJournal = LimiteJournalDefaut;
    Enregistreur = ParametresEnregistreur{};
    Transmetteur = ParametresTransmetteur{};
}
