// The paint's hand-over of the pending pictures, the order of its early stops and status
// screens, and the two counters it shows, on the preview slot with a recording drawing.
#include <string>

#include "banc_affichage.h"
#include "libs/store/etat_programme.h"

namespace {

// Records what the paint asked of the window.
class DessinEnregistre final : public DessinApercu {
public:
    bool CirculationOuverte() override { return false; }
    void SansAffichage() override { appels += "vide;"; }
    void SansReponse() override { appels += "sans-reponse;"; }
    void Efface() override { appels += "efface;"; }
    void SansImage() override { appels += "sans-image;"; }
    void Dessine(ImagesApercu& i) override
    {
        appels += "dessine;";
        images = i;
    }
    std::string appels;
    ImagesApercu images;
};

class Affichage : public BancAffichage {
protected:
    void SetUp() override
    {
        BancAffichage::SetUp();
        InstalleDessinApercu(&dessin);
    }
    bool Prete(bool directe) const { return (directe ? analyse->ImageDirectePrete : analyse->ImageRetourPrete) != 0; }
    DessinEnregistre dessin;
};

// A camera state, the time since its last picture and what the paint then asks of the window.
struct CasEcran {
    const char* nom;
    uint8_t inactif;
    uint8_t enDefaut;
    int64_t ecartMs;
    const char* appels;
};

TEST_F(Affichage, BothPendingPicturesAreTakenOverWholeAndTheirBytesCleared)
{
    const auto directe = ImageBmp(7, 5, 1), retour = ImageBmp(4, 3, 9);
    PoseImageDirecte(directe, 7, 5);
    PoseImageRetour(retour);
    affichage->PeintApercu();
    EXPECT_EQ(dessin.appels, "dessine;");
    EXPECT_FALSE(Prete(true));
    EXPECT_FALSE(Prete(false));
    EXPECT_TRUE(dessin.images.DirecteNouvelle && dessin.images.RetourNouvelle);
    EXPECT_EQ(dessin.images.Directe, directe);
    EXPECT_EQ(dessin.images.Retour, retour);
    EXPECT_EQ(dessin.images.Largeur, 7);
    EXPECT_EQ(dessin.images.Hauteur, 5);
    EXPECT_EQ(affichage->HeureDerniereImage, horloge.nowMs());
}

// With nothing pending, a silent or faulty camera shows the no-picture screen once per silence;
// a streaming or idle one keeps its screen.
TEST_F(Affichage, NothingPendingShowsTheNoPictureScreenOncePerSilence)
{
    for (const CasEcran& c : {CasEcran{"streaming", 0, 0, 40, ""},
                              CasEcran{"5 s without picture", 0, 0, 5000, ""},
                              CasEcran{"6 s without picture", 0, 0, 6000, "sans-image;"},
                              CasEcran{"in fault", 0, 1, 0, "sans-image;"},
                              CasEcran{"idle", 1, 1, 60000, ""}}) {
        SCOPED_TRACE(c.nom);
        dessin.appels.clear();
        RazChronoAffichage(affichage.get());
        apercu->Inactif = c.inactif;
        apercu->EnDefaut = c.enDefaut;
        affichage->HeureDerniereImage = horloge.nowMs();
        horloge.advance(c.ecartMs);
        affichage->PeintApercu();
        affichage->PeintApercu();
        EXPECT_EQ(dessin.appels, c.appels);
    }
    // The next picture ends the silence: the one after it shows the screen again.
    apercu->Inactif = 0;
    apercu->EnDefaut = 0;
    PoseImageDirecte(ImageBmp(2, 2), 2, 2);
    affichage->PeintApercu();
    horloge.advance(6000);
    dessin.appels.clear();
    affichage->PeintApercu();
    EXPECT_EQ(dessin.appels, "sans-image;");
}

TEST_F(Affichage, OnlyTheDetectionPictureKeepsTheTimeOfTheLastLivePicture)
{
    affichage->HeureDerniereImage = horloge.nowMs();
    horloge.advance(3000);
    PoseImageRetour(ImageBmp(2, 2));
    affichage->PeintApercu();
    EXPECT_EQ(affichage->HeureDerniereImage, horloge.nowMs() - 3000);
    EXPECT_TRUE(dessin.images.RetourNouvelle);
    EXPECT_FALSE(dessin.images.DirecteNouvelle);
}

TEST_F(Affichage, WithoutADrawingThePaintStillTakesThePicturesOver)
{
    InstalleDessinApercu(nullptr);
    PoseImageDirecte(ImageBmp(2, 2), 2, 2);
    PoseImageRetour(ImageBmp(2, 2));
    affichage->PeintApercu();
    EXPECT_FALSE(Prete(true));
    EXPECT_FALSE(Prete(false));
}

// The early stops: nothing is taken over, the pictures stay pending.
TEST_F(Affichage, EarlyStopsTakeNothing)
{
    struct Cas {
        const char* nom;
        int voie;
        uint8_t actif;
        uint8_t pingVoulu;
        int32_t etatPing;
        const char* appels;
    };
    for (const Cas& c : {Cas{"no preview slot", -1, 1, 0, 0, ""},
                         Cas{"no camera connected", 0, 0, 0, 0, "vide;"},
                         Cas{"ping wanted, not answered", 0, 1, 1, 3, "sans-reponse;"},
                         Cas{"ping wanted, under way", 0, 1, 1, 1, "sans-reponse;"}}) {
        SCOPED_TRACE(c.nom);
        dessin.appels.clear();
        PoseImageDirecte(ImageBmp(2, 2), 2, 2);
        Etat().IndexVoieApercu = c.voie;
        affichage->AffichageActif = c.actif;
        Etat().Reglages.PingAvantConnexion = c.pingVoulu;
        Etat().Reglages.EtatPing = c.etatPing;
        affichage->PeintApercu();
        EXPECT_EQ(dessin.appels, c.appels);
        EXPECT_TRUE(Prete(true));
    }
}

TEST_F(Affichage, AnsweredPingLetsThePaintGoOn)
{
    Etat().Reglages.PingAvantConnexion = 1;
    Etat().Reglages.EtatPing = 2;
    PoseImageDirecte(ImageBmp(2, 2), 2, 2);
    affichage->PeintApercu();
    EXPECT_EQ(dessin.appels, "dessine;");
}

// The status screen comes before the pages draw the new picture over it.
TEST_F(Affichage, StatusScreenBeforeThePagesDraw)
{
    for (const CasEcran& c : {CasEcran{"idle", 1, 1, 0, "efface;dessine;"},
                              CasEcran{"in fault", 0, 1, 0, "sans-image;dessine;"},
                              CasEcran{"6 s without picture", 0, 0, 6000, "sans-image;dessine;"},
                              CasEcran{"5 s without picture", 0, 0, 5000, "dessine;"},
                              CasEcran{"streaming", 0, 0, 40, "dessine;"}}) {
        SCOPED_TRACE(c.nom);
        dessin.appels.clear();
        apercu->Inactif = c.inactif;
        apercu->EnDefaut = c.enDefaut;
        affichage->HeureDerniereImage = horloge.nowMs();
        horloge.advance(c.ecartMs);
        PoseImageDirecte(ImageBmp(2, 2), 2, 2);
        affichage->PeintApercu();
        EXPECT_EQ(dessin.appels, c.appels);
    }
}

TEST_F(Affichage, SecondsWithoutPicture)
{
    EXPECT_EQ(SecondesSansImage(affichage.get()), 0); // unset: the count starts now
    horloge.advance(7000);
    EXPECT_EQ(SecondesSansImage(affichage.get()), 7);
    affichage->HeureDerniereImage = horloge.nowMs() + 2000; // the clock went back
    EXPECT_EQ(SecondesSansImage(affichage.get()), 100);
    RazChronoAffichage(affichage.get());
    EXPECT_EQ(affichage->HeureDerniereImage, 0);
    EXPECT_EQ(SecondesSansImage(affichage.get()), 0);
}

// One step of a rate script: advance the clock, set the counter, expect the rate.
struct PasDebit {
    int64_t avanceMs;
    int32_t compteur;
    int debit;
};

class Debit : public BancAffichage {
protected:
    void Joue(const std::vector<PasDebit>& script)
    {
        for (size_t i = 0; i < script.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            horloge.advance(script[i].avanceMs);
            FixeCompteur(script[i].compteur);
            EXPECT_EQ(DebitImagesParSeconde(), script[i].debit);
        }
    }
};

TEST_F(Debit, SamplesCountTheirWholeDurationAndAverageOverThree)
{
    Joue({{0, 0, 0},       // measure starts
          {999, 20, 0},    // under a second: no sample
          {401, 28, 9},    // 1.4 s counts 28 pictures: (0 + 0 + 28) / 3
          {1000, 48, 16},  // (0 + 28 + 20) / 3
          {1000, 68, 22},  // (28 + 20 + 20) / 3
          {1000, 88, 20}}); // (20 + 20 + 20) / 3
}

TEST_F(Debit, ResetCounterRestartsTheMeasureAndOldSamplesAgeOut)
{
    Joue({{0, 0, 0}, {1000, 30, 10}, {1000, 60, 20}, {1000, 90, 30}});
    RazCompteurDebit(affichage.get());
    EXPECT_EQ(apercu->NombreImages.load(), 0);
    Joue({{500, 0, 0},     // counter at 0: the measure restarts here
          {999, 5, 0},     // under a second after the last call that saw 0
          {1, 6, 22},      // (30 + 30 + 6) / 3: two old samples remain
          {1000, 12, 14},  // (30 + 6 + 6) / 3
          {1000, 18, 6}}); // only new samples
}

TEST_F(Debit, ACounterGoneBackClearsTheWindow)
{
    Joue({{0, 0, 0}, {1000, 90, 30}, {1000, 180, 60}, {1000, 40, 13}});
}

} // namespace
