#pragma once
// The main window of a pane test: cameras CAM1.. and the nine-pane mosaic on Qt's offscreen
// platform (the test links Qt Test).
#include <QImage>
#include <filesystem>
#include <new>

#include "fenetre_lecteur_test.h"
#include "libs/store/historique.h"
#include "support/souris.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/shell/voies/vue_voies.h"
#include "viewer/shell/arbre/choix_mosaique.h"

// A picture file of one colour (a plan or a pane's picture), its folders made.
inline void Image(const std::filesystem::path& fichier, QSize taille, Qt::GlobalColor couleur)
{
    std::filesystem::create_directories(fichier.parent_path());
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    ASSERT_TRUE(image.save(QString::fromStdString(fichier.string())));
}

class FenetreVoiesTest : public FenetreLecteurTest {
protected:
    // Empty panes and mosaic memory, live mode with free access, the journal in DONNEES, and the
    // cameras CAM1..CAM<nombre> (number k, key 100 + k, recorder 127.0.0.1).
    void VoiesEtCameras(int nombre)
    {
        for (FicheVoie& v : TableVoies) {
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        Live().MemoireMosaique.fill(-1);
        Live().MosaiqueCourante = 0;
        Lecteur().ModeLive = 1;
        Droits().AccesLibre = 1;
        ChoisitDossierHistorique(racine / "DONNEES");
        Cameras(nombre);
    }

    // The window at 780 x 760 (made with `options`), auto-filled from camera 1; with `montree`,
    // shown, on the nine-pane mosaic (CAM1..CAM9) with its new size handled.
    TLecteurPrincipale& FenetreNeufVoies(bool montree = true, OptionsLecteur options = {})
    {
        TLecteurPrincipale& f = Fenetre(std::move(options));
        f.resize(780, 760);
        if (montree) {
            EXPECT_TRUE(zr8::test::montre(*f.ZoneVoies));
        }
        f.FlagAutoRemplissage->setChecked(true);
        f.DebutAutoRemplissage->setText("1");
        ChoisitMosaique(1, 0, 0);
        if (montree)
            PrendNouvelleTaille();
        return f;
    }

    // Handles the new size of a window that choosing a mosaic maximized, before any click is placed,
    // and runs at once the re-layout its 250 ms real-time timer would run (whose handler also gives
    // the mosaic back: a slow test would see it fire mid-test).
    void PrendNouvelleTaille()
    {
        QCoreApplication::processEvents();
        fenetre->Vue->TimerResizeTimer();
    }
};
