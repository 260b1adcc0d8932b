/*
 * Defines two pages that differ only in the table, title and note they hand to FichePointCameras.
 * Neither overrides CodeSaisi, so their save check looks at the label alone.
 */
#include "zozivezo/pages/points/form_mesures.h"

#include "platform/cp1252.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

// TableDePoints keeps references to the table and its count, so later checks see the current
// points, and both must outlive the page.
TablePoints tableMesures()
{
    TablesParametres& t = Tables();
    return TableDePoints(t.ParametresMesures, t.NbMesures, ChercheMesure, TrieMesures,
                         ansi("Une caméra ne peut être affectée à plus de 10 point de mesures"));
}

TablePoints tableRecoFaces()
{
    TablesParametres& t = Tables();
    return TableDePoints(t.ParametresRecoFaces, t.NbRecoFaces, ChercheRecoFace, TrieRecoFaces,
                         ansi("Une caméra ne peut être affectée à plus de 10 reconnaissances faciales"));
}

} // namespace

// The note under the grid says what the page enforces: 10 points per camera.
TFormMesures::TFormMesures(QWidget* proprietaire)
    : FichePointCameras(ClasseFiche::TFormMesures, proprietaire, tableMesures(), "Points de mesures ",
                        "Une caméra ne peut être associée à plus de 10 points de mesures différents")
{
    // Termine is left to the derived constructor; with no control or binding to add, it can run at
    // once.
    Termine();
}

// The empty note is hidden by the base page, but the limit of 10 points per camera is still passed
// on when cameras are added.
TFormRecoFace::TFormRecoFace(QWidget* proprietaire)
    : FichePointCameras(ClasseFiche::TFormRecoFace, proprietaire, tableRecoFaces(), "Reconaissance faciale", "")
{
    Termine();
}

void EnregistrePagesMesuresRecoFace(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormMesures, [](QWidget* p) { return new TFormMesures(p); });
    hote.EnregistreFiche(ClasseFiche::TFormRecoFace, [](QWidget* p) { return new TFormRecoFace(p); });
}
