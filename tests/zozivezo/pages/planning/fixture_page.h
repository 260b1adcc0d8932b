/*
 * Gives each schedule test empty camera tables, two devices and one page at a time inside a parent
 * window. A test writes its cameras first, then calls Ouvre, which shows the page and loads the
 * record with the given id. Drags are sent as mouse events at cell centres, and message boxes are
 * recorded so that Boites can return their numbers.
 */
#pragma once
// The schedule page over cameras and devices built byte by byte, offscreen, with scripted boxes.
#include <QApplication>
#include <gtest/gtest.h>

#include "fixture_camera.h"
#include "platform/cp1252.h"
#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/souris.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/planning/form_planning.h"

namespace zr8::test {

class PagePlanning : public ::testing::Test {
protected:
    void SetUp() override
    {
        VideTables();
        VideFichesOuvertes();
        PosePeripheriques();
        ActionsHoteFiches() = ActionsHote{[this] { ++ficheValidee; }, {}, {}, {}};
        panelForm.resize(1250, 820);
    }
    void TearDown() override
    {
        delete page;
        // The stored action captures this fixture and must not outlive it.
        ActionsHoteFiches() = {};
    }
    void Ouvre(int32_t id)
    {
        delete page;
        page = new TFormPlanning(&panelForm);
        page->resize(panelForm.size());
        page->IdDonnees = id;
        panelForm.show();
        page->show();
        page->AfficheDonnees();
        // Lets pending events, layout among them, run before a test measures cells.
        QApplication::processEvents();
    }
    // Cells of a day grid: the middle of column q, row l, in the grid's coordinates.
    QPoint Cellule(GrilleJour& g, int q, int l) const
    {
        const QRect r = g.RectangleCellule(q, l);
        return r.center();
    }
    void Glisse(GrilleJour& g, int q0, int l0, int q1, int l1)
    {
        appuie(g, Cellule(g, q0, l0));
        survole(g, Cellule(g, q1, l1));
        relache(g, Cellule(g, q1, l1));
    }
    std::vector<int> Boites() const
    {
        std::vector<int> n;
        for (const DemandeMessage& d : messages.shown)
            n.push_back(d.numeroMessage);
        return n;
    }

    // Declared before panelForm because Qt needs the application to exist before a widget is
    // built.
    QApplication& application = guiApp();
    ScriptedMessages messages;
    QWidget panelForm;
    TFormPlanning* page = nullptr;
    int ficheValidee = 0;
};

} // namespace zr8::test
