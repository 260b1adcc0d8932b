#pragma once
// The weekly schedule editor on a small alarm-rule page, over a rule record built byte by byte
// (id at 4, the 672-byte table at 39), shown on Qt's offscreen platform and used with the mouse.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <cstring>
#include <memory>
#include <string>

#include "controls/qjv_bouton.h"
#include "fiche_planning_preuve.h"
#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/souris.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/grille_jour.h"
#include "libs/store/tables/tables_parametres.h"

namespace zr8::test {

constexpr std::size_t OffsetPlanningAlarme = 39;
constexpr int32_t IdRegle = 3;

inline PlanningHebdo Rempli(uint8_t v)
{
    PlanningHebdo p;
    p.fill(v);
    return p;
}

inline void PoseRegle(const PlanningHebdo& planning)
{
    std::string r = RecordVide(ParametresAlarme::Taille);
    PoseEntier(r, 4, IdRegle);
    r.replace(OffsetPlanningAlarme, planning.size(), reinterpret_cast<const char*>(planning.data()), planning.size());
    std::memcpy(Tables().ParametresAlarmes[0].octets(), r.data(), r.size());
    Tables().NbAlarmes = 1;
}

inline PlanningHebdo TableDeLaRegle()
{
    PlanningHebdo p;
    std::memcpy(p.data(), Tables().ParametresAlarmes[0].octets() + OffsetPlanningAlarme, p.size());
    return p;
}

class GrilleHebdoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VideTables();
        VideFichesOuvertes();
        PoseRegle(Rempli(0));
        hote.resize(1200, 520);
        page = new FichePlanningPreuve(&hote, OptionsGrilleHebdo::SortiesEtAlarmes());
        page->resize(hote.size());
        Charge(Rempli(0));
        ASSERT_TRUE(montre(hote));
    }
    void TearDown() override { delete page; }

    // The rule's table becomes `planning` and the page loads it.
    void Charge(const PlanningHebdo& planning)
    {
        PoseRegle(planning);
        page->IdDonnees = IdRegle;
        page->AfficheDonnees();
        page->tests = 0;
    }
    GrilleHebdo& E() { return *page->Grille; }
    GrilleJour& G(int n) { return *E().Grille[std::size_t(n - 1)]; }
    int W() { return E().LargeurCellule; }
    // The middle of cell c of a day grid, in the grid's own coordinates.
    QPoint Cellule(GrilleJour& g, int c) { return {GrilleJour::Bord + c * (W() + 1) + W() / 2, g.height() / 2}; }
    void Survole(GrilleJour& g, QPoint point) { QTest::mouseMove(fenetreDe(g), dansFenetre(g, point)); }
    // A press on cell c0, the pointer dragged to c1, held.
    void Appuie(GrilleJour& g, int c0, int c1)
    {
        appuie(g, Cellule(g, c0));
        Survole(g, Cellule(g, c1));
    }
    void Glisse(GrilleJour& g, int c0, int c1)
    {
        Appuie(g, c0, c1);
        relache(g, Cellule(g, c1));
    }
    uint32_t PixelCellule(GrilleJour& g, int c) { return pixel(g, Cellule(g, c).x(), Cellule(g, c).y()); }

    QApplication& application = guiApp();
    ScriptedMessages messages;
    QWidget hote;
    FichePlanningPreuve* page = nullptr;
};

// Colours as pixel() gives them (0x00BBGGRR).
constexpr uint32_t PixelActif = 0xFF8080;     // RGB (128, 128, 255)
constexpr uint32_t PixelInactif = 0xFFE8E8;   // the grid's colour, RGB (232, 232, 255)
constexpr uint32_t PixelSelection = 0x800000; // RGB (0, 0, 128)
constexpr uint32_t PixelLacune = 0xFF0000;    // RGB (0, 0, 255)
constexpr uint32_t PixelBlanc = 0xFFFFFF;

} // namespace zr8::test
