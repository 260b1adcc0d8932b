#pragma once
// What the tests of live panes on real pane groups share: the Qt application, a program folder and
// a runtime folder of their own, the viewer's locks, pane threads reaching the main thread through
// the Qt event loop, live mode with the recorder at 127.0.0.1:port; and, at the end, the window
// state, the mode and the locks back as they were.
#include <cstdint>

#include "platform/qt/fil_principal_qt.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/panes/voies_mosaique.h"

namespace live_test {

class EnvironnementVoies {
public:
    EnvironnementVoies()
        : racine_("ZR8_ROOT", dossier.path().string()), runtime_("ZR8_RUNTIME_DIR", (dossier / "run").string())
    {
        CreeSemaphores();
        zr8::installeExecutionFilPrincipalQt();
    }
    ~EnvironnementVoies()
    {
        FenetrePrete = 0;
        NombreVoiesMosaique = 0;
        Lecteur().ModeLive = 0;
        zr8::setMainThreadRunner({}, {});
        FermeSemaphores();
    }
    // Live mode, the recorder at 127.0.0.1:port, the DirectX option off.
    static void Live(uint16_t port)
    {
        Visu().PortServeur = port;
        Visu().Mots.ModeDirectX = 0;
        Lecteur().AdresseServeur = "127.0.0.1";
        Lecteur().ModeLive = 1;
    }

private:
    QApplication& application_ = zr8::test::guiApp(); // first: made before everything else here

public:
    zr8::test::TempFolder dossier;

private:
    zr8::test::ScopedEnv racine_, runtime_;
};

} // namespace live_test
