// The settings program on the demo configuration, as a new user would try it: a camera icon
// added and moved and a plan button added on the demo plan, Ok, then Fichier > Envoyer. The plans
// file changes by exactly those bytes.
#include <QTest>
#include <QTimer>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "services/recorder/configuration_demo.h"
#include "tests/support/gui_app.h"
#include "tests/support/ports_de_test.h"
#include "tests/support/racine_demo.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/entree.h"
#include "zozivezo/pages/plans/d_dlg_bouton.h"
#include "zozivezo/pages/plans/d_dlg_cams.h"
#include "zozivezo/pages/plans/form_plan.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"
#include "zozivezo/window/logique/noeuds.h"

namespace fs = std::filesystem;

namespace {

using P = ParametresPlan;

// Binary mode keeps the bytes as they are on disk, with no newline translation. A file that cannot
// be opened gives an empty string, which the size check in the test then stops.
std::string lit(const fs::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The dialogs answered as the user would: the second camera with "cam.bmp", a navigation to
// the plan itself with "nav.bmp".
int repond(QDialog& dialogue, int32_t idPlan)
{
    if (auto* c = dynamic_cast<TFormDlgCams*>(&dialogue)) {
        c->LstCameras->setCurrentIndex(1);
        c->EditCheminIcone->setText("cam.bmp");
    } else if (auto* b = dynamic_cast<TFormDlgBouton*>(&dialogue)) {
        // The item's data holds the plan's id between tabs. Searching with both tabs keeps id 1
        // from matching 12 or 21.
        for (int i = 0; i < b->LstObjets->count(); ++i)
            if (b->LstObjets->itemData(i).toString().contains("\t" + QString::number(idPlan) + "\t"))
                b->LstObjets->setCurrentIndex(i);
        b->LstObjetsChange();
        b->EditCheminIcone->setText("nav.bmp");
    }
    // Both dialogs derive from DlgIconePlan, so one cast serves either. The result returned is
    // what the page receives in place of the dialog's own run.
    static_cast<DlgIconePlan&>(dialogue).ButtonOkClick();
    return dialogue.result();
}

// Copies the letters without a terminating zero, so the bytes after them keep the value they had
// in the record. The text must fit the field, as nothing here checks it.
void texte(uint8_t* champ, const char* t) { std::memcpy(champ, t, std::strlen(t)); }

} // namespace

TEST(PagePlanDemo, IconsAddedOnTheDemoPlanReachThePlansFile)
{
    using namespace zr8::test;
    guiApp();
    TempFolder racine;
    // Both variables must be set before the demo is written and the program starts, so that it
    // works in the temporary folder. They are declared after racine and thus restored before the
    // folder object is destroyed.
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    CopieRacineDemo(racine.path());
    ASSERT_TRUE(zr8::test::EcritDemoDeTest(racine.path()));
    // Etat() is global to the process: what an earlier test left in it is reset before the program
    // starts.
    Etat().NomProgramme = "zozivezo";
    Etat().FlagFinApplication = 0;
    Etat().Reglages = ReglagesProgramme{};
    const fs::path fichier = racine / "DONNEES" / "plans_v1.dat";
    const std::string avant = lit(fichier);
    ASSERT_GE(avant.size(), P::Taille);
    // A copy of the file's first plan, to which the expected changes are applied by hand once the
    // program has ended.
    P attendu;
    std::memcpy(attendu.octets(), avant.data(), P::Taille);
    const int32_t id = attendu.Id();
    ScriptedMessages boites;
    boites.answers = {zr8::ReponseOui};
    int32_t idCamera = 0;
    bool page = false;
    // WinMain does not return until the program ends, so the user's actions are queued beforehand
    // and run once its event loop turns. The locals captured by reference are still alive then,
    // since this function is waiting in WinMain.
    QTimer::singleShot(0, [&] {
        TFormReglage* f = FormReglage();
        if (!f)
            return;
        f->Arbre->SelectionneNoeud(ChercheNoeudPropriete(f->Arbre->ListBoxTreeData, "PLAN", std::to_string(id), "SETUP"));
        auto* p = dynamic_cast<TFormPlan*>(f->Hote->FicheCourante());
        if (!p)
            return;
        EXPECT_FALSE(p->DonneesModifiees) << "the demo plan loads unchanged";
        p->ExecuteDialogue = [id](QDialog& d) { return repond(d, id); };
        p->AjouteCamera();
        idCamera = Etat().ChoixCameraPlan.Camera;
        // The new camera icon, at 50 %, dragged 50 pixels right and 75 down.
        QLabel* icone = p->IconesCameras[std::size_t(attendu.IconesCameras().compte())];
        // The point 2,2 inside the icon is translated to window coordinates because the mouse
        // events go to the window, which passes them on to the icon. The release is at the press
        // point plus 50,75, so the drag is exactly that far.
        const QPoint depart = icone->mapTo(icone->window(), QPoint(2, 2));
        QTest::mousePress(icone->window()->windowHandle(), Qt::LeftButton, {}, depart);
        QTest::mouseMove(icone->window()->windowHandle(), depart + QPoint(50, 75));
        QTest::mouseRelease(icone->window()->windowHandle(), Qt::LeftButton, {}, depart + QPoint(50, 75));
        p->AjouteBouton();
        // Ok comes first, and clears the page's modified mark; the send from the menu follows, and
        // closing the window comes last because it ends WinMain.
        p->ButtonOkClick();
        EXPECT_FALSE(p->DonneesModifiees);
        f->MenuFichierEnvoiClick();
        page = true;
        f->close();
    });
    EXPECT_EQ(WinMain({}), 0);
    // Set near the end of the queued actions, so an early return for a missing window or page
    // fails here.
    EXPECT_TRUE(page);
    Etat().FlagFinApplication = 0;

    const auto cams = attendu.IconesCameras();
    const std::size_t c = std::size_t(cams.compte());
    // Positions are percentages of the plan picture: 50 pixels to the right add 10 to the starting
    // 50. Vertically, 262 of 375 pixels is 69.9 %, cut to 69.
    attendu.IconesCameras().fixeEntier(c, P::IconeX, 60);
    attendu.IconesCameras().fixeEntier(c, P::IconeY, 69); // 187 + 75 pixels of 375
    attendu.IconesCameras().fixeEntier(c, P::IconeId, idCamera);
    attendu.IconesCameras().fixeEntier(c, P::IconeEnregistreur, 1);
    // A camera icon record is 36 bytes long and a button record, further down, 53; the label's
    // offset counts from the start of its record.
    texte(attendu.octets() + P::ChampIconesCameras.offset + c * 36 + P::IconeLibelle, "cam.bmp");
    attendu.IconesCameras().fixeCompte(int32_t(c) + 1);
    const std::size_t b = std::size_t(attendu.Boutons().compte());
    // The button was never dragged, so it stays at the centre. Its kind 1 is a navigation and its
    // target the plan itself.
    attendu.Boutons().fixeEntier(b, P::IconeX, 50);
    attendu.Boutons().fixeEntier(b, P::IconeY, 50);
    attendu.Boutons().fixeEntier(b, P::BoutonCible, id);
    attendu.Boutons().fixeOctet(b, P::BoutonGenre, 1);
    texte(attendu.octets() + P::ChampBoutons.offset + b * 53 + P::BoutonTexte, "nav.bmp");
    attendu.Boutons().fixeCompte(int32_t(b) + 1);
    // Only the first plan's bytes are replaced. The rest of the expected file is the old one, so a
    // change to another plan also fails the comparison.
    std::string apres = avant;
    std::memcpy(apres.data(), attendu.octets(), P::Taille);
    EXPECT_EQ(idCamera > 0, true);
    EXPECT_TRUE(lit(fichier) == apres) << "plans_v1.dat differs from the expected bytes";
}
