// The paint's hand-over of the pending pictures, the order of its early stops and status
// screens, and the two counters it shows, on the preview slot with a recording drawing.
#include <optional>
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
    void AnnonceSansImage(const std::string& libelle) override { appels += "annonce " + libelle + ";"; }
    void AnnonceRetour(const std::string& libelle) override { appels += "retour " + libelle + ";"; }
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

// With nothing pending, a silent or faulty camera shows the no-picture screen once per silence,
// and a silence (not a fault alone, as every connection starts) is said once with the camera's
// label; a streaming or idle one keeps its screen.
TEST_F(Affichage, NothingPendingShowsTheNoPictureScreenOncePerSilence)
{
    apercu->LibelleCamera = "CAM1";
    for (const CasEcran& c : {CasEcran{"streaming", 0, 0, 40, ""},
                              CasEcran{"5 s without picture", 0, 0, 5000, ""},
                              CasEcran{"6 s without picture", 0, 0, 6000, "sans-image;annonce CAM1;"},
                              CasEcran{"in fault", 0, 1, 0, "sans-image;"},
                              CasEcran{"in fault for 6 s", 0, 1, 6000, "sans-image;annonce CAM1;"},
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
    // The next picture ends the silence, said once; the one after it shows the screen again.
    apercu->Inactif = 0;
    apercu->EnDefaut = 0;
    dessin.appels.clear();
    horloge.advance(6000);
    affichage->PeintApercu();
    PoseImageDirecte(ImageBmp(2, 2), 2, 2);
    affichage->PeintApercu();
    PoseImageDirecte(ImageBmp(2, 2), 2, 2);
    affichage->PeintApercu();
    EXPECT_EQ(dessin.appels, "sans-image;annonce CAM1;retour CAM1;sans-image;dessine;dessine;");
    horloge.advance(6000);
    dessin.appels.clear();
    affichage->PeintApercu();
    EXPECT_EQ(dessin.appels, "sans-image;annonce CAM1;");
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
                         // The camera whose ping got no answer was not connected.
                         Cas{"not connected, ping not answered", 0, 0, 1, 3, "vide;sans-reponse;"},
                         Cas{"not connected, ping not wanted", 0, 0, 0, 3, "vide;"},
                         Cas{"not connected, no ping made", 0, 0, 1, 0, "vide;"},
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
    std::optional<int> debit; // nothing: no measure yet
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

TEST_F(Debit, SamplesAreRatesOverTheTimeTheyCover)
{
    Joue({{0, 0, {}},         // measure starts
          {999, 20, {}},      // under a second: no sample
          {401, 28, 20},      // 28 pictures in 1.4 s
          {1000, 48, 20},     // 48 in 2.4 s
          {1000, 68, 20},     // 68 in 3.4 s
          {10000, 268, 20},   // the page not drawn for 10 s: 240 in 12 s
          {1000, 278, 19},    // a slower second: 230 in 12 s
          {1000, 288, 18},    // 220 in 12 s
          {1000, 298, 10}});  // the long sample aged out: 30 in 3 s
}

TEST_F(Debit, ResetCounterRestartsTheMeasureWithoutTheOldSamples)
{
    Joue({{0, 0, {}}, {1000, 30, 30}, {1000, 60, 30}, {1000, 90, 30}});
    RazCompteurDebit(affichage.get());
    EXPECT_EQ(apercu->NombreImages.load(), 0);
    Joue({{500, 5, {}},     // pictures came before this call: the measure starts here, at 5
          {999, 15, {}},    // under a second: no rate yet, rather than a 0 the camera did not send
          {1, 16, 11},      // 11 pictures in 1 s, nothing of the former samples
          {1000, 26, 11},   // 21 in 2 s, rounded
          {1000, 36, 10}}); // 31 in 3 s
}

TEST_F(Debit, ACounterGoneBackRestartsTheMeasure)
{
    Joue({{0, 0, {}}, {1000, 90, 90}, {1000, 180, 90}, {1000, 40, {}}, {1000, 70, 30}});
}

} // namespace
