/*
 * Fills the shared tables with a small known configuration before each test and opens the plans
 * page on it, one plan at a time. The tests write icons straight into the plan records, call ouvre
 * to load a record into the page's buffer, then act through mouse helpers or page methods. The
 * tables are global state, so they are emptied both before and after a test, and the page is
 * destroyed before the last emptying. Message boxes are answered by a script, and pictures live in
 * a temporary folder.
 */
#pragma once
// The plans page on Qt's offscreen platform over a small store: cameras 7 (fixed, "Entrée") and
// 8 (PTZ, "Quai" with a preset name), device 3 ("Boîtier"), plans 1 "Hall" and 2 "Parking",
// and data and drives folders of their own.
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/souris.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/pages/plans/form_plan.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"

namespace zr8::test {

class PagePlan : public ::testing::Test {
protected:
    using P = ParametresPlan;

    void SetUp() override
    {
        guiApp();
        VideTables();
        Etat().Dossiers.RepPlans = dossier / "PLANS";
        Etat().Dossiers.RepBoutons = dossier / "BOUTONS";
        std::filesystem::create_directories(Etat().Dossiers.RepPlans);
        std::filesystem::create_directories(Etat().Dossiers.RepBoutons);
        auto& t = Tables();
        // The literal is split because a hex escape takes every hex digit that follows: "\xE9e"
        // would be read as one escape.
        camera(0, 7, "\xC9ntr\xE9" "e", false);
        camera(1, 8, "Quai", true);
        t.ParametresCameras[1].FixeNomPreset(2, "Porte");
        t.NbCameras = 2;
        t.ParametresPeripheriques[0].FixeId(3);
        t.ParametresPeripheriques[0].FixeLibelle("Bo\xEEtier");
        t.NbPeripheriques = 1;
        t.ParametresPlans[0].FixeId(1);
        t.ParametresPlans[0].FixeLibelle("Hall");
        t.ParametresPlans[1].FixeId(2);
        t.ParametresPlans[1].FixeLibelle("Parking");
        t.NbPlans = 2;
    }
    void TearDown() override
    {
        page.reset();
        VideTables();
    }
    static void camera(std::size_t i, int32_t id, const char* libelle, bool ptz)
    {
        Tables().ParametresCameras[i].FixeId(id);
        Tables().ParametresCameras[i].FixeLibelle(libelle);
        Tables().ParametresCameras[i].FixePilotable(ptz ? 1 : 0);
    }
    static P& plan(std::size_t i) { return Tables().ParametresPlans[i]; }
    // The name's bytes are zeroed first, so a shorter name leaves no tail of a longer one. Each
    // call adds one to the count, even when the slot was already filled.
    static void placeCamera(P& p, std::size_t i, int32_t id, int x, int y, const char* image = "")
    {
        auto v = p.IconesCameras();
        v.fixeEntier(i, P::IconeX, x);
        v.fixeEntier(i, P::IconeY, y);
        v.fixeEntier(i, P::IconeId, id);
        v.fixeEntier(i, P::IconeEnregistreur, 1);
        for (std::size_t k = 0; k < P::LargeurIconeLibelle; ++k)
            v.fixeOctet(i, P::IconeLibelle + k, 0);
        for (std::size_t k = 0; image[k]; ++k)
            v.fixeOctet(i, P::IconeLibelle + k, uint8_t(image[k]));
        v.fixeCompte(v.compte() + 1);
    }
    static void placeBouton(P& p, std::size_t i, int32_t cible, uint8_t genre, uint8_t preset, int x, int y,
                            const char* image = "")
    {
        auto v = p.Boutons();
        v.fixeEntier(i, P::IconeX, x);
        v.fixeEntier(i, P::IconeY, y);
        v.fixeEntier(i, P::BoutonCible, cible);
        v.fixeOctet(i, P::BoutonGenre, genre);
        v.fixeOctet(i, P::BoutonPreset, preset);
        for (std::size_t k = 0; image[k]; ++k)
            v.fixeOctet(i, P::BoutonTexte + k, uint8_t(image[k]));
        v.fixeCompte(v.compte() + 1);
    }
    static void image(const std::filesystem::path& fichier, int largeur, int hauteur, const char* format)
    {
        QImage i(largeur, hauteur, QImage::Format_RGB32);
        i.fill(Qt::red);
        ASSERT_TRUE(i.save(QString::fromStdString(fichier.string()), format));
    }
    // The page is built once and reused, so a second call loads another plan into the same
    // widgets, and leftovers of the first would show.
    TFormPlan& ouvre(int32_t id)
    {
        if (!page) {
            page = std::make_unique<TFormPlan>(nullptr);
            page->resize(700, 650);
            EXPECT_TRUE(montre(*page));
        }
        page->IdDonnees = id;
        EXPECT_TRUE(page->AfficheDonnees());
        return *page;
    }
    // A right press on an icon selects it and opens the menu, which is closed again.
    void pressionDroite(QLabel& icone)
    {
        appuie(icone, {2, 2}, Qt::RightButton);
        page->PopupMenuIcone->hide();
        relache(icone, {2, 2}, Qt::RightButton);
    }
    // isVisibleTo asks about the button relative to the page, so the answer does not depend on the
    // page itself being shown.
    bool modifiee() const { return page->ButtonOk->isVisibleTo(page.get()); }

    // Order matters: disques is built from dossier, and members are destroyed in reverse, so the
    // folder outlives the page that uses it.
    TempFolder dossier;
    ScopedEnv disques{"ZR8_DRIVES", (dossier / "drives").string()};
    ScriptedMessages boites;
    std::unique_ptr<TFormPlan> page;
};

} // namespace zr8::test
