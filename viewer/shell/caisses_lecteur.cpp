/*
 * Replaces the ticket code table with the contents of leo.ini and returns its size.
 */
#include "viewer/shell/caisses_lecteur.h"

#include "viewer/shell/donnees/codes_leo.h"
#include "viewer/base/etat_visualisateur.h"

int ChargeCodesLeo()
{
    CodesLeo& table = TableCodesLeo();
    table = LitFichierCodesLeo(Visu().Dossiers.DossierBase / "leo.ini");
    return static_cast<int>(table.Codes.size());
}
