#pragma once
// The playback queries of the hour bar, the calendar, the markers and the search dialogs. In
// local mode each is answered from the recording tree (reponses_locales.h); otherwise its text
// goes on the control connection and the reply is read. Any failure answers 0, no flags or an
// empty listing. Numbers in replies are read in 32 bits, saturating.
#include <cstdint>
#include <string>

#include "viewer/base/enregistreur/connexion_controle.h"
#include "libs/recordings/reponses_locales.h"

// A day of a camera as the queries name it: its recording root and the date "dd-mm-yyyy".
struct JourCamera {
    std::string racine;
    std::string date;
};

int AlarmesHeure(ConnexionControle& c, const JourCamera& jour, int heure, int codec);
Drapeaux24 Alarmes24Heures(ConnexionControle& c, const JourCamera& jour, int codec);
Drapeaux60 AlarmesMinutes(ConnexionControle& c, const JourCamera& jour, int heure, int codec, bool detail);
// 0..5 as EtatMinute, from the recorder as from the files.
int AlarmeMinute(ConnexionControle& c, const JourCamera& jour, int heure, int minute, int codec, bool detail);
int32_t DensiteMinute(ConnexionControle& c, const JourCamera& jour, int heure, int minute);
int32_t ComptageMinute(ConnexionControle& c, const JourCamera& jour, int heure, int minute);
// 0 none, else second + 1 of the first matching reading (1 when its line has no second); in
// local mode also its plate, from line `debut` on.
Lecture PlaqueMinute(ConnexionControle& c, const JourCamera& jour, int heure, int minute, const std::string& filtre,
                     int debut = 0);
// 0 none, else a positive number; in local mode 1 with the second and the name.
Lecture VisageMinute(ConnexionControle& c, const JourCamera& jour, int heure, int minute, const std::string& filtre,
                     int debut = 0);

// The day listings, written into `liste` (a file of the call's own in the work folder, removed
// with it): 0 when the listing file was written.
int AlarmesJournee(ConnexionControle& c, const JourCamera& jour, int codec, const std::string& camera,
                   FichierTransfert& liste);
int JourneePlaques(ConnexionControle& c, const JourCamera& jour, const std::string& camera,
                   const std::string& filtre, FichierTransfert& liste);
int JourneeVisages(ConnexionControle& c, const JourCamera& jour, const std::string& camera,
                   const std::string& filtre, FichierTransfert& liste);

// A minute's motion lines (".crd") from the recorder, through DemandeRecapDonnees.
int DemandeRecapCrd(ConnexionControle& c, const std::string& camera, const std::string& date, int heure, int minute,
                    FichierTransfert& liste);

// The summaries, each on a connection of its own to `adresse` (dotted IPv4) and `port`; days
// are whole day numbers (since 30 December 1899). 0 when anything came.
struct RecorderControle {
    std::string adresse;
    int32_t port = 0;
};
int RecapCaisse(const ReglagesControle& r, const RecorderControle& enregistreur, const std::string& camera,
                int premierJour, int dernierJour, int caisse, FichierTransfert& liste);
int RecapControleAcces(const ReglagesControle& r, const RecorderControle& enregistreur, const std::string& camera,
                       int premierJour, int dernierJour, FichierTransfert& liste);
