/*
 * Measures filling the settings tree, filling a bare QTreeWidget with the same captions, and
 * looking up nodes. All three go through one shared bench object, which starts the GUI
 * application, then fills the global tables that the tree content is built from. The tables must
 * therefore be full before any tree is filled, and the lookup benchmark fills the tree itself
 * rather than rely on another having run.
 */
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include "support/gui_app.h"
#include "support/temp_folder.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/logique/contenu_arbre.h"

namespace {

// Gives the first n entries ids from 1 and a caption, then sets the count; the table must hold at
// least n entries.
template <class A> void remplit(A& table, int32_t& nombre, int32_t n)
{
    for (int32_t i = 0; i < n; ++i) {
        table[size_t(i)].FixeId(i + 1);
        table[size_t(i)].FixeLibelle("OBJET " + std::to_string(i + 1));
    }
    nombre = n;
}

void configurationPleine()
{
    // Starts from empty tables so that nothing but the entries set below appears in the tree.
    VideTables();
    TablesParametres& t = Tables();
    for (int i = 0; i < CapaciteCameras; ++i) {
        t.ParametresCameras[size_t(i)].FixeId(i + 1);
        t.ParametresCameras[size_t(i)].FixeLibelle("CAM" + std::to_string(i + 1));
        t.ParametresCameras[size_t(i)].FixePilotable(1);
    }
    t.NbCameras = CapaciteCameras;
    for (int i = 0; i < CapacitePlaques; ++i) {
        t.ParametresPlaques[size_t(i)].FixeId(i + 1);
        // Starting at 100000 keeps the plates the same length: AA100000, AA100001 and so on.
        t.ParametresPlaques[size_t(i)].FixePlaque("AA" + std::to_string(100000 + i));
    }
    t.NbPlaques = CapacitePlaques;
    for (int i = 0; i < 100; ++i) {
        t.ParametresUtilisateurs[size_t(i)].FixeId(i + 1);
        t.ParametresUtilisateurs[size_t(i)].FixeLogin("UTIL_" + std::to_string(i + 1));
    }
    t.NbUtilisateurs = 100;
    remplit(t.ParametresPlans, t.NbPlans, 100);
    remplit(t.ParametresPeripheriques, t.NbPeripheriques, 100);
    remplit(t.ParametresDestinataires, t.NbDestinataires, 100);
    remplit(t.ParametresAlarmes, t.NbAlarmes, 100);
    remplit(t.ParametresCaisses, t.NbCaisses, 100);
    remplit(t.ParametresControlesAcces, t.NbAcces, 100);
    remplit(t.ParametresMesures, t.NbMesures, 100);
    remplit(t.ParametresRecoFaces, t.NbRecoFaces, 100);
    remplit(t.ParametresTelecommandes, t.NbTelecommandes, 100);
}

// The widget is declared before the tree that receives its address, so it is built first and
// destroyed last. The constructor body runs after both.
struct Banc {
    zr8::test::TempFolder racine;
    QTreeWidget widget;
    ArbreReglage arbre{&widget, nullptr};
    Banc()
    {
        Etat().Dossiers.RepProgramme = racine.path();
        configurationPleine();
    }
};

Banc& banc()
{
    // Qt needs the application object before any widget is constructed, so this precedes the
    // bench.
    zr8::test::guiApp();
    // Built on first use and never deleted, so no widget destructor runs during static destruction
    // at exit.
    static Banc* b = new Banc;
    return *b;
}

void BM_RemplitArbre(benchmark::State& state)
{
    Banc& b = banc();
    for (auto _ : state)
        b.arbre.RemplitArbre(0);
    state.counters["nodes"] = b.arbre.NombreNoeuds();
}
BENCHMARK(BM_RemplitArbre)->Unit(benchmark::kMillisecond);

// The same captions into a bare tree widget, parents as the settings tree has them.
void BM_QTreeWidgetNu(benchmark::State& state)
{
    // The tree in it is not used here; the call makes sure that the application exists and the
    // tables are full.
    Banc& b = banc();
    // Computed once outside the loop: the timing covers the widget work and the caption
    // conversion, not the building of the content.
    const std::vector<BrancheArbre> branches = ContenuArbre(Tables(), Etat().Reglages, false);
    QTreeWidget nu;
    for (auto _ : state) {
        nu.setUpdatesEnabled(false);
        nu.clear();
        std::vector<QTreeWidgetItem*> items;
        items.reserve(branches.size());
        for (const BrancheArbre& br : branches) {
            // A parent is an index into the items already created, so it must come before its
            // children in the list; a negative one means top level.
            auto* n = br.Parent >= 0 ? new QTreeWidgetItem(items[size_t(br.Parent)]) : new QTreeWidgetItem(&nu);
            n->setText(0, QString::fromLatin1(br.Noeud.substr(0, 100)).trimmed());
            items.push_back(n);
        }
        nu.setUpdatesEnabled(true);
    }
    (void)b;
}
BENCHMARK(BM_QTreeWidgetNu)->Unit(benchmark::kMillisecond);

void BM_MilleChercheNoeud(benchmark::State& state)
{
    Banc& b = banc();
    b.arbre.RemplitArbre(0);
    for (auto _ : state) {
        int trouves = 0;
        // 37 shares no factor with 5000, so the 1,000 ids are all different and spread over 1 to
        // 5000: 1, 38, 75, up to 4996, then 33.
        for (int i = 0; i < 1000; ++i)
            trouves += ChercheNoeud(b.arbre.ListBoxTreeData, "BDD_PLAQUE", 1 + (i * 37) % 5000, "SETUP") >= 0;
        benchmark::DoNotOptimize(trouves);
    }
}
BENCHMARK(BM_MilleChercheNoeud)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
