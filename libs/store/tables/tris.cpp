/*
 * Reorders the records held in Tables(): apart from TrieEcrans, each function gives a shared sort
 * one table, its count of records in use, the key field of its record type and, for text keys, the
 * comparison to apply. The functions take no argument and keep no state, so they sort whatever
 * Tables() holds at the call. The table, count and field passed together must belong to the same
 * record type.
 */
#include "libs/store/tables/tris.h"

#include "libs/store/tables/operations_tables.h"
#include "libs/store/tables/tables_parametres.h"

using zr8::texteAvant;
using zr8::texteAvantSansCasse;
using zr8::trieParTexte;

void TrieCameras()
{
    trieParTexte(Tables().ParametresCameras, Tables().NbCameras, ParametresCamera::ChampLibelle, texteAvantSansCasse);
}

void TriePlans()
{
    trieParTexte(Tables().ParametresPlans, Tables().NbPlans, ParametresPlan::ChampLibelle, texteAvantSansCasse);
}

void TrieAlarmes()
{
    trieParTexte(Tables().ParametresAlarmes, Tables().NbAlarmes, ParametresAlarme::ChampLibelle, texteAvantSansCasse);
}

void TrieUtilisateurs()
{
    // The key is the login field here, not a ChampLibelle as for cameras or plans.
    trieParTexte(Tables().ParametresUtilisateurs, Tables().NbUtilisateurs, ParametresUtilisateur::ChampLogin,
                 texteAvantSansCasse);
}

void TrieDestinataires()
{
    trieParTexte(Tables().ParametresDestinataires, Tables().NbDestinataires, ParametresDestinataire::ChampLibelle,
                 texteAvantSansCasse);
}

void TriePeripheriques()
{
    trieParTexte(Tables().ParametresPeripheriques, Tables().NbPeripheriques, ParametresPeripherique::ChampLibelle,
                 texteAvantSansCasse);
}

void TrieEcrans()
{
    // The monitoring records keep their own order; only the content of each one is sorted.
    for (std::size_t i = 0; i < zr8::nbUtilises(Tables().NbMonitorings, CapaciteMonitorings); ++i)
        zr8::trieEcrans(Tables().ParametresMonitorings[i]);
}

void TrieCaisses()
{
    // An integer key puts register 9 before 10; compared as text, "10" would come first.
    zr8::trieParEntier(Tables().ParametresCaisses, Tables().NbCaisses, ParametresCaisse::ChampCodeCaisse);
}

void TriePlaques()
{
    trieParTexte(Tables().ParametresPlaques, Tables().NbPlaques, ParametresPlaque::ChampPlaque, texteAvant);
}

void TrieAcces()
{
    trieParTexte(Tables().ParametresControlesAcces, Tables().NbAcces, ParametresControleAcces::ChampLibelle,
                 texteAvantSansCasse);
}

void TrieMesures()
{
    trieParTexte(Tables().ParametresMesures, Tables().NbMesures, ParametresMesure::ChampLibelle, texteAvantSansCasse);
}

void TrieRecoFaces()
{
    trieParTexte(Tables().ParametresRecoFaces, Tables().NbRecoFaces, ParametresRecoFace::ChampLibelle,
                 texteAvantSansCasse);
}

void TrieTelecommandes()
{
    trieParTexte(Tables().ParametresTelecommandes, Tables().NbTelecommandes, ParametresTelecommande::ChampLibelle,
                 texteAvantSansCasse);
}
