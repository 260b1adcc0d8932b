// The suspect-object page: the retake of the reference picture with the analysis writing the
// new file, what Ok, Annuler and a refused save keep, the view mode and the live push.
#include <QBuffer>
#include <QImage>
#include <chrono>
#include <thread>

#include "fixture_analyse.h"
#include "zozivezo/analysis/th_analyse.h"
#include "zozivezo/pages/analyse/form_objet.h"

namespace {

using namespace zr8::test;
namespace fs = std::filesystem;

// A small BMP picture of one colour, as the analysis writes the reference.
std::string bmp(QColor couleur)
{
    // One flat colour is enough because couleurAffichee reads a single pixel. BMP stores the
    // colour without loss, so the tests can compare both the file bytes and the exact colour on
    // screen.
    QImage image(8, 6, QImage::Format_RGB888);
    image.fill(couleur);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "BMP");
    return octets.toStdString();
}

class PageObjet : public PagesAnalyse {
protected:
    void SetUp() override
    {
        // The base must run first: it rebuilds CAM1 from an empty record, so values set before it
        // would be lost.
        PagesAnalyse::SetUp();
        Etat().Dossiers.RepDonnees = dossier.path();
        Cam(0).FixeObjetActif(1);
        Cam(0).FixeSensibiliteObjets(30);
        Cam(0).FixeApparitionObjets(5);
        Cam(0).FixeDisparitionObjets(8);
        // EffaceObjet does not reset this request, and the acquisition object outlives each test,
        // so a request left by one test would be seen by the next.
        Objet().DemandeImageReference = 0;
    }
    void TearDown() override
    {
        // The page goes before the base clears the host actions and the preview slot. Deleting a
        // child widget also detaches it from panelForm, so it is not deleted twice.
        delete page;
        PagesAnalyse::TearDown();
    }
    TFormObjet& Ouvre()
    {
        // The page is built once per test; later calls reload the same object, as when the user
        // comes back to it.
        if (!page) {
            page = new TFormObjet(&panelForm);
            page->resize(panelForm.size());
        }
        page->IdDonnees = IdH264;
        page->AfficheDonnees();
        panelForm.show();
        page->show();
        QApplication::processEvents();
        return *page;
    }
    // What the analysis does at a request: writes the picture and clears the request.
    void AnalyseEcritReference(const std::string& octets)
    {
        // The wait ends after five seconds even if no request comes, so a broken request makes the
        // checks fail instead of hanging the program.
        std::thread analyse([&] {
            const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (Objet().DemandeImageReference == 0 && std::chrono::steady_clock::now() < limite)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The file is written before the request is cleared, both under the camera lock, so
            // code that takes the same lock cannot see the request cleared without its file.
            VerrouCamera verrou(0);
            writeFile(reference, octets);
            Objet().DemandeImageReference = 0;
        });
        // The tick runs only after the thread has ended: the file is then complete, and the
        // widgets are touched on the main thread alone. Calling the handler directly avoids
        // waiting for the real interval.
        analyse.join();
        page->TimerImageRefTimer();
    }
    QColor couleurAffichee() const { return page->ImageReference->pixmap().toImage().pixelColor(1, 1); }

    TempFolder dossier;
    // These paths are built from dossier, so they must stay declared after it: members are
    // initialised in declaration order.
    fs::path reference = dossier / "CAM1.ref", sauvegarde = dossier / "CAM1.bak";
    const std::string ancienne = bmp(Qt::blue), nouvelle = bmp(Qt::green);
    TFormObjet* page = nullptr;
};

// The old picture has to leave its place for the backup, since the page waits for a file to appear
// there. The change counts as an edit from the click on, before the new picture exists.
TEST_F(PageObjet, ARetakeBacksUpAsksTheAnalysisAndShowsTheNewPicture)
{
    writeFile(reference, ancienne);
    Ouvre();
    EXPECT_EQ(couleurAffichee(), QColor(Qt::blue));
    EXPECT_FALSE(page->DonneesModifiees);

    cliqueCentre(*page->BtnImageRef);
    EXPECT_EQ(readFile(sauvegarde), ancienne);
    EXPECT_FALSE(fs::exists(reference));
    EXPECT_EQ(Objet().DemandeImageReference.load(), 1);
    EXPECT_TRUE(page->TimerImageRef->isActive()) << "waits for the new file";
    EXPECT_TRUE(page->NouvelleReference);
    EXPECT_TRUE(page->DonneesModifiees);

    AnalyseEcritReference(nouvelle);
    EXPECT_FALSE(page->TimerImageRef->isActive());
    EXPECT_EQ(couleurAffichee(), QColor(Qt::green));
}

// All three endings remove the backup and reset NouvelleReference; they differ only in which
// picture stays in CAM1.ref. One page serves every case, so each round also proves that the
// previous one left nothing behind.
TEST_F(PageObjet, OkKeepsTheNewPictureWhileAnnulerAndARefusedSaveRestoreTheOld)
{
    enum class Fin { Ok, Annuler, NonALaQuestion };
    struct Cas {
        const char* nom;
        Fin fin;
        bool nouvelleGardee;
    };
    for (const Cas& c : {Cas{"Ok", Fin::Ok, true}, Cas{"Annuler", Fin::Annuler, false},
                         Cas{"No to the save question", Fin::NonALaQuestion, false}}) {
        SCOPED_TRACE(c.nom);
        writeFile(reference, ancienne);
        Ouvre();
        cliqueCentre(*page->BtnImageRef);
        AnalyseEcritReference(nouvelle);
        switch (c.fin) {
        case Fin::Ok:
            page->ButtonOk->OnClick(page->ButtonOk);
            break;
        case Fin::Annuler:
            // The answer is queued before the click because the box is answered while the handler
            // runs.
            messages.answers = {zr8::ReponseOui};
            page->ButtonCancel->OnClick(page->ButtonCancel);
            break;
        case Fin::NonALaQuestion:
            messages.answers = {zr8::ReponseNon};
            // A No still returns true: the page may be left, but the retaken picture is given up
            // and the old file comes back.
            EXPECT_TRUE(page->ValideDonnees(true));
            Ouvre(); // the tree shows the page again
            break;
        }
        EXPECT_EQ(readFile(reference), c.nouvelleGardee ? nouvelle : ancienne);
        EXPECT_FALSE(fs::exists(sauvegarde));
        EXPECT_FALSE(page->NouvelleReference);
        EXPECT_EQ(couleurAffichee(), QColor(c.nouvelleGardee ? Qt::green : Qt::blue));
        EXPECT_FALSE(page->DonneesModifiees);
    }
}

// Blue is the original, green the first retake, red the second. The backup must stay blue after
// the second click; if it were overwritten with green, Annuler could no longer bring back the
// picture the user started with.
TEST_F(PageObjet, ASecondRetakeKeepsTheOriginalBackupAndWaitsForAnotherFile)
{
    writeFile(reference, ancienne);
    Ouvre();
    cliqueCentre(*page->BtnImageRef);
    AnalyseEcritReference(nouvelle);
    cliqueCentre(*page->BtnImageRef);
    EXPECT_EQ(readFile(sauvegarde), ancienne);
    EXPECT_FALSE(fs::exists(reference)) << "the first retake's picture is dropped";
    EXPECT_TRUE(page->TimerImageRef->isActive());
    AnalyseEcritReference(bmp(Qt::red));
    EXPECT_EQ(couleurAffichee(), QColor(Qt::red));
    messages.answers = {zr8::ReponseOui};
    page->ButtonCancel->OnClick(page->ButtonCancel);
    EXPECT_EQ(readFile(reference), ancienne);
}

TEST_F(PageObjet, AFailingBackupShowsItsMessageAndStartsNothing)
{
    // A directory under the expected name exists but is not a file to copy, which forces the
    // failure without relying on access rights.
    fs::create_directory(reference); // a reference that cannot be copied
    Ouvre();
    // Forgets anything shown during the load, so the count of one belongs to the click.
    messages.shown.clear();
    cliqueCentre(*page->BtnImageRef);
    ASSERT_EQ(messages.shown.size(), 1u);
    // The literal is split because a hex escape takes every hex digit that follows: without the
    // break, the f would be read as part of \xA9.
    EXPECT_EQ(messages.shown[0].titre, "Image de r\xC3\xA9" "f\xC3\xA9rence");
    EXPECT_FALSE(page->NouvelleReference);
    EXPECT_FALSE(page->TimerImageRef->isActive());
    EXPECT_EQ(Objet().DemandeImageReference.load(), 0);
    EXPECT_TRUE(fs::is_directory(reference));
}

TEST_F(PageObjet, WithoutAReferenceTheBlankPictureShowsAndThePageIsNotModified)
{
    Ouvre();
    EXPECT_EQ(couleurAffichee(), QColor(Qt::white));
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_TRUE(page->ButtonOk->isHidden());
}

// The retake button is disabled while the objects are shown; the preview mode goes to 2 and
// returns to 0 with the normal view.
TEST_F(PageObjet, TheViewModeSwitchesTheButtonAndThePreviewMode)
{
    Ouvre();
    page->rbVisuMontrer->setChecked(true);
    EXPECT_FALSE(page->BtnImageRef->isEnabled());
    EXPECT_EQ(Etat().ModeAffichageApercu.load(), 2);
    page->rbVisuNormale->setChecked(true);
    EXPECT_TRUE(page->BtnImageRef->isEnabled());
    EXPECT_EQ(Etat().ModeAffichageApercu.load(), 0);
}

// The sensitivity is sent reversed, as 100 minus the slider: 30 gives 70, then 55 gives 45. The
// two durations are sent unchanged.
TEST_F(PageObjet, ASliderMovePushesTheValuesAndAsksForTheReferenceAgain)
{
    Ouvre();
    const TH_RecupVideo& o = Objet();
    EXPECT_EQ(o.DetectionObjets.load(), 1);
    EXPECT_EQ(o.AnalyseCirculation.load(), 0);
    EXPECT_EQ(o.DetectionMouvement.load(), 0);
    EXPECT_EQ(o.ZozivezoAnalyse.Sensibilite2, 70);
    EXPECT_EQ(o.ZozivezoAnalyse.Complement2A, 5);
    EXPECT_EQ(o.ZozivezoAnalyse.Complement2B, 8);
    TH_analyse& analyse = *ThreadsAnalyse().ThreadsAnalyse[0].load();
    EXPECT_EQ(analyse.RechargeReference.load(), 1);
    // The load has already raised this flag, so it is lowered here; otherwise the later check
    // would pass even if the sliders did nothing.
    analyse.RechargeReference = 0;

    page->PotarSensibilite->SetPosition(55);
    page->PotarDisparition->SetPosition(20);
    EXPECT_EQ(o.ZozivezoAnalyse.Sensibilite2, 45);
    EXPECT_EQ(o.ZozivezoAnalyse.Complement2B, 20);
    EXPECT_EQ(page->EditSensibilite->text(), "55");
    EXPECT_EQ(analyse.RechargeReference.load(), 1) << "the analysis reads the reference again";
    EXPECT_TRUE(page->DonneesModifiees);
    page->ButtonOk->OnClick(page->ButtonOk);
    // The record keeps the slider position, 55, not the reversed 45 sent to the analysis.
    EXPECT_EQ(Cam(0).SensibiliteObjets(), 55);
    EXPECT_EQ(Cam(0).DisparitionObjets(), 20);
    EXPECT_EQ(Cam(0).ObjetActif(), 1);
}

} // namespace
