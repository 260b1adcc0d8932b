// The hour bar and the minute markers of the playback day, over a small recording tree answered
// in place (local mode) and by the recorder stand-in on loopback: colours of two cameras merged,
// the first hour chosen, the slow-link caches counted on the stand-in's journal, the current
// minute never asked, live mode, a camera whose recorder does not answer, the markers' places.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <memory>

#include "platform/folders.h"
#include "services/recorder/journal_enregistreur.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/gui_app.h"
#include "support/loopback_port.h"
#include "support/temp_folder.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/recordings/barre_heures.h"
#include "viewer/recordings/marqueurs_minutes.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace fs = std::filesystem;

namespace {

const std::string Date = "14-12-2026";
constexpr int H264BarreHeures = 2;

enum Couleur { Cachee, Bleue, Rouge, Blanche };

class BarreHeures : public ::testing::Test {
protected:
    // CAM1: an alarm at 10:05, recordings at 12:00. CAM2: recordings at 10:07 and 14:30.
    BarreHeures()
    {
        zr8::ensurePrivateFolder(dossier / "run");
        CreeSemaphores();
        Lecteur().Reinitialise();
        Visu() = EtatVisualisateur{};
        minute("cam1", 10, 5, ".264");
        // The .mvt file beside the .264 of the same minute is what makes 10:05 an alarm, expected
        // red; minutes with only a .264 are expected blue.
        minute("cam1", 10, 5, ".mvt");
        minute("cam1", 12, 0, ".264");
        minute("cam2", 10, 7, ".264");
        minute("cam2", 14, 30, ".264");
        ParametresServeur p;
        p.disques = disques();
        serveur = std::make_unique<ServeurEnregistreur>(
            p, std::vector<CameraServie>{Servie("CAM1"), Servie("CAM2")}, journal, zr8::clock());
        EXPECT_TRUE(serveur->Demarre());
        for (FicheVoie& v : TableVoies) {
            // Destroying and rebuilding each pane in place returns its members to their defaults
            // without needing the type to be assignable.
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        // Camera() appends at this count, so CAM1 lands at index 0 and CAM2 at index 1, which a
        // later test relies on when it changes TableCameras[1].
        NombreCameras = 0;
        Camera(0, "CAM1", serveur->Port());
        Camera(1, "CAM2", serveur->Port());
        Lecteur().ModeLive = 0;
        FixeDateMagneto(Date);
        OublieJourneeChargee();
        FixeHorlogeJournee({});
        groupe.resize(800, 200);
        curseur = new QWidget(&groupe);
        curseur->setGeometry(40, 100, 256, 20);
        formes = std::make_unique<MarqueursMinutes>(&groupe, curseur);
    }
    ~BarreHeures() override
    {
        formes.reset();
        serveur->Arrete();
        FermeSemaphores();
        Lecteur().Reinitialise();
        FixeHorlogeJournee({});
    }

    static CameraServie Servie(const std::string& nom)
    {
        CameraServie c;
        c.libelle = nom;
        c.stockage = "C:\\Rec\\" + nom + "\\";
        return c;
    }
    // Camera `nom` in the table, shown in pane `voie`, on the stand-in at `port`.
    void Camera(int voie, const std::string& nom, uint16_t port)
    {
        FicheCamera& c = TableCameras[NombreCameras++];
        c = FicheCamera{};
        std::strcpy(c.NomCamera, nom.c_str());
        std::strcpy(c.AdresseEnregistreur, "127.0.0.1");
        c.PortEnregistreur = port;
        std::snprintf(c.RacineEnregistrement, sizeof c.RacineEnregistrement, "c:\\rec\\%s", nom.c_str());
        c.CodecEnregistre = H264BarreHeures;
        std::strcpy(TableVoies[voie].NomCamera, c.NomCamera);
        std::strcpy(TableVoies[voie].AdresseEnregistreur, c.AdresseEnregistreur);
    }
    void minute(const std::string& camera, int h, int m, const std::string& extension)
    {
        char nom[64];
        // minute("cam1", 10, 5, ".264") gives 10/14-12-2026-10-05.264, under c/rec/cam1/14-12-2026
        // in the drives folder.
        std::snprintf(nom, sizeof nom, "%02d/%s-%02d-%02d%s", h, Date.c_str(), h, m, extension.c_str());
        const fs::path f = disques() / "c/rec" / camera / Date / nom;
        fs::create_directories(f.parent_path());
        zr8::test::writeFile(f, "v");
    }
    fs::path disques() const { return dossier / "drives"; }
    void Mode(bool local, bool lente)
    {
        Visu().Mots.EnregistreurLocal = local ? 1 : 0;
        Lecteur().LiaisonLente = lente ? 1 : 0;
        // Without this, a slow link would keep what was loaded under the previous mode and ask
        // nothing new.
        OublieJourneeChargee();
    }
    static Couleur Etat(const FormeRectangle* f)
    {
        // isHidden is used because the group is never shown, and isVisible would be false for all
        // its children. It is tested first since a hidden shape still has a brush; a shown brush
        // neither white nor red counts as Bleue.
        if (f->isHidden())
            return Cachee;
        if (f->Brosse() == QColor(Qt::white))
            return Blanche;
        return f->Brosse() == QColor(Qt::red) ? Rouge : Bleue;
    }
    std::vector<Couleur> Heures() const
    {
        std::vector<Couleur> e;
        for (int h = 0; h < NombreHeuresBarre; ++h)
            e.push_back(Etat(formes->Heure(h)));
        return e;
    }
    std::vector<Couleur> Minutes() const
    {
        std::vector<Couleur> e;
        for (int m = 0; m < NombreMarqueursMinutes; ++m)
            e.push_back(Etat(formes->Marqueur(m)));
        return e;
    }
    // How many control queries of `mot` ("AL_HEURE;"...) the stand-in answered.
    int Questions(const std::string& mot) const
    {
        const std::string texte = zr8::test::readFile(dossier / "journal.log");
        int n = 0;
        // `mot` must follow the prefix directly, so "AL_HEURE;" does not count "AL_24HEURE;"
        // queries, while a bare "AL_" counts both kinds.
        for (auto p = texte.find("control MAGNETO;" + mot); p != std::string::npos;
             p = texte.find("control MAGNETO;" + mot, p + 1))
            ++n;
        return n;
    }
    // Expected list of `taille` shapes: hidden everywhere except at the given (index, colour)
    // pairs.
    static std::vector<Couleur> Seules(std::size_t taille, std::initializer_list<std::pair<int, Couleur>> c)
    {
        std::vector<Couleur> e(taille, Cachee);
        for (auto [i, couleur] : c)
            e[i] = couleur;
        return e;
    }

    // Members are built in this order: the application must exist before the QWidget below, and
    // the folder before the variables and the journal that take their paths from it.
    QApplication& application = zr8::test::guiApp();
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier / "run").string()};
    zr8::test::ScopedEnv lecteurs{"ZR8_DRIVES", (dossier / "drives").string()};
    JournalEnregistreur journal{dossier / "journal.log"};
    std::unique_ptr<ServeurEnregistreur> serveur;
    QWidget groupe;
    // Owned by `groupe`, its Qt parent, which deletes it.
    QWidget* curseur;
    std::unique_ptr<MarqueursMinutes> formes;
};

TEST_F(BarreHeures, TwoCamerasMergeAlarmOverRecordingRemotelyAsLocallyOnEveryLink)
{
    // Hour 10 holds both CAM1's alarm and CAM2's plain recording at 10:07; red must win. Hour 14
    // comes from CAM2 alone.
    const auto heures = Seules(24, {{10, Rouge}, {12, Bleue}, {14, Bleue}});
    const auto minutes = Seules(60, {{5, Rouge}, {7, Bleue}});
    for (bool local : {true, false})
        for (bool lente : {false, true}) {
            Mode(local, lente);
            // Both are painted from an empty value first, so colours left by the previous pass
            // cannot satisfy this one.
            formes->PeintHeures({});
            formes->PeintMinutes({});
            ColoreBarreHeures();
            EXPECT_EQ(Heures(), heures) << local << lente;
            ColoreMarqueursMinutes(10);
            EXPECT_EQ(Minutes(), minutes) << local << lente;
        }
}

TEST_F(BarreHeures, TheFirstHourWithSomethingIsChosenAndHourZeroOnAnEmptyDate)
{
    Mode(false, false);
    EXPECT_EQ(AfficheJourneeMagneto(true), 10);
    EXPECT_EQ(PositionMagneto().Heure, 10);
    // This 0 is not a chosen hour, as the position still reads 10. On the empty date below, 0 is
    // returned too, but the position really moves to 0.
    EXPECT_EQ(AfficheJourneeMagneto(false), 0) << "the current hour stays";
    EXPECT_EQ(PositionMagneto().Heure, 10);

    FixeDateMagneto("15-12-2026");
    EXPECT_EQ(AfficheJourneeMagneto(true), 0);
    EXPECT_EQ(PositionMagneto().Heure, 0);
    EXPECT_EQ(Heures(), Seules(24, {}));
    ColoreMarqueursMinutes(0);
    EXPECT_EQ(Minutes(), Seules(60, {}));
}

TEST_F(BarreHeures, ASlowLinkAsksTheBarOncePerDateAndTheMarkersOncePerHour)
{
    Mode(false, true);
    EXPECT_EQ(AfficheJourneeMagneto(true), 10);
    EXPECT_EQ(Questions("AL_24HEURE;"), 2) << "one question per camera";
    EXPECT_EQ(AfficheJourneeMagneto(true), -1) << "the bar of this date was asked: nothing chosen";
    ColoreBarreHeures();
    EXPECT_EQ(Questions("AL_24HEURE;"), 2);
    EXPECT_EQ(Heures()[10], Rouge) << "the bar stays as painted";

    ColoreMarqueursMinutes(10);
    // The repeat for hour 10 adds no question, so the count stays at one per camera; hour 12 then
    // brings it from 2 to 4.
    ColoreMarqueursMinutes(10);
    EXPECT_EQ(Questions("AL_60MINUTE;"), 2);
    ColoreMarqueursMinutes(12);
    EXPECT_EQ(Questions("AL_60MINUTE;"), 4);
    EXPECT_EQ(Minutes(), Seules(60, {{0, Bleue}}));
    // A slow link uses only the grouped questions, never one per hour or per minute.
    EXPECT_EQ(Questions("AL_HEURE;") + Questions("AL_MINUTE;"), 0);

    OublieJourneeChargee(); // another date, mosaic or camera
    ColoreBarreHeures();
    ColoreMarqueursMinutes(12);
    EXPECT_EQ(Questions("AL_24HEURE;"), 4);
    EXPECT_EQ(Questions("AL_60MINUTE;"), 6);
}

TEST_F(BarreHeures, TheMinuteBeingRecordedIsNeverAsked)
{
    std::tm t{};
    t.tm_year = 2026 - 1900, t.tm_mon = 11, t.tm_mday = 14, t.tm_hour = 10, t.tm_min = 5, t.tm_sec = 30;
    // Lets mktime work out daylight saving itself, so that 10:05:30 is local time in whatever zone
    // the test runs.
    t.tm_isdst = -1;
    const int64_t maintenant = std::mktime(&t);
    FixeHorlogeJournee([maintenant] { return maintenant; });
    EXPECT_TRUE(EstMinuteCourante(10, 5));
    EXPECT_FALSE(EstMinuteCourante(10, 6));
    EXPECT_FALSE(EstMinuteCouranteDe("13-12-2026", 10, 5));

    Mode(false, false);
    ColoreMarqueursMinutes(10);
    // Marker 5, red in the other tests, is missing because 10:05 is now the current minute; CAM2's
    // 10:07 remains.
    EXPECT_EQ(Minutes(), Seules(60, {{7, Bleue}}));
    EXPECT_EQ(zr8::test::readFile(dossier / "journal.log").find("AL_MINUTE;c:\\rec\\CAM1;14-12-2026;10;5;"),
              std::string::npos);
    EXPECT_EQ(Questions("AL_MINUTE;"), 2 * 59) << "every other minute of both cameras";
}

TEST_F(BarreHeures, LiveModeFillsTheBarButNeitherChoosesNorPaintsMarkers)
{
    Mode(false, false);
    Lecteur().ModeLive = 1;
    EXPECT_EQ(AfficheJourneeMagneto(true), 0);
    EXPECT_EQ(Heures(), Seules(24, {}));
    ColoreMarqueursMinutes(10);
    EXPECT_EQ(Minutes(), std::vector<Couleur>(60, Blanche)) << "the markers stay as created";
    // Counted before the direct call below, which does question the recorder even in live mode.
    EXPECT_EQ(Questions("AL_"), 0);
    ColoreBarreHeures();
    EXPECT_EQ(Heures()[10], Rouge);
}

TEST_F(BarreHeures, OnlyShownCamerasCountAndOneWhoseRecorderDoesNotAnswerAddsNothing)
{
    Mode(false, false);
    TableCameras[1].PortEnregistreur = zr8::test::freeLoopbackPort();
    std::strcpy(TableVoies[1].NomCamera, "");
    ColoreBarreHeures();
    EXPECT_EQ(Heures(), Seules(24, {{10, Rouge}, {12, Bleue}})) << "CAM2 is not on a pane";
    // The expected bar is the same but the reason differs: CAM2 is shown again, and its port in
    // the camera table has no listener.
    std::strcpy(TableVoies[1].NomCamera, "CAM2");
    ColoreBarreHeures();
    EXPECT_EQ(Heures(), Seules(24, {{10, Rouge}, {12, Bleue}})) << "CAM2's recorder is not there";
    // The name still matches the camera table but the address no longer does, so only CAM1 is
    // left.
    std::strcpy(TableVoies[1].AdresseEnregistreur, "127.0.0.9");
    EXPECT_EQ(CamerasJournee().size(), 1u) << "a pane of the same name on another recorder";
}

TEST(MarqueursMinutesPlaces, MarkersSpreadOverTheCursorFromShape1)
{
    struct Cas {
        int largeur, minute, gauche;
    };
    // The expected lefts fit 48 + minute × step + minute / 15 rounded down, with a step of 4
    // pixels at width 256 and 2 at width 136. Minute 59 gives 48 + 236 + 3 = 287 and 48 + 118 + 3
    // = 169.
    for (const Cas& c : {Cas{256, 0, 48}, Cas{256, 15, 48 + 60 + 1}, Cas{256, 59, 48 + 236 + 3},
                         Cas{136, 30, 48 + 60 + 2}, Cas{136, 59, 48 + 118 + 3}}) {
        zr8::test::guiApp();
        QWidget groupe;
        auto* curseur = new QWidget(&groupe);
        curseur->setGeometry(40, 100, c.largeur, 20);
        MarqueursMinutes formes(&groupe, curseur);
        // Shape1 stays hidden, yet its y gives the row on which the markers are placed.
        const auto* shape1 = groupe.findChild<QWidget*>("Shape1");
        ASSERT_NE(shape1, nullptr);
        EXPECT_TRUE(shape1->isHidden());
        EXPECT_EQ(formes.Marqueur(c.minute)->geometry(), QRect(c.gauche, shape1->y(), 11, 5)) << c.largeur << " " << c.minute;
        EXPECT_EQ(formes.Heure(3)->geometry().size(), QSize(25, 7));
        // Hours are 25 pixels wide but 24 apart, so neighbours overlap by one pixel.
        EXPECT_EQ(formes.Heure(3)->x() - formes.Heure(2)->x(), 24);
    }
}

} // namespace
