#pragma once
// The settings window with a configuration holding one record of every table, a recording
// page registered for every page class and a recording preview, on the offscreen platform.
#include <QCoreApplication>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

#include "fiche_enregistreuse.h"
#include "tests/support/gui_app.h"
#include "tests/support/langue_minimale.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/verrous.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"
#include "zozivezo/window/logique/liens.h"
#include "tests/zozivezo/window/logique/configuration_arbre.h"

namespace zr8::test {

// The tree test's configuration, plus camera 3 and one record of every other table:
// peripheral 4, scheduled output 6, the transmitter, recipient 8, alarm rule 9, plan 10,
// cash register 11, access control 12, measurement point 13, face point 14.
inline void ConfigurationHote()
{
    ConfigurationArbre();
    TablesParametres& t = Tables();
    t.ParametresCameras[2].FixeId(3);
    t.ParametresCameras[2].FixeLibelle("QUAI");
    t.NbCameras = 3;
    auto un = [](auto& table, int32_t& nombre, int32_t id, const char* libelle) {
        table[0].FixeId(id);
        table[0].FixeLibelle(libelle);
        nombre = 1;
    };
    un(t.ParametresPeripheriques, t.NbPeripheriques, 4, "IO");
    un(t.ParametresTelecommandes, t.NbTelecommandes, 6, "SORTIES");
    t.NbTransmetteurs = 1;
    un(t.ParametresDestinataires, t.NbDestinataires, 8, "DEST");
    un(t.ParametresAlarmes, t.NbAlarmes, 9, "ALARME");
    un(t.ParametresPlans, t.NbPlans, 10, "PLAN");
    un(t.ParametresCaisses, t.NbCaisses, 11, "CAISSE");
    un(t.ParametresControlesAcces, t.NbAcces, 12, "ACCES");
    un(t.ParametresMesures, t.NbMesures, 13, "MESURE");
    un(t.ParametresRecoFaces, t.NbRecoFaces, 14, "VISAGE");
}

class HoteTest : public ::testing::Test {
protected:
    QApplication& application = guiApp();
    TempFolder racine;
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    JournalAppels journal;
    ApercuEnregistreur apercu{journal};
    int bips = 0;
    std::unique_ptr<TFormReglage> form;

    void SetUp() override
    {
        Etat().NomProgramme = "zozivezo";
        Etat().Dossiers = DossiersDe(racine.path());
        Etat().Reglages = ReglagesProgramme{};
        Etat().ModeLimite = 0;
        CreeSemaphores();
        EcritLangueMinimale(racine.path());
        form = std::make_unique<TFormReglage>(nullptr, std::vector<std::string>{});
        ConfigurationHote();
        for (size_t c = 0; c < NbPagesHotes; ++c)
            form->Hote->EnregistreFiche(ClasseFiche(c), [this, c](QWidget* proprietaire) {
                return new FicheEnregistreuse(ClasseFiche(c), proprietaire, journal);
            });
        form->Hote->FixeApercu(&apercu);
        form->Hote->SonAvertissement = [this] { ++bips; };
        form->resize(1024, 768);
        form->RemplitArbre(0);
        journal.clear();
    }
    void TearDown() override
    {
        form.reset();
        Etat().ModeLimite = 0;
        VideTables();
    }

    HoteFiches& hote() { return *form->Hote; }
    ArbreReglage& arbre() { return *form->Arbre; }
    int noeud(const std::string& objet, const std::string& id, const std::string& propriete)
    {
        return ChercheNoeudPropriete(arbre().ListBoxTreeData, objet, id, propriete);
    }
    // Selects the node as the user's moves do (through the veto); false when it is not in the tree.
    bool choisit(const std::string& objet, const std::string& id, const std::string& propriete)
    {
        const int n = noeud(objet, id, propriete);
        if (n < 0)
            return false;
        arbre().SelectionneNoeud(n);
        return true;
    }
    int courant() { return arbre().IndexNoeud(form->TreeViewRec->currentItem()); }
    FicheEnregistreuse* page() { return dynamic_cast<FicheEnregistreuse*>(hote().FicheCourante()); }
    // Pages closed by the host are freed by the event loop.
    static void libereFermees() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace zr8::test
