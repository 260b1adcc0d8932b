// The analysis results travel with the pictures: the paint copies them under the camera lock
// with the pictures, and gives back the counting boxes it held, unless the analysis crossed
// that blob again meanwhile.
#include <functional>

#include "banc_affichage.h"
#include "zozivezo/acquisition/verrou_camera.h"

namespace {

class DessinTenant final : public DessinApercu {
public:
    bool CirculationOuverte() override { return false; }
    void SansAffichage() override {}
    void SansReponse() override {}
    void AnnonceSansImage(const std::string&) override {}
    void AnnonceRetour(const std::string&) override {}
    void Efface() override {}
    void SansImage() override {}
    void Dessine(ImagesApercu& i) override
    {
        recues = i.Resultats;
        i.Resultats.MarquePassage[0] = 1;
        i.Resultats.BoitesFigees[0] = {7, 8, 9, 10, 0xFF};
        i.Resultats.Tenues[0] = true;
        i.DernierComptageAffiche = 42;
        pendant();
    }
    ResultatsApercu recues;
    std::function<void()> pendant = [] {};
};

class ResultatsPeints : public BancAffichage {
protected:
    void SetUp() override
    {
        BancAffichage::SetUp();
        InstalleDessinApercu(&dessin);
        ResultatMouvementAnalyse& m = analyse->ResultatMouvement;
        m.NbPoints = 25; // beyond its tables
        m.LargeurAnalyse = 352;
        m.PointsX[9] = 123;
        m.HeurePassage[0] = 1000;
        analyse->NbAppelsComptage = 6;
        analyse->ResultatObjets.NbObjetsAffiches = -3;
        apercu->ZozivezoAnalyse.SensInterditActif = 1;
    }
    DessinTenant dessin;
};

TEST_F(ResultatsPeints, ResultsAreCopiedBoundedAndHeldBoxesGivenBack)
{
    PoseImageRetour(ImageBmp(4, 3));
    affichage->PeintApercu();
    EXPECT_EQ(dessin.recues.NbPoints, 10);
    EXPECT_EQ(dessin.recues.NbObjetsAffiches, 0);
    EXPECT_EQ(dessin.recues.LargeurAnalyse, 352);
    EXPECT_EQ(dessin.recues.PointsX[9], 123);
    EXPECT_EQ(dessin.recues.NbAppelsComptage, 6);
    EXPECT_EQ(dessin.recues.SensInterditActif, 1);
    EXPECT_EQ(affichage->DernierComptageAffiche, 42);
    const ResultatMouvementAnalyse& m = analyse->ResultatMouvement;
    EXPECT_EQ(m.MarquePassage[0], 1);
    EXPECT_EQ(m.BoiteFigeeX[0], 7);
    EXPECT_EQ(m.BoiteFigeeY[0], 8);
    EXPECT_EQ(m.BoiteFigeeHauteur[0], 9);
    EXPECT_EQ(m.BoiteFigeeLargeur[0], 10);
    EXPECT_EQ(m.BoiteFigeeCouleur[0], 0xFF);
}

TEST_F(ResultatsPeints, ACrossingWhileDrawingKeepsTheAnalysisMark)
{
    // The counting code crosses blob 0 again while the paint draws: a new hold starts.
    dessin.pendant = [this] {
        VerrouCamera verrou(0);
        analyse->ResultatMouvement.HeurePassage[0] = 2000;
        analyse->ResultatMouvement.MarquePassage[0] = 0;
    };
    PoseImageDirecte(ImageBmp(4, 3), 4, 3);
    affichage->PeintApercu();
    EXPECT_EQ(analyse->ResultatMouvement.MarquePassage[0], 0);
    EXPECT_EQ(analyse->ResultatMouvement.BoiteFigeeX[0], 0);
}

} // namespace
