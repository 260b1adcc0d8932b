/*
 * Gives the page tests a known starting state and stands in for the user. Before each test the
 * global tables and the open-page registry are emptied, twelve cameras are put in, and the page
 * callbacks are replaced by counters. Scripted messages and selections stand in for boxes and
 * dialogs, so a test queues the picker's answer first, acts on the page, then reads what was
 * shown. A derived fixture runs this set-up before adding its own records.
 */
#pragma once
// What the register and plate page tests share: cameras CAM1.. with ids from 10, the boxes the
// page showed, the scripted camera picker and a page panel.
#include <QTableWidget>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/selections_scriptees.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/selections.h"
#include "libs/store/tables/tables_parametres.h"

namespace zr8::test {

inline void PoseCameras(int nb)
{
    for (int i = 0; i < nb; ++i) {
        ParametresCamera& c = Tables().ParametresCameras[std::size_t(i)];
        c.FixeId(10 + i);
        c.FixeLibelle("CAM" + std::to_string(i + 1));
        c.FixeAdresse("10.0.0." + std::to_string(i + 1));
    }
    Tables().NbCameras = nb;
}

template <class R> std::string OctetsDe(const R& r) { return {reinterpret_cast<const char*>(r.octets()), R::Taille}; }

// Slots after the given ids are set to 0, so no camera of an earlier list stays behind. The count
// is the size of ids, which must therefore fit the list's capacity.
template <class R> void FixeCameras(R& r, std::vector<int32_t> ids)
{
    auto liste = r.ListeCameras();
    for (std::size_t k = 0; k < liste.capacite(); ++k)
        liste.fixeEntier(k, 0, k < ids.size() ? ids[k] : 0);
    liste.fixeCompte(int32_t(ids.size()));
}

class PageCameras : public ::testing::Test {
protected:
    void SetUp() override
    {
        VideTables();
        VideFichesOuvertes();
        PoseCameras(12);
        ActionsHoteFiches() = ActionsHote{[this] { ++ficheValidee; }, [this] { ++timerArbre; }, {}, {}};
        panelForm.resize(1000, 700);
    }
    // The callbacks capture this fixture, so they are dropped before it is destroyed.
    void TearDown() override { ActionsHoteFiches() = {}; }

    std::vector<int> Boites() const
    {
        std::vector<int> n;
        for (const DemandeMessage& d : messages.shown)
            n.push_back(d.numeroMessage);
        return n;
    }
    // The last box's text and caption, as UTF-8.
    std::string Texte(std::size_t i) const { return cp1252ToUtf8(messages.shown.at(i).texte); }
    std::string Titre(std::size_t i) const { return cp1252ToUtf8(messages.shown.at(i).titre); }
    // The camera picker answered with these camera ids.
    void ScriptePicker(std::vector<int32_t> cameras)
    {
        // The step runs later, when the page opens its picker, so it keeps its own copy of the
        // ids.
        selections.etapes.push_back([cameras](QDialog&) {
            for (std::size_t i = 0; i < cameras.size(); ++i)
                EcritSelectionCameras(i, 0, cameras[i], 0);
            return int(QDialog::Accepted);
        });
    }
    static std::vector<int32_t> Ids(const QTableWidget& grille)
    {
        std::vector<int32_t> ids;
        // Row 0 is skipped. A missing cell in column 2 gives -1, while a text that is no number
        // gives 0.
        for (int r = 1; r < grille.rowCount(); ++r)
            ids.push_back(grille.item(r, 2) ? grille.item(r, 2)->text().toInt() : -1);
        return ids;
    }

    QApplication& application = guiApp();
    ScriptedMessages messages;
    SelectionsScriptees selections;
    QWidget panelForm;
    int ficheValidee = 0, timerArbre = 0;
};

} // namespace zr8::test
