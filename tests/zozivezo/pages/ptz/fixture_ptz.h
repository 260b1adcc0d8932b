/*
 * Builds raw camera records, puts them into the shared tables and runs one PTZ page on them. A
 * test makes a record with CameraPtz, stores it with PoseCamera, then calls Ouvre, which creates
 * the page and loads it by id. After acting on the page it compares OctetsCamera with the expected
 * bytes. The tables, the open pages and the host hooks are global, so SetUp resets them before
 * each test.
 */
#pragma once
// Cameras of the PTZ page tests built byte by byte (random bytes, the rounds and the patrol
// schedule at their offsets), offscreen, with scripted boxes and the host's after-save hook counted.
#include <QApplication>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/souris.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/tables/tables_parametres.h"

namespace zr8::test {

// The four rounds of 16 bytes end at 737 + 64 = 801, where the schedule begins.
enum : std::size_t { OffRondes = 737, OffPlanningPtz = 801, OffNomsPresets = 10932 };
constexpr std::size_t TailleCamera = 15928;

// Days count from Monday as 0, with 96 quarters each: Quart(2, 10) is 202.
inline std::size_t Quart(int jour, int q) { return std::size_t(jour * 96 + q); }

// A camera of random bytes with no preset name, no round and no patrol.
inline std::string CameraPtz(unsigned graine, int32_t id, const std::string& libelle)
{
    std::mt19937 alea(graine);
    std::string r = RecordAleatoire(TailleCamera, alea);
    PoseEntier(r, 4, id);
    PoseTexte(r, 8, libelle);
    // Rounds and schedule are adjacent, so one replace clears both.
    r.replace(OffRondes, 64 + 672, 64 + 672, '\0');
    for (std::size_t n = 0; n < 16; ++n)
        PoseTexte(r, OffNomsPresets + 21 * n, "");
    return r;
}

inline void PoseCamera(int index, const std::string& r)
{
    std::memcpy(Tables().ParametresCameras[std::size_t(index)].octets(), r.data(), r.size());
    Tables().NbCameras = std::max(Tables().NbCameras, index + 1);
}

inline std::string OctetsCamera(int index)
{
    const auto* p = reinterpret_cast<const char*>(Tables().ParametresCameras[std::size_t(index)].octets());
    return {p, TailleCamera};
}

template <class Page> class FixturePtz : public ::testing::Test {
protected:
    void SetUp() override
    {
        VideTables();
        VideFichesOuvertes();
        // The hook captures this, so TearDown must remove it before the fixture goes.
        ActionsHoteFiches() = ActionsHote{[this] { ++ficheValidee; }, {}, {}, {}};
        panelForm.resize(1250, 700);
    }
    void TearDown() override
    {
        delete page;
        ActionsHoteFiches() = {};
    }
    void Ouvre(int32_t id, int32_t id2 = 0)
    {
        // Deleting a null page is harmless on the first call. The ids must be set before
        // AfficheDonnees, which loads by them.
        delete page;
        page = new Page(&panelForm);
        page->resize(panelForm.size());
        page->IdDonnees = id;
        page->IdDonnees2 = id2;
        panelForm.show();
        page->show();
        charge = page->AfficheDonnees();
        QApplication::processEvents();
    }
    std::vector<int> Boites() const
    {
        std::vector<int> n;
        for (const DemandeMessage& d : messages.shown)
            n.push_back(d.numeroMessage);
        return n;
    }

    // Members are built in this order: Qt needs the application before the panelForm widget.
    QApplication& application = guiApp();
    ScriptedMessages messages;
    QWidget panelForm;
    Page* page = nullptr;
    bool charge = false;
    int ficheValidee = 0;
};

} // namespace zr8::test
