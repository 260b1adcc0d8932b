// The settings program on the demo configuration, as a new user would try it: the demo rule
// given a motion trigger on two cameras, a mail action and one recipient, Ok, then Fichier >
// Envoyer. The rules file changes by exactly those bytes.
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "services/recorder/configuration_demo.h"
#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/ports_de_test.h"
#include "tests/support/racine_demo.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/selections_scriptees.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/entree.h"
#include "zozivezo/pages/alarms/form_envoi_alarme.h"
#include "zozivezo/pages/form_liste.h"
#include "zozivezo/pages/selections.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"
#include "zozivezo/window/logique/noeuds.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk; a text-mode read could translate line ends and
// shift the offsets used below.
std::string lit(const fs::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void choisit(zr8::test::SelectionsScriptees& s, std::vector<std::pair<int32_t, int32_t>> choix)
{
    s.etapes.push_back([choix](QDialog& d) {
        auto entrees = SelectionListe().Entrees();
        for (std::size_t i = 0; i < choix.size(); ++i) {
            entrees.fixeEntier(i, TamponSelectionListe::Valeur1, choix[i].first);
            entrees.fixeEntier(i, TamponSelectionListe::Valeur2, choix[i].second);
        }
        dynamic_cast<TFormListe&>(d).NbSelection = int32_t(choix.size());
        return int(QDialog::Accepted);
    });
}

} // namespace

TEST(PagesAlarmesDemo, ARuleEditedOnTheDemoReachesTheRulesFile)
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
    const fs::path alarmes = racine / "DONNEES" / "alarmes_v1.dat";
    std::string regle = lit(alarmes);
    // The patches at the end use fixed offsets, so a file of another size stops the test here.
    ASSERT_EQ(regle.size(), 7331u);
    const int32_t id = LitEntier(regle, 4);
    ScriptedMessages boites;
    boites.answers = {zr8::ReponseOui};
    SelectionsScriptees selections;
    // Steps are consumed in the order of the clicks: the two cameras answer BtnCamAjtClick, the
    // single recipient answers BtnDestAjtClick.
    choisit(selections, {{1, 1}, {2, 1}});
    choisit(selections, {{1, 0}});
    bool page = false;
    // Queued before WinMain because WinMain runs the event loop and returns once the window has
    // closed; the whole scenario takes place inside this callback. The flag page stays false if
    // the form or the page was not found.
    QTimer::singleShot(0, [&] {
        TFormReglage* f = FormReglage();
        if (!f)
            return;
        f->Arbre->SelectionneNoeud(
            ChercheNoeudPropriete(f->Arbre->ListBoxTreeData, "ENVOIALARME", std::to_string(id), "ACTION"));
        auto* p = dynamic_cast<TFormEnvoiAlarme*>(f->Hote->FicheCourante());
        if (!p)
            return;
        p->cbSurAlarmeMvt->setChecked(true);
        p->BtnCamAjtClick();
        p->cbEnvoiMail->setChecked(true);
        p->BtnDestAjtClick();
        p->ButtonOkClick();
        EXPECT_FALSE(p->DonneesModifiees);
        EXPECT_TRUE(boites.shown.empty()) << "the page saved without a refusal";
        f->MenuFichierEnvoiClick();
        page = true;
        // Closing comes last, since it is what lets WinMain return.
        f->close();
    });
    EXPECT_EQ(WinMain({}), 0);
    EXPECT_TRUE(page);
    // Only the window's own questions: the send's confirmation and the close's.
    ASSERT_EQ(boites.shown.size(), 2u);
    EXPECT_EQ(boites.shown[0].texte, "Enregistrer les modifications ?");
    // Puts the shared stop flag back for the tests that follow in this process.
    Etat().FlagFinApplication = 0;
    // The expected file is the one read before the run with these fields patched in. Comparing
    // whole files also catches a write that lands anywhere else.
    PoseOctet(regle, 711, 1);
    PoseEntier(regle, 719, 1);
    PoseEntier(regle, 723, 2);
    PoseEntier(regle, 2011, 2);
    PoseOctet(regle, 1920, 1);
    PoseEntier(regle, 1931, 1);
    PoseEntier(regle, 2019, 1);
    EXPECT_EQ(lit(alarmes), regle);
}
