/*
 * Builds a throwaway demo root with live media, recordings and a recorder process, then runs the
 * viewer's entry in this process while a journey acts on it. The constructor does all the
 * preparation and Pret gives its result; Lance then runs the viewer and calls the journey once the
 * window is ready. Journey code reads widgets and pane records through SurProgramme, while the
 * conditions given to Attend read them directly. Pane records are shared with the viewer, so they
 * are read under each pane's lock.
 */
#include "parcours_visu.h"
#include "support/ports_de_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <array>
#include <cmath>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>

#include "controls/qj_panel.h"
#include "controls/shell/service_messages_qt.h"
#include "support/ffmpeg/fixtures_ffmpeg.h"
#include "platform/qt/fil_principal_qt.h"
#include "services/recorder/configuration_demo.h"
#include "services/recorder/fixtures_minutes.h"
#include "support/charge/sources_processus_seul.h"
#include "support/recorder/media_test.h"
#include "tools/viewer/pilote_visu.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/entree_visu.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/application_visu.h"
#include "viewer/shell/lecteur_principale.h"

namespace fs = std::filesystem;

namespace parcours_visu {

namespace {

constexpr int CamerasEnregistrees = 4;

// The live media of the 16 demo cameras (CAM2 JPEG, CAM3 MPEG-4, the others H.264).
bool FaitMedia(const fs::path& media, QSize taille)
{
    const auto fait = [&](const char* camera, const char* extension) {
        return recorder_test::FaitMedia(media, camera, extension, taille.width(), taille.height());
    };
    // CAM1 has to be encoded before the loop below, which copies its file for CAM4 to CAM16.
    if (!fait("CAM1", ".264") || !fait("CAM2", ".mjpeg") || !fait("CAM3", ".m4v"))
        return false;
    // copy_file throws when the target exists, so this needs a media folder without those files.
    for (int n = 4; n <= 16; ++n)
        fs::copy_file(media / "CAM1.264", media / ("CAM" + std::to_string(n) + ".264"));
    return true;
}

// CAM1's recordings: the recorded minutes' worth of pictures (5 a second), each unlike the others,
// a key picture every 25 as in the live media.
bool FaitFluxEnregistre(const fs::path& flux)
{
    // 3 minutes x 60 seconds x 5 pictures make 900 pictures; a key picture every 25 is one every 5
    // seconds. Without B-frames the pictures are stored in the order they are shown.
    return codec_test::EncodeMire(flux, recorder_test::Largeur, recorder_test::Hauteur,
                                  MinutesEnregistrees * 60 * ImagesSeconde,
                                  {"-c:v", "libx264", "-bf", "0", "-g", "25"}, "h264");
}

// CAM1 to CAM4 recorded today, minutes 10:04 to 10:06, in the demo cameras' storage roots.
bool FaitEnregistrements(const fs::path& racine, const fs::path& fluxCam1)
{
    // Each codec must match the format FaitMedia wrote under that file name.
    const std::array<std::pair<CodecFlux, std::string>, CamerasEnregistrees> flux = {
        {{CodecFlux::H264, "CAM1.264"}, {CodecFlux::Mjpeg, "CAM2.mjpeg"}, {CodecFlux::Mpeg4, "CAM3.m4v"}, {CodecFlux::H264, "CAM4.264"}}};
    for (int n = 1; n <= CamerasEnregistrees; ++n) {
        DescriptionFixture d;
        d.racine = "c:\\zr8\\enregistrements\\CAM" + std::to_string(n);
        d.codec = flux[size_t(n - 1)].first;
        // CAM1 gets its own film of differing pictures; CAM2 to CAM4 reuse their live media, which
        // must exist by now.
        d.flux = n == 1 ? fluxCam1 : racine / "media" / flux[size_t(n - 1)].second;
        d.date = Aujourdhui();
        d.heure = HeureEnregistree;
        d.premiereMinute = PremiereMinute;
        d.imagesSeconde = ImagesSeconde;
        // Motion in every minute, for the event search.
        d.annexes = {"mvt"};
        // The text becomes "F*3"; if it cannot be read, the list is left empty.
        d.minutes = LitMinutesFixture("F*" + std::to_string(MinutesEnregistrees)).value_or(std::vector<MinuteFixture>{});
        std::string erreur;
        if (!EcritFixture(d, racine / "drives", erreur)) {
            ADD_FAILURE() << erreur;
            return false;
        }
    }
    return true;
}

// What moves in a pane that shows pictures: the pictures counted live, the minute's progress in
// playback.
std::array<std::pair<int32_t, double>, NombreVoies> Compteurs()
{
    // The lock is taken pane by pane, so the values of two panes may belong to slightly different
    // moments.
    std::array<std::pair<int32_t, double>, NombreVoies> compteurs{};
    for (int voie = 0; voie < NombreVoies; ++voie)
        SousVerrouVoie(voie, [&](FicheVoie& v) { compteurs[size_t(voie)] = {v.CompteurImages, v.AvancementMinute}; });
    return compteurs;
}

} // namespace

Visu::Visu() : Visu(QSize(recorder_test::Largeur, recorder_test::Hauteur)) {}

// Prepare runs in the body, once cameras_ is set, and is skipped when the driver itself is not
// ready; pret_ then stays false.
Visu::Visu(QSize cameras) : cameras_(cameras) { pret_ = p_.Pret() && Prepare(); }

bool Visu::Prepare()
{
    const fs::path racine = p_.Racine();
    p_.CopieDemo();
    p_.AjouteFichier(fs::path(ZR8_SOURCE_DIR) / "viewer/base/langues.csv", "langues.csv");
    if (const fs::path skins = fs::path(ZR8_TEST_BIN_DIR) / "Skins"; fs::is_directory(skins))
        p_.AjouteFichier(skins, "Skins");
    // The order matters: the recordings are built from the files that FaitMedia and
    // FaitFluxEnregistre write, and the first failure stops the chain.
    if (!EcritConfigurationDemo(racine, {}) || !FaitMedia(racine / "media", cameras_) ||
        !FaitFluxEnregistre(FluxEnregistreCam1()) || !FaitEnregistrements(racine, FluxEnregistreCam1()))
        return false;
    // Port 0 lets the system pick a free port, so runs side by side do not collide. The drives
    // folder is the one FaitEnregistrements filled.
    const int port = p_.LanceAnnexe("zr8_recorder",
                                    {"--address=127.0.0.1", "--port=0", "--log=" + (racine / "recorder.log").string(),
                                     "--drives=" + (racine / "drives").string(), racine.string()},
                                    "zr8_recorder listening on 127.0.0.1:");
    // The configuration can only be pointed at the recorder now, since its port is known once it
    // listens.
    return port > 0 && zr8::test::DonnePortsDeTest(racine / "DONNEES", static_cast<uint16_t>(port));
}

fs::path Visu::FluxEnregistreCam1() const { return p_.Racine() / "CAM1-enregistre.264"; }

void Visu::AvecDispatcheur()
{
    // create_symlink throws if the name is already there, so call this once for each Visu.
    fs::create_symlink(fs::path(ZR8_TEST_BIN_DIR) / "zr8_dis", p_.Racine() / "zr8_dis");
}

void Visu::AvecDirectX()
{
    std::ofstream option(p_.Racine() / "zr8_directx.ini", std::ios::binary);
    option << "1\r\n";
}

int Visu::Lance(const std::function<void()>& journee)
{
    // A Qt application keeps referring to argc and argv, so they are declared before it and
    // outlive it.
    int argc = 1;
    char nom[] = "Visualisateur";
    char* argv[] = {nom, nullptr};
    ApplicationVisu application(argc, argv);
    zr8::installeExecutionFilPrincipalQt();
    // Questions on screen, as the program's own main puts them.
    ServiceMessagesQt boites;
    zr8::setMessageService(&boites);
    // The machine's other programs are left out of the viewer's load, which would shed the panes.
    zr8::test::SourcesProcessusSeul processusSeul(SourcesCpuSysteme());
    // This pointer and the message service point at locals of this function; both are reset below
    // before those locals are destroyed.
    RemplaceSourcesCpuSysteme(&processusSeul);
    const int code = p_.Lance(
        [] { return WinMain({"DIRECT"}); },
        [&] {
            // If the window is not ready within 90 seconds, the journey is not run at all.
            if (p_.Attend([] { return FenetreVisible() && Droits().InitTerminee; }, "the main window after its start", 90000))
                journee();
        },
        [] {
            // The cast gives null when no main window is visible, for instance when the journey
            // already ended the viewer; nothing is closed then.
            if (auto* fenetre = dynamic_cast<TLecteurPrincipale*>(FenetreVisible()))
                fenetre->FermeSansQuestion();
        });
    RemplaceSourcesCpuSysteme(nullptr);
    zr8::setMessageService(nullptr);
    return code;
}

// Compares each pane with a snapshot taken at the call, so pictures shown earlier do not count.
// `nombre` must not exceed NombreVoies, the size of the snapshot.
bool Visu::VoiesAnimees(int nombre, const std::string& quoi)
{
    std::array<std::pair<int32_t, double>, NombreVoies> avant{};
    p_.SurProgramme([&] { avant = Compteurs(); });
    // Live: ten new pictures, past the first ones an H.264 pane decodes without showing them.
    // Playback: the minute's progress moved by two seconds.
    constexpr int ImagesVues = 10;
    // 100 x 2 / 60 is about 3.33 percent of a minute.
    constexpr double DeuxSecondes = 100.0 * 2 / 60;
    return p_.Attend(
        [&] {
            const auto maintenant = Compteurs();
            // The mosaic must have exactly this many panes, so the wait also covers a mosaic still
            // changing.
            if (NombreVoiesMosaique.load() != nombre)
                return false;
            for (int voie = 0; voie < nombre; ++voie) {
                const auto [images, avancement] = maintenant[size_t(voie)];
                // A pane fails only when both measures fall short. The absolute difference lets
                // playback pass into the next minute: from 98 to 3 percent counts as a move of 95.
                if (images - avant[size_t(voie)].first < ImagesVues &&
                    std::abs(avancement - avant[size_t(voie)].second) < DeuxSecondes)
                    return false;
            }
            return true;
        },
        quoi);
}

std::vector<double> Visu::AvancementsSurPlace(int nombre)
{
    std::vector<double> avancements;
    const auto compteurs = Compteurs();
    for (int voie = 0; voie < nombre; ++voie)
        avancements.push_back(compteurs[size_t(voie)].second);
    return avancements;
}

std::vector<double> Visu::Avancements(int nombre)
{
    std::vector<double> avancements;
    p_.SurProgramme([&] { avancements = AvancementsSurPlace(nombre); });
    return avancements;
}

// Each step waits for its visible effect before the next click, and the first one that fails ends
// the sequence with false.
bool Visu::LectureQuatreVoies()
{
    if (!p_.Clique("Magnéto") || !p_.Attend([] { return !ModeLive(); }, "playback mode"))
        return false;
    // "Magnéto" opens one pane, whatever the live mosaic; "auto-sél. depuis" ticked puts the camera
    // it names in it (the demo's first, CAM1).
    if (!p_.Attend([] { return VoiesMosaique() == 1; }, "one pane in playback", 10000))
        return false;
    bool coche = false;
    std::string premiere;
    p_.SurProgramme([&] {
        coche = Coche("FlagAutoRemplissage");
        SousVerrouVoie(0, [&](FicheVoie& v) { premiere = v.NomCamera; });
    });
    // Only a ticked box promises CAM1 in the pane; unticked, the pane's camera is not checked.
    if (coche && premiere != "CAM1") {
        ADD_FAILURE() << "the playback pane holds \"" << premiere << "\"";
        return false;
    }
    // The hour first: the mosaic panel, once open, holds buttons whose hints are numbers too.
    if (!p_.Clique(QString::number(HeureEnregistree)) || !OuvrePanneau(p_, "Mosaïques"))
        return false;
    // The cameras from the first on fill the panes: the box checked, as the user sees it.
    p_.SurProgramme([&] { coche = Coche("FlagAutoRemplissage"); });
    // A click toggles the box, so it is clicked only when unticked.
    if (!coche && !p_.Clique("auto-sél. depuis"))
        return false;
    return p_.Attend([] { return Coche("FlagAutoRemplissage"); }, "\"auto-sél. depuis\" checked", 5000) &&
           p_.Clique("4", "Mosaïques") && p_.Attend([] { return VoiesMosaique() == 4; }, "the 4-pane mosaic", 10000) &&
           p_.Clique("Lecture") && VoiesAnimees(4, "the recordings playing in 4 panes");
}

bool Visu::ModeLive() { return Lecteur().ModeLive != 0; }

int Visu::VoiesMosaique() { return NombreVoiesMosaique.load(); }

namespace {

// Panel 1 is found by the object name "QJDirectXH264_1"; the result is null while no window is
// visible or no such panel exists.
TQJDirectX2* PanneauVideo(int s)
{
    QWidget* f = FenetreVisible();
    return f ? f->findChild<TQJDirectX2*>(QString("QJDirectXH264_%1").arg(s)) : nullptr;
}

// A few pixels of a painted picture: recorded pictures that all differ give different values.
QString Empreinte(const QImage& image)
{
    QString e;
    // Seven points on the diagonal, clear of the edges: in a 640 x 480 picture they run from (80,
    // 60) to (560, 420).
    for (int k = 1; k <= 7; ++k)
        e += QString::number(image.pixel(image.width() * k / 8, image.height() * k / 8), 16);
    return e;
}

} // namespace

PeinturesPanneau::PeinturesPanneau(zr8::test::Parcours& p) : p_(p)
{
    p_.SurProgramme([this] {
        // The set ignores repeats, so a picture painted twice counts once. With no panel at this
        // moment nothing is hooked, and nothing gets collected.
        if (TQJDirectX2* panneau = PanneauVideo(1))
            panneau->Peinte = [this](const QImage& image) { empreintes_.insert(Empreinte(image)); };
    });
}

PeinturesPanneau::~PeinturesPanneau()
{
    // The hook holds `this`, so it must go before the set is destroyed. The panel is looked up
    // afresh because it may have gone since.
    p_.SurProgramme([] {
        if (TQJDirectX2* panneau = PanneauVideo(1))
            panneau->Peinte = nullptr;
    });
}

bool PeinturesPanneau::Montre(int nombre, const std::string& quoi)
{
    // Cleared on the viewer's thread, where the hook fills the set, since no lock guards it.
    p_.SurProgramme([this] { empreintes_.clear(); });
    return p_.Attend(
        [this, nombre] {
            TQJDirectX2* panneau = PanneauVideo(1);
            return panneau && panneau->isVisible() && static_cast<int>(empreintes_.size()) >= nombre;
        },
        quoi, 30000);
}

TQJPanel* Panneau(zr8::test::Parcours& p, const char* legende)
{
    // Null when nothing bears the caption or when the widget found is not a roll-up panel; Ouvert
    // takes null as not open.
    return qobject_cast<TQJPanel*>(p.Trouve(QString::fromUtf8(legende)));
}

bool Ouvert(TQJPanel* panneau)
{
    // With a caption of 20 pixels and a margin of 2, the height must exceed 24, so a panel reduced
    // to its caption does not pass.
    if (!panneau || panneau->RollMode() != rmUnroll || !panneau->Animator().CanAnimate() ||
        panneau->height() <= panneau->CaptionHeight() + 2 * panneau->Margin())
        return false;
    for (QWidget* enfant : panneau->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (enfant->isVisible())
            return true;
    return false;
}

bool PanneauOuvert(zr8::test::Parcours& p, const char* legende)
{
    bool ouvert = false;
    p.SurProgramme([&] { ouvert = Ouvert(Panneau(p, legende)); });
    return ouvert;
}

bool OuvrePanneau(zr8::test::Parcours& p, const char* legende)
{
    if (PanneauOuvert(p, legende))
        return true;
    // A click on the panel's caption band.
    const bool clic = p.CliqueEn(QString::fromUtf8(legende), [](QWidget& w) {
        // The cast is unchecked: the caption must belong to a TQJPanel.
        auto& panneau = static_cast<TQJPanel&>(w);
        // The middle of the caption band: margin 2 and caption 20 give y = 12.
        return QPoint(w.width() / 2, panneau.Margin() + panneau.CaptionHeight() / 2);
    });
    return clic && p.Attend([&] { return Ouvert(Panneau(p, legende)); }, std::string(legende) + " open", 10000);
}

QString Texte(zr8::test::Parcours& p, const char* objet)
{
    QString texte;
    p.SurProgramme([&] {
        // Searches all top-level windows, not just the main one. If several visible labels share
        // the name, the last one found wins; with none, the text is empty.
        for (QWidget* f : QApplication::topLevelWidgets())
            for (QLabel* l : f->findChildren<QLabel*>(objet))
                if (l->isVisible())
                    texte = l->text();
    });
    return texte;
}

bool Coche(const char* objet)
{
    auto* c = FenetreVisible() ? FenetreVisible()->findChild<QCheckBox*>(objet) : nullptr;
    // A missing window or box also gives false, so false alone does not prove that the box is
    // there and unticked.
    return c && c->isChecked();
}

std::string Aujourdhui()
{
    const std::time_t maintenant = std::time(nullptr);
    std::tm jour{};
    // Local time, not UTC, decides the day; the ten characters and the final null fit in the 16
    // bytes.
    localtime_r(&maintenant, &jour);
    char texte[16];
    std::strftime(texte, sizeof texte, "%d-%m-%Y", &jour);
    return texte;
}

std::string CameraVoie(int voie)
{
    std::string nom;
    // The name is copied while the lock is held, so the caller keeps its own string.
    SousVerrouVoie(voie, [&](FicheVoie& v) { nom = v.NomCamera; });
    return nom;
}

} // namespace parcours_visu
