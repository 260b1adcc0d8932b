/*
 * Prepares the access, measurement and face recognition pages, each on the first record of its
 * table, and the plate import dialog. `pointDemo` makes that record if the table is empty and
 * links it to cameras; the view then selects its node in the tree and returns the window itself.
 */
#include "tools/zozivezo/capture_points.h"

#include <algorithm>

#include "zozivezo/pages/import_plaques/d_import_plaques.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/form_reglage.h"

namespace {

// A point of `table` (made when the table is empty) linked to the demo's first two cameras.
template <class T, std::size_t N>
T& pointDemo(std::array<T, N>& table, int32_t& nb, int32_t (*initialise)(int32_t), const char* libelle)
{
    // A table that already has records keeps its count, and its first record is reused with a new
    // label and camera list.
    if (nb == 0 && initialise(0) > 0)
        nb = 1;
    T& p = table[0];
    // A null label leaves the record's own.
    if (libelle)
        p.FixeLibelle(libelle);
    auto cameras = p.ListeCameras();
    // With one camera in the tables, min(2, 1) links one and the count written below is 1.
    const int32_t n = std::min<int32_t>(2, Tables().NbCameras);
    for (int32_t i = 0; i < n; ++i)
        cameras.fixeEntier(std::size_t(i), 0, Tables().ParametresCameras[std::size_t(i)].Id());
    cameras.fixeCompte(n);
    return p;
}

} // namespace

QWidget* VueAcces(TFormReglage& fenetre)
{
    TablesParametres& t = Tables();
    // A reference, not a copy: the code set next has to reach the table that the page is opened
    // on.
    auto& a = pointDemo(t.ParametresControlesAcces, t.NbAcces, InitialiseAcces, "porte 3");
    a.FixeCode(3);
    fenetre.RafraichitArbre("ACCES", a.Id(), "SETUP");
    return &fenetre;
}

QWidget* VueMesures(TFormReglage& fenetre)
{
    TablesParametres& t = Tables();
    const auto& m = pointDemo(t.ParametresMesures, t.NbMesures, InitialiseMesure, "Cuve nord");
    fenetre.RafraichitArbre("MESURES", m.Id(), "SETUP");
    return &fenetre;
}

QWidget* VueRecoFaces(TFormReglage& fenetre)
{
    TablesParametres& t = Tables();
    const auto& r = pointDemo(t.ParametresRecoFaces, t.NbRecoFaces, InitialiseRecoFace, "Hall d'accueil");
    fenetre.RafraichitArbre("RECO_FACE", r.Id(), "SETUP");
    return &fenetre;
}

// The dialog with a file chosen and the first two cameras selected.
QWidget* VueImportPlaques(TFormReglage& /*fenetre*/)
{
    // Made without a parent and returned shown, so it is not freed along with the window.
    auto* d = new TDImportPlaques(nullptr);
    d->EditFichier->setText("/home/exploitation/plaques.txt");
    for (int i = 0; i < std::min(2, d->ListBoxCams->count()); ++i)
        d->ListBoxCams->item(i)->setSelected(true);
    d->show();
    return d;
}
