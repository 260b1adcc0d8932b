// The settings program on the demo configuration, as a new user would try it: 14 July made
// holiday 1 and the days to keep changed, Ok on each page, then Fichier > Envoyer. The holidays
// and recorder files change by exactly those bytes, and by the closure dates that the storage
// page stores as today because the demo holds none.
#include <QTimer>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "services/recorder/configuration_demo.h"
#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/ports_de_test.h"
#include "tests/support/racine_demo.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/entree.h"
#include "zozivezo/pages/holidays/form_ferie.h"
#include "zozivezo/pages/storage/dates_fermeture.h"
#include "zozivezo/pages/storage/form_stockage.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"
#include "zozivezo/window/logique/noeuds.h"

namespace fs = std::filesystem;

namespace {

std::string lit(const fs::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

template <class P> P* choisit(TFormReglage& f, const char* objet, const char* id, const char* propriete)
{
    f.Arbre->SelectionneNoeud(ChercheNoeudPropriete(f.Arbre->ListBoxTreeData, objet, id, propriete));
    return dynamic_cast<P*>(f.Hote->FicheCourante());
}

} // namespace

TEST(StockageFeriesDemo, AHolidayAndTheDaysToKeepReachTheFilesByExactlyTheirBytes)
{
    using namespace zr8::test;
    guiApp();
    TempFolder racine;
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    CopieRacineDemo(racine.path());
    ASSERT_TRUE(zr8::test::EcritDemoDeTest(racine.path()));
    Etat().NomProgramme = "zozivezo";
    Etat().FlagFinApplication = 0;
    Etat().Reglages = ReglagesProgramme{};
    const fs::path feries = racine / "DONNEES" / "feries_v1.dat";
    const fs::path enregistreurs = racine / "DONNEES" / "enregistreurs_v1.dat";
    std::string ferie = lit(feries), enregistreur = lit(enregistreurs);
    ASSERT_EQ(enregistreur.size(), 7805u);
    ASSERT_EQ(LitEntier(enregistreur, 2819), 30);

    ScriptedMessages boites;
    bool pages = false;
    QTimer::singleShot(0, [&] {
        TFormReglage* f = FormReglage();
        auto* pageFerie = f ? choisit<TFormFerie>(*f, "FERIE", "0", "SETUP") : nullptr;
        if (!pageFerie)
            return;
        pageFerie->ComboBoxJour[0]->setCurrentIndex(13);
        pageFerie->ComboBoxMois[0]->setCurrentIndex(7);
        pageFerie->ButtonOkClick();
        auto* pageStockage = choisit<TFormStockage>(*f, "RECORDER", "1", "STOCKAGE");
        if (!pageStockage)
            return;
        pageStockage->SpinJoursStockDefaut->setValue(15);
        pageStockage->ButtonOkClick();
        EXPECT_FALSE(pageStockage->DonneesModifiees);
        f->MenuFichierEnvoiClick();
        pages = true;
        f->close();
    });
    EXPECT_EQ(WinMain({}), 0);
    EXPECT_TRUE(pages);
    Etat().FlagFinApplication = 0;

    PoseEntier(ferie, 4, 13);
    PoseEntier(ferie, 8, 7);
    EXPECT_EQ(lit(feries), ferie);
    // The closure dates were never set: the saved page stores the day its pickers showed,
    // today's (the annual closure itself stays off).
    PoseEntier(enregistreur, 2819, 15);
    const std::string ecrit = lit(enregistreurs);
    ASSERT_EQ(ecrit.size(), enregistreur.size());
    const auto date = [&](std::size_t offset) {
        double d = 0;
        std::memcpy(&d, ecrit.data() + offset, sizeof d);
        return d;
    };
    constexpr std::size_t FermetureAnnuelle = 3332, DebutFermeture = 3333, FinFermeture = 3341;
    EXPECT_EQ(ecrit[FermetureAnnuelle], enregistreur[FermetureAnnuelle]);
    const QDate jour = QDate::currentDate();
    EXPECT_EQ(JourDeDateOle(date(DebutFermeture)), jour);
    EXPECT_EQ(JourDeDateOle(date(FinFermeture)), jour);
    std::string attendu = enregistreur;
    attendu.replace(DebutFermeture, 16, ecrit, DebutFermeture, 16);
    EXPECT_EQ(ecrit, attendu);
    // The send's question and the quit's: no page asked or refused anything.
    std::vector<std::string> titres;
    for (const auto& b : boites.shown)
        titres.push_back(b.titre);
    EXPECT_EQ(titres, (std::vector<std::string>{"Enregistrer", "Quitter"}));
}
