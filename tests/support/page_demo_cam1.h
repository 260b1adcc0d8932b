#pragma once
// A settings page's round trip on the demo: the settings program runs on a fresh demo root, the
// test acts on one page of CAM1, Ok, then Fichier > Envoyer (its "Reload" to a port of the
// test's own); the camera file is read before and after, and every camera but CAM1 must come
// back byte for byte. Header only (see racine_demo.h).
#include <QSize>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

#include "libs/store/etat_programme.h"
#include "services/recorder/configuration_demo.h"
#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/ports_de_test.h"
#include "tests/support/racine_demo.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/souris.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/entree.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"
#include "zozivezo/window/logique/noeuds.h"

namespace zr8::test {

class PageDemoCam1 {
public:
    static constexpr std::size_t Taille = 15928; // one camera record

    PageDemoCam1()
        : root_{"ZR8_ROOT", racine_.path().string()}, runtime_{"ZR8_RUNTIME_DIR", (racine_ / "run").string()}
    {
        guiApp();
    }

    // The demo root written and the camera file read; call under ASSERT_NO_FATAL_FAILURE.
    void Prepare()
    {
        CopieRacineDemo(racine_.path());
        ASSERT_TRUE(EcritDemoDeTest(racine_.path()));
        Etat().NomProgramme = "zozivezo";
        Etat().FlagFinApplication = 0;
        Etat().Reglages = ReglagesProgramme{};
        avant = lit();
        ASSERT_EQ(avant.size() % Taille, 0u);
        ASSERT_EQ(LitEntier(avant, 4), 1) << "CAM1 is the demo's first camera";
    }

    // Runs the program: the window (resized to `taille` when given) opens CAM1's node `noeud`,
    // `geste` acts on its page (a P), then the configuration is sent and the window closed.
    // True when the page was reached; `apres` then holds the camera file.
    template <class P>
    bool Joue(const char* noeud, const std::function<void(P&)>& geste, QSize taille = {})
    {
        ScriptedMessages boites;
        bool page = false;
        QTimer::singleShot(0, [&] {
            TFormReglage* f = FormReglage();
            if (!f)
                return;
            if (taille.isValid())
                f->resize(taille);
            f->Arbre->SelectionneNoeud(ChercheNoeudPropriete(f->Arbre->ListBoxTreeData, "CAMERA", "1", noeud));
            auto* p = dynamic_cast<P*>(f->Hote->FicheCourante());
            if (!p || !montre(*p))
                return;
            geste(*p);
            f->MenuFichierEnvoiClick();
            page = true;
            f->close();
        });
        EXPECT_EQ(WinMain({}), 0);
        Etat().FlagFinApplication = 0;
        apres = lit();
        return page;
    }

    // The file keeps its size, CAM1 first and the other cameras (matched by id: the file is
    // kept sorted by label) unchanged.
    void VerifieAutresCameras() const
    {
        ASSERT_EQ(apres.size(), avant.size());
        for (std::size_t c = Taille; c < avant.size(); c += Taille) {
            const int32_t id = LitEntier(avant, c + 4);
            const std::size_t p = position(id);
            ASSERT_LT(p, apres.size()) << "camera " << id;
            EXPECT_EQ(apres.compare(p, Taille, avant, c, Taille), 0) << "camera " << id << " unchanged";
        }
        ASSERT_EQ(position(1), 0u);
    }

    std::string avant, apres;

private:
    std::string lit() const
    {
        std::ifstream f(racine_ / "DONNEES" / "cameras_v1.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    std::size_t position(int32_t id) const
    {
        for (std::size_t c = 0; c < apres.size(); c += Taille)
            if (LitEntier(apres, c + 4) == id)
                return c;
        return apres.size();
    }

    TempFolder racine_;
    ScopedEnv root_, runtime_;
};

} // namespace zr8::test
