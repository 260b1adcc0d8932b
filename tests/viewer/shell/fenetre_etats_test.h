#pragma once
// The main window of the state band's tests: the test window of fenetre_lecteur_test.h with a
// clock that moves only when slept, scripted boxes, the journal in the test's data folder, and
// a full start on a recorder record when a test asks for it.
#include <QApplication>

#include "enregistrements_visu.h"
#include "fenetre_lecteur_test.h"
#include "support/attente_qt.h"
#include "support/fake_clock.h"
#include "support/scripted_messages.h"
#include "viewer/base/programmes_lecteur.h"
#include "libs/store/historique.h"

class FenetreEtats : public FenetreLecteurTest {
protected:
    FenetreEtats()
    {
        zr8::setClock(&horloge);
        Visu().AdresseLocale = "10.9.8.7";
        ChoisitDossierHistorique(racine / "DONNEES");
        zr8::test::writeFile(racine / "zr8_directx.ini", "0\r\n");
    }
    ~FenetreEtats() override
    {
        ArreteDispatcheur();
        fenetre.reset();
        zr8::setClock(nullptr);
        ChoisitDossierHistorique({});
    }

    // Writes the recorder record and starts the window as the program does, on a client PC
    // that asks no question.
    TLecteurPrincipale& Demarre(OptionsLecteur options = {})
    {
        Visu().Mots.ModeDirect = 1;
        zr8::test::writeFile(racine / "DONNEES" / "reseau.adsl", "0");
        EcritFichier(racine / "DONNEES" / "enregistreurs_v1.dat", std::vector<ParametresEnregistreur>{Enregistreur});
        options.Bus = bus.get();
        options.AttenteFermetureMs = 0;
        options.Moniteurs = [] { return std::vector<RectangleEcran>{{0, 0, 1024, 768}}; };
        fenetre = std::make_unique<TLecteurPrincipale>(options);
        fenetre->FormCreate();
        return *fenetre;
    }

    std::vector<int> Boites() const
    {
        std::vector<int> numeros;
        for (const auto& boite : messages.shown)
            numeros.push_back(boite.numeroMessage);
        return numeros;
    }

    zr8::test::FakeClock horloge;
    zr8::test::ScriptedMessages messages;
    ParametresEnregistreur Enregistreur{};
};
