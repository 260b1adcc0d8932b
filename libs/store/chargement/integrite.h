#pragma once
// The integrity run over the loaded tables: every reference from one record to a record that no
// longer exists is repaired (the entry cleared or removed from its list), counted per holder group
// in Chargement().CorrectionsIntegrite, marked as an unsaved change and reported in the journal.
#include "libs/store/enregistrements/enregistrements.h"

// True when nothing had to be repaired.
bool VerifieIntegrite();
// The same repairs, counted (and the missing cameras noted) in Chargement() but neither marked
// as a change nor journalled: what a load of the tables would repair. The total.
int32_t ReparationsIntegrite();

// The checks of one record; each returns the number of repairs.
namespace integrite {
int VerifieEnregistreur(ParametresEnregistreur& r);
int VerifieMonitoring(ParametresMonitoring& r);
int VerifieUtilisateur(ParametresUtilisateur& r);
int VerifieCamera(ParametresCamera& r);
int VerifiePlan(ParametresPlan& r);
int VerifieDestinataire(ParametresDestinataire& r);
int VerifieAlarme(ParametresAlarme& r);
// Cash registers, known plates, access controls, measurement points, face-recognition points.
int VerifieCamerasListe(zr8::ListeEnregistrement cameras);
} // namespace integrite
