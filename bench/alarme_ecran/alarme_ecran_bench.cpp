// The screen alarm's time to the picture, on the demo's cameras beside the recorder stand-in, the
// viewer's own entry run in this process on a virtual display (the journey driver, which also
// prepares the demo root): from the datagram the recorder sends the dispatcher
// ("ECRAN;ALARME;<camera>;", UDP on loopback) to the first picture of that camera painted in its
// enlarged pane, for
// 1. a camera live in the 16-pane mosaic (CAM5), enlarged as it plays;
// 2. a camera on no pane (CAM9, the 4-pane mosaic showing CAM1 to CAM4), started in pane 1;
// 3. the same camera from playback ("Magnéto" opened from that mosaic): back to live, then
//    started, its first live picture;
// against the baseline of the second and third: the same camera put into pane 1 by the camera
// assignment a tree click ends with (AffecteCameraVoie), from its call to its first painted
// picture.
// The rounds take turns, each alarm at least 6 s after the one before (the alarms' turn).
// Argument: rounds (5; ZR8_BENCH_SHORT=1: 1). Prints each case's min/median/max in ms, then
// "ratio alarm new / assignment: X" and "ratio alarm from playback / assignment: X" (the medians;
// 1.0: the alarm starts a camera as fast).
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "controls/shell/service_messages_qt.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "platform/qt/fil_principal_qt.h"
#include "platform/udp_socket.h"
#include "services/recorder/configuration_demo.h"
#include "support/charge/sources_processus_seul.h"
#include "support/parcours/parcours.h"
#include "support/ports_de_test.h"
#include "support/recorder/media_test.h"
#include "tools/viewer/pilote_visu.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/entree_visu.h"
#include "viewer/panes/charge/charge_cpu.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/source_voie.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/shell/application_visu.h"
#include "viewer/shell/arbre/affecte_camera.h"
#include "viewer/shell/commandes_fenetre.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/shell/voies/vue_voies.h"

namespace fs = std::filesystem;

namespace {

constexpr int Largeur = 1280, Hauteur = 720;
constexpr int AttenteTourMs = 6500;

double MaintenantMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The demo root with its 16 cameras' media (CAM2 JPEG, CAM3 MPEG-4, the others H.264), the
// dispatcher beside the viewer, the stand-in on a port of its own; the dispatcher's port.
uint16_t PrepareRacine(zr8::test::Parcours& p)
{
    const fs::path racine = p.Racine();
    p.CopieDemo();
    p.AjouteFichier(fs::path(ZR8_SOURCE_DIR) / "viewer/base/langues.csv", "langues.csv");
    if (const fs::path skins = fs::path(ZR8_BIN_DIR) / "Skins"; fs::is_directory(skins))
        p.AjouteFichier(skins, "Skins");
    const fs::path media = racine / "media";
    if (!EcritConfigurationDemo(racine, {}) || !recorder_test::FaitMedia(media, "CAM1", ".264", Largeur, Hauteur) ||
        !recorder_test::FaitMedia(media, "CAM2", ".mjpeg", Largeur, Hauteur) ||
        !recorder_test::FaitMedia(media, "CAM3", ".m4v", Largeur, Hauteur))
        return 0;
    for (int n = 4; n <= 16; ++n)
        fs::copy_file(media / "CAM1.264", media / ("CAM" + std::to_string(n) + ".264"));
    fs::create_symlink(fs::path(ZR8_BIN_DIR) / "zr8_dis", racine / "zr8_dis");
    const int port = p.LanceAnnexe("zr8_recorder",
                                   {"--address=127.0.0.1", "--port=0", "--log=" + (racine / "recorder.log").string(),
                                    racine.string()},
                                   "zr8_recorder listening on 127.0.0.1:");
    if (port <= 0 || !zr8::test::DonnePortsDeTest(racine / "DONNEES", static_cast<uint16_t>(port)))
        return 0;
    const auto enregistreurs = LitEnregistrements<ParametresEnregistreur>(racine / "DONNEES" / "enregistreurs_v1.dat");
    return enregistreurs && !enregistreurs->empty()
               ? static_cast<uint16_t>((*enregistreurs)[0].PortAlarmeMonitoring())
               : 0;
}

// The first picture of `camera` painted on its pane after Arme, the pane enlarged; viewer's thread.
class PremiereImage : public QObject {
public:
    void Arme(const std::string& camera, bool agrandie)
    {
        camera_ = camera;
        agrandie_ = agrandie;
        peinteMs = -1;
    }
    double peinteMs = -1;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        auto* image = dynamic_cast<TImageVoie*>(objet);
        if (evenement->type() != QEvent::Paint || !image || peinteMs >= 0 || camera_.empty())
            return false;
        const int voie = image->objectName().mid(5).toInt() - 1;
        if (voie < 0 || voie >= NombreVoies - 1 || (agrandie_ && !(Live().VueAgrandie && Live().VoieAgrandie == voie)))
            return false;
        bool sienne = false;
        SousVerrouVoie(voie, [&](FicheVoie& v) {
            sienne = camera_ == v.NomCamera && image->SourcePicture() == SourceVoie(v);
        });
        if (sienne)
            peinteMs = MaintenantMs();
        return false;
    }

private:
    std::string camera_;
    bool agrandie_ = true;
};

class Banc {
public:
    Banc(zr8::test::Parcours& p, uint16_t port) : p_(p), port_(port) {}

    // The mosaic of the button, filled from camera 1, its panes showing pictures.
    bool Mosaique(const char* bouton, const std::string& camera)
    {
        p_.SurProgramme([&] {
            QWidget* f = FenetreVisible();
            f->findChild<QLineEdit*>("DebutAutoRemplissage")->setText("1");
            f->findChild<QCheckBox*>("FlagAutoRemplissage")->setChecked(true);
            f->findChild<QToolButton*>(bouton)->click();
            premiere_.Arme(camera, false);
        });
        return p_.Attend([&] { return premiere_.peinteMs >= 0; }, camera + "'s pictures in the mosaic");
    }
    // From `depart` (the datagram sent, or the assignment called) to the first picture.
    double Mesure(const std::string& camera, const std::function<void()>& depart)
    {
        p_.SurProgramme([&] { premiere_.Arme(camera, true); });
        const double debut = MaintenantMs();
        depart();
        double peinte = -1;
        p_.Attend([&] { return (peinte = premiere_.peinteMs) >= 0; }, camera + "'s first picture enlarged");
        std::this_thread::sleep_for(std::chrono::milliseconds(AttenteTourMs));
        return peinte < 0 ? -1 : peinte - debut;
    }
    void Alarme(const std::string& camera)
    {
        zr8::UdpSocket socket;
        const std::string texte = "ECRAN;ALARME;" + camera + ";";
        if (socket.open())
            socket.sendTo("127.0.0.1", port_, texte.data(), texte.size());
    }
    // Playback, as "Magnéto" opens it.
    bool Magneto()
    {
        p_.SurProgramme([] {
            if (auto* f = dynamic_cast<TLecteurPrincipale*>(FenetreVisible()))
                PasseEnMagneto(*f, false);
        });
        return p_.Attend([] { return Lecteur().ModeLive == 0; }, "playback");
    }
    // Camera `camera` into pane 1 as the tree's assignment puts it, shown enlarged.
    void Affecte(const std::string& camera)
    {
        p_.SurProgramme([&] {
            for (int i = 0; i < NombreCameras; ++i)
                if (camera == TableCameras[static_cast<std::size_t>(i)].NomCamera)
                    AffecteCameraVoie(0, i, false);
            auto* f = dynamic_cast<TLecteurPrincipale*>(FenetreVisible());
            f->Vue->MontreVoieAgrandie(0);
        });
    }
    void Installe(QApplication& application) { application.installEventFilter(&premiere_); }

private:
    zr8::test::Parcours& p_;
    uint16_t port_;
    PremiereImage premiere_;
};

void Ecrit(const char* nom, std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    if (v.empty() || v.front() < 0) {
        std::printf("%-22s no picture\n", nom);
        return;
    }
    std::printf("%-22s %8.0f %8.0f %8.0f\n", nom, v.front(), v[v.size() / 2], v.back());
}

double Mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const bool courte = std::getenv("ZR8_BENCH_SHORT") && std::string(std::getenv("ZR8_BENCH_SHORT")) == "1";
    const int tours = argc > 1 ? std::max(1, std::atoi(argv[1])) : (courte ? 1 : 5);
    zr8::test::Parcours p;
    const uint16_t port = PrepareRacine(p);
    if (!p.Pret() || port == 0) {
        std::fprintf(stderr, "bench_alarme_ecran: no virtual display, demo root or recorder stand-in\n");
        return 1;
    }
    int argcVisu = 1;
    char nom[] = "Visualisateur";
    char* argvVisu[] = {nom, nullptr};
    ApplicationVisu application(argcVisu, argvVisu);
    zr8::installeExecutionFilPrincipalQt();
    ServiceMessagesQt boites;
    zr8::setMessageService(&boites);
    zr8::test::SourcesProcessusSeul processusSeul(SourcesCpuSysteme());
    RemplaceSourcesCpuSysteme(&processusSeul);
    Banc banc(p, port);
    banc.Installe(application);
    std::vector<double> enDirect, nouvelle, depuisMagneto, affectation;
    const int code = p.Lance([] { return WinMain({"DIRECT"}); },
                             [&] {
                                 if (!p.Attend([] { return FenetreVisible() && Droits().InitTerminee; }, "the main window", 90000))
                                     return;
                                 // The dispatcher starts beside the viewer: the first alarm waits for it.
                                 std::this_thread::sleep_for(std::chrono::seconds(5));
                                 for (int t = 0; t < tours; ++t) {
                                     if (banc.Mosaique("BoutonMosaique16", "CAM5"))
                                         enDirect.push_back(banc.Mesure("CAM5", [&] { banc.Alarme("CAM5"); }));
                                     if (banc.Mosaique("BoutonMosaique4", "CAM1"))
                                         nouvelle.push_back(banc.Mesure("CAM9", [&] { banc.Alarme("CAM9"); }));
                                     if (banc.Mosaique("BoutonMosaique4", "CAM1") && banc.Magneto())
                                         depuisMagneto.push_back(banc.Mesure("CAM9", [&] { banc.Alarme("CAM9"); }));
                                     if (banc.Mosaique("BoutonMosaique4", "CAM1"))
                                         affectation.push_back(banc.Mesure("CAM9", [&] { banc.Affecte("CAM9"); }));
                                 }
                             },
                             [] { FermeVisu(FenetreVisible()); });
    RemplaceSourcesCpuSysteme(nullptr);
    zr8::setMessageService(nullptr);
    std::printf("bench_alarme_ecran: %d rounds, %dx%d cameras; ms from the datagram (or the call) to the first "
                "picture painted in the enlarged pane: min median max\n",
                tours, Largeur, Hauteur);
    Ecrit("alarm live camera", enDirect);
    Ecrit("alarm new camera", nouvelle);
    Ecrit("alarm from playback", depuisMagneto);
    Ecrit("assignment new camera", affectation);
    const double base = Mediane(affectation);
    if (base > 0 && Mediane(nouvelle) > 0)
        std::printf("ratio alarm new / assignment: %.2f\n", Mediane(nouvelle) / base);
    if (base > 0 && Mediane(depuisMagneto) > 0)
        std::printf("ratio alarm from playback / assignment: %.2f\n", Mediane(depuisMagneto) / base);
    const bool vide = enDirect.empty() || nouvelle.empty() || depuisMagneto.empty() || affectation.empty() ||
                      *std::min_element(enDirect.begin(), enDirect.end()) < 0 ||
                      *std::min_element(nouvelle.begin(), nouvelle.end()) < 0 ||
                      *std::min_element(depuisMagneto.begin(), depuisMagneto.end()) < 0;
    return code != 0 || vide ? 1 : 0;
}
