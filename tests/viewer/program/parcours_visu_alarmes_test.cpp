// The demo's alarms on the real window (parcours_visu.h): the viewer and its dispatcher get the
// datagrams the recorder stand-in sends with ZR8_DEMO_ALARMS (the plan showing CAM1, then CAM1's
// motion every 2 s for 20 s); what the user sees of them fades 5 s after the last motion. A screen
// alarm for a camera live in the mosaic enlarges its pane as it plays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <memory>
#include <optional>
#include <thread>

#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "parcours_visu.h"
#include "platform/clock.h"
#include "platform/udp_socket.h"
#include "services/recorder/alarmes_demo.h"
#include "support/attente.h"
#include "support/process/enfants.h"
#include "tools/viewer/pilote_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/panes/source_voie.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/voies/groupe_voie.h"

using parcours_visu::Visu;

namespace {

constexpr int64_t DelaiAlarmesMs = 2000;

// The viewer has started its dispatcher (from the journey).
void AttendDispatcheur()
{
    ASSERT_TRUE(zr8::test::waitUntil([] { return !zr8::test::enfantsNommes(::getpid(), "zr8_dis").empty(); }, 30000))
        << "the viewer started its dispatcher";
}

// What the user sees of CAM1's motion: the alarm list's line, the alarm icon of a pane showing
// CAM1; and the motion time of those panes, which each motion report moves.
struct VueAlarmes {
    bool Ligne = false;
    bool Icone = false;
    int32_t HeureMouvement = 0;
};

VueAlarmes LitVueAlarmes()
{
    VueAlarmes vue;
    auto* fenetre = dynamic_cast<TLecteurPrincipale*>(FenetreVisible());
    if (fenetre == nullptr)
        return vue;
    for (int i = 0; i < fenetre->ListeAlarmes->count(); ++i)
        vue.Ligne = vue.Ligne || fenetre->ListeAlarmes->item(i)->text() == "Alarme de mouvement";
    for (int voie = 0; voie < NombreVoies - 1; ++voie) {
        bool cam1 = false;
        int32_t heure = 0;
        SousVerrouVoie(voie, [&](FicheVoie& v) {
            cam1 = std::string(v.NomCamera) == "CAM1" && v.EmplacementAffichage >= 0;
            heure = v.HeureMouvement;
        });
        if (!cam1)
            continue;
        vue.HeureMouvement = std::max(vue.HeureMouvement, heure);
        const auto* icone = fenetre->findChild<QLabel*>(QString("Alarme%1").arg(voie + 1));
        vue.Icone = vue.Icone || (icone != nullptr && icone->isVisible());
    }
    return vue;
}

// The alarm list empties and CAM1's alarm icon goes more than 5 s and less than 7 s after the last
// motion report: measured from the moment the viewer took that report (its motion time moved),
// not from the stand-in's schedule, so that a late datagram on a loaded machine moves both ends.
TEST(ParcoursVisu, TheDemoAlarmsFadeWithinSevenSecondsAfterTheLastMotion)
{
    Visu visu;
    ASSERT_TRUE(visu.Pret());
    visu.AvecDispatcheur();
    zr8::test::Parcours& p = visu.P();
    const auto enregistreurs =
        LitEnregistrements<ParametresEnregistreur>(p.Racine() / "DONNEES" / "enregistreurs_v1.dat");
    ASSERT_TRUE(enregistreurs && !enregistreurs->empty());
    const auto port = static_cast<uint16_t>((*enregistreurs)[0].PortAlarmeMonitoring());
    zr8::Clock& horloge = zr8::clock();
    const std::vector<DatagrammeDemo> datagrammes = DatagrammesAlarmesDemo("CAM1");
    std::optional<AlarmesDemo> alarmes;
    const int code = visu.Lance([&] {
        AttendDispatcheur();
        if (HasFatalFailure())
            return;
        alarmes.emplace(port, "CAM1", DelaiAlarmesMs, horloge);
        const int64_t debut = horloge.nowMs() + DelaiAlarmesMs;
        alarmes->Demarre();
        const int64_t dernierEnvoi = debut + datagrammes.back().apresMs;
        VueAlarmes vue;
        int32_t heure = 0;
        int64_t dernierReport = -1, finMs = -1;
        bool vueApresDernier = false;
        // Watched every 50 ms until both are gone after the last report, at most 20 s after it.
        while (horloge.nowMs() < dernierEnvoi + 20000) {
            ASSERT_TRUE(p.SurProgramme([&] { vue = LitVueAlarmes(); }));
            const int64_t maintenant = horloge.nowMs();
            if (vue.HeureMouvement != heure) {
                heure = vue.HeureMouvement;
                dernierReport = maintenant;
                vueApresDernier = false;
            }
            vueApresDernier = vueApresDernier || (vue.Ligne && vue.Icone);
            if (maintenant > dernierEnvoi && dernierReport > dernierEnvoi - 1000 && vueApresDernier && !vue.Ligne &&
                !vue.Icone) {
                finMs = maintenant;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_GT(dernierReport, dernierEnvoi - 1000) << "the last motion report reached the viewer";
        ASSERT_TRUE(vueApresDernier) << "the alarm list and CAM1's icon showed the motion";
        ASSERT_GT(finMs, 0) << "the alarm list empties and CAM1's alarm icon goes";
        EXPECT_LT(finMs - dernierReport, 7000);
        EXPECT_GT(finMs - dernierEnvoi, 5000) << "not before 5 s after the last motion";
    });
    EXPECT_EQ(code, 0);
}

// The dispatcher's port of the demo's recorder record.
uint16_t PortDispatcheur(zr8::test::Parcours& p)
{
    const auto enregistreurs =
        LitEnregistrements<ParametresEnregistreur>(p.Racine() / "DONNEES" / "enregistreurs_v1.dat");
    return enregistreurs && !enregistreurs->empty() ? static_cast<uint16_t>((*enregistreurs)[0].PortAlarmeMonitoring())
                                                    : 0;
}

// The journey's viewer, ready and with its dispatcher beside it; the dispatcher's port, 0 when
// the root is not ready.
uint16_t AvecDispatcheur(Visu& visu)
{
    if (!visu.Pret())
        return 0;
    visu.AvecDispatcheur();
    return PortDispatcheur(visu.P());
}

// The recorder's screen alarm for `camera`, as it sends it to the dispatcher's port.
bool EnvoieAlarmeEcran(uint16_t port, const std::string& camera)
{
    zr8::UdpSocket socket;
    const std::string alarme = "ECRAN;ALARME;" + camera + ";";
    return socket.open() && socket.sendTo("127.0.0.1", port, alarme.data(), alarme.size());
}

// The camera shown enlarged: in place over the mosaic, or alone in the one-pane mosaic; empty
// when none is (the viewer's thread).
std::string CameraAgrandie()
{
    if (Mosaique().VueUniqueParEcran && NombreVoiesMosaique.load() == 1)
        return parcours_visu::CameraVoie(0);
    return Live().VueAgrandie ? parcours_visu::CameraVoie(Live().VoieAgrandie) : std::string();
}

// What a pane's picture paints, watched on the viewer's thread: the pictures of a camera, and
// anything else (its logo, the "Connexion..." placeholder).
class PeinturesVoie : public QObject {
public:
    explicit PeinturesVoie(TImageVoie& image) : image_(image) { image_.installEventFilter(this); }
    ~PeinturesVoie() override { image_.removeEventFilter(this); }
    int Camera = 0, Autres = 0;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint)
            ++(image_.SourcePicture() != 0 ? Camera : Autres);
        return false;
    }

private:
    TImageVoie& image_;
};

// The recorder's screen alarm for CAM5, live in the demo's mosaic: its pane is enlarged and goes
// on painting CAM5's pictures, never its logo or the "Connexion..." placeholder.
TEST(ParcoursVisu, AScreenAlarmForACameraLiveInTheMosaicEnlargesItsPaneAsItPlays)
{
    Visu visu;
    const uint16_t port = AvecDispatcheur(visu);
    ASSERT_GT(port, 0);
    zr8::test::Parcours& p = visu.P();
    const int code = visu.Lance([&] {
        AttendDispatcheur();
        if (HasFatalFailure())
            return;
        int voie = -1;
        ASSERT_TRUE(p.SurProgramme([&] {
            for (int i = 0; i < NombreVoiesMosaique.load() && voie < 0; ++i)
                voie = parcours_visu::CameraVoie(i) == "CAM5" ? i : -1;
        }));
        ASSERT_GE(voie, 0) << "CAM5 in the demo's mosaic";
        std::unique_ptr<PeinturesVoie> peintures;
        ASSERT_TRUE(p.SurProgramme([&] {
            auto* image = FenetreVisible()->findChild<TImageVoie*>(QString("Image%1").arg(voie + 1));
            if (image)
                peintures = std::make_unique<PeinturesVoie>(*image);
        }));
        ASSERT_TRUE(peintures);
        ASSERT_TRUE(p.Attend([&] { return peintures->Camera >= 5; }, "CAM5's pictures in its pane"));
        ASSERT_TRUE(p.SurProgramme([&] { peintures->Camera = peintures->Autres = 0; }));
        ASSERT_TRUE(EnvoieAlarmeEcran(port, "CAM5"));
        EXPECT_TRUE(p.Attend([&] { return Live().VueAgrandie && Live().VoieAgrandie == voie; },
                             "CAM5's pane enlarged"));
        int peintesAgrandie = 0;
        ASSERT_TRUE(p.SurProgramme([&] { peintesAgrandie = peintures->Camera; }));
        EXPECT_TRUE(p.Attend([&] { return peintures->Camera >= peintesAgrandie + 10; },
                             "CAM5's pictures in its enlarged pane"));
        ASSERT_TRUE(p.SurProgramme([&] {
            EXPECT_EQ(peintures->Autres, 0) << "the logo or \"Connexion...\" painted over CAM5";
            EXPECT_EQ(parcours_visu::CameraVoie(voie), "CAM5");
            peintures.reset();
        }));
    });
    EXPECT_EQ(code, 0);
}

// Three cameras' screen alarms 1 s apart, sent while a fourth is on screen: each camera is
// enlarged in its turn, in the order its alarm was sent, none lost, each at least 6 s after the
// alarm of the one before was sent (a turn lasts 6 s from the viewer's taking of the alarm).
TEST(ParcoursVisu, ScreenAlarmsOneSecondApartAreEachShownInTheirTurn)
{
    Visu visu;
    const uint16_t port = AvecDispatcheur(visu);
    ASSERT_GT(port, 0);
    zr8::test::Parcours& p = visu.P();
    zr8::Clock& horloge = zr8::clock();
    const int code = visu.Lance([&] {
        AttendDispatcheur();
        if (HasFatalFailure())
            return;
        const std::vector<std::string> cameras = {"CAM1", "CAM6", "CAM3", "CAM7"};
        std::vector<int64_t> envois(cameras.size());
        std::vector<std::pair<std::string, int64_t>> vues;
        const auto regarde = [&] {
            std::string nom;
            EXPECT_TRUE(p.SurProgramme([&] { nom = CameraAgrandie(); }));
            if (!nom.empty() && (vues.empty() || vues.back().first != nom))
                vues.emplace_back(nom, horloge.nowMs());
        };
        // The first until the dispatcher, just started, has passed it on; its repeats are dropped.
        for (int essai = 0; essai < 20 && vues.empty(); ++essai) {
            envois[0] = horloge.nowMs();
            ASSERT_TRUE(EnvoieAlarmeEcran(port, cameras[0]));
            for (int i = 0; i < 20 && vues.empty(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                regarde();
            }
        }
        ASSERT_EQ(vues.size(), 1u) << "the first alarm's camera enlarged";
        for (std::size_t i = 1; i < cameras.size(); ++i) {
            envois[i] = horloge.nowMs();
            ASSERT_TRUE(EnvoieAlarmeEcran(port, cameras[i]));
            for (const int64_t fin = envois[i] + 1000; horloge.nowMs() < fin;) {
                regarde();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        for (const int64_t fin = envois[1] + 6000 * static_cast<int64_t>(cameras.size()) + 10000;
             horloge.nowMs() < fin && vues.size() < cameras.size() + 1;) {
            regarde();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::vector<std::string> noms;
        for (const auto& vue : vues)
            noms.push_back(vue.first);
        EXPECT_EQ(noms, cameras);
        for (std::size_t i = 1; i < vues.size() && i < cameras.size(); ++i) {
            EXPECT_GE(vues[i].second - envois[i - 1], 6000) << vues[i].first << " before its turn";
        }
    });
    EXPECT_EQ(code, 0);
}

// What the enlarged pane paints, on the viewer's thread, from the moment the alarm's camera is
// enlarged in live mode: "Connexion...", the live picture of its camera, or anything else (a
// recording's picture, another camera's, the logo, black). Its picture and its video panel both.
class PeinturesAgrandie : public QObject {
public:
    explicit PeinturesAgrandie(const QImage& connexion) : connexion_(connexion)
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* panneau = dynamic_cast<TQJDirectX2*>(w))
                panneau->Peinte = [this, panneau](const QImage&) {
                    if (!Vues.empty() && Vues.back().first == panneau)
                        Vues.back().second = "live";
                };
        qApp->installEventFilter(this);
    }
    ~PeinturesAgrandie() override
    {
        qApp->removeEventFilter(this);
        for (QWidget* w : QApplication::allWidgets())
            if (auto* panneau = dynamic_cast<TQJDirectX2*>(w))
                panneau->Peinte = nullptr;
    }
    std::vector<std::pair<const QObject*, std::string>> Vues; // each paint, in order
    std::vector<std::string> Quoi() const
    {
        std::vector<std::string> quoi;
        for (const auto& vue : Vues)
            quoi.push_back(vue.second);
        return quoi;
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::Paint || !Lecteur().ModeLive || !Live().VueAgrandie)
            return false;
        const int voie = Live().VoieAgrandie;
        const QString s = QString::number(voie + 1);
        if (auto* image = dynamic_cast<TImageVoie*>(objet); image && image->objectName() == "Image" + s) {
            uint64_t source = 0;
            SousVerrouVoie(voie, [&](FicheVoie& v) { source = SourceVoie(v); });
            const QImage vue = image->Picture().convertToFormat(connexion_.format());
            Vues.emplace_back(objet, vue == connexion_ ? "Connexion..."
                                     : image->SourcePicture() == source ? "live" : "other picture");
        } else if (auto* panneau = dynamic_cast<TQJDirectX2*>(objet);
                   panneau && panneau->objectName() == "QJDirectXH264_" + s) {
            // Its picture, if it paints one, is told by Peinte during the paint.
            const QImage attente = panneau->Attente().convertToFormat(connexion_.format());
            Vues.emplace_back(objet, attente == connexion_ ? "Connexion..." : attente.isNull() ? "black" : "panel other");
        }
        return false;
    }

private:
    QImage connexion_;
};

// From playback, the screen alarm for a camera of the 4-pane playback: from its first paint the
// enlarged pane shows "Connexion..." until the camera's live picture, never a recording's picture,
// another camera's, the logo or black; with the DirectX option too (H.264 on the video panel).
TEST(ParcoursVisu, FromPlaybackTheAlarmsPaneShowsConnexionThenItsLivePicture)
{
    for (const bool directX : {false, true}) {
        SCOPED_TRACE(directX ? "DirectX" : "pictures");
        Visu visu;
        const uint16_t port = AvecDispatcheur(visu);
        ASSERT_GT(port, 0);
        if (directX)
            visu.AvecDirectX();
        zr8::test::Parcours& p = visu.P();
        QImage connexion(QString::fromStdString((p.Racine() / "Skins" / "noconnect.jpg").string()));
        ASSERT_FALSE(connexion.isNull());
        const int code = visu.Lance([&] {
            AttendDispatcheur();
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(visu.LectureQuatreVoies());
            std::unique_ptr<PeinturesAgrandie> peintures;
            ASSERT_TRUE(p.SurProgramme([&] { peintures = std::make_unique<PeinturesAgrandie>(connexion); }));
            ASSERT_TRUE(EnvoieAlarmeEcran(port, "CAM4"));
            std::string agrandie;
            EXPECT_TRUE(p.Attend([&] { return Visu::ModeLive() && (agrandie = CameraAgrandie()) == "CAM4"; },
                                 "CAM4 enlarged in live mode", 30000));
            std::vector<std::string> vues;
            EXPECT_TRUE(p.Attend(
                [&] {
                    vues = peintures->Quoi();
                    return std::find(vues.begin(), vues.end(), "live") != vues.end();
                },
                "CAM4's live picture in its enlarged pane", 30000));
            ASSERT_TRUE(p.SurProgramme([&] {
                vues = peintures->Quoi();
                peintures.reset();
            }));
            ASSERT_FALSE(vues.empty());
            std::string suite;
            for (const std::string& vue : vues)
                suite += vue + ", ";
            const auto live = std::find(vues.begin(), vues.end(), "live");
            EXPECT_EQ(std::count(vues.begin(), live, "Connexion..."), live - vues.begin())
                << (directX ? "DirectX: " : "pictures: ") << "before the live picture, only \"Connexion...\": "
                << suite;
        });
        EXPECT_EQ(code, 0);
    }
}

} // namespace
