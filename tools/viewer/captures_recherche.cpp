/*
 * Builds a small recorder on disk and photographs the search dialog working on it. Camera and
 * recorder settings go into the data folder, and minute files for two cameras go into a drives
 * folder announced through an environment variable. The camera table is then filled to match. One
 * dialog serves all the captures in turn, and further helpers receive it together with the same
 * folders. The files and the table must be ready before the dialog is created.
 */
#include "captures_recherche.h"

#include "captures_analyse.h"
#include "captures_zones.h"
#include "captures_recherche_donnees.h"
#include "captures_lectures.h"

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdio>
#include <fstream>

#include "libs/codec/photo_jpeg.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/search/onglets/onglet_comptage.h"
#include "viewer/search/onglets/onglet_evenements.h"
#include "viewer/base/etat_visualisateur.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace fs = std::filesystem;

namespace {

// Used both as camera names and as recording folder names, so the settings, the files and the
// camera table agree.
const char* const Noms[] = {"CAM1", "PARKING"};

void EcritRecherche(const fs::path& fichier, const std::string& octets)
{
    fs::create_directories(fichier.parent_path());
    std::ofstream(fichier, std::ios::binary) << octets;
}

// Lowest byte first, whatever the machine's own order: 300 gives the bytes 2C 01 00 00.
std::string Le32(uint32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
    return s;
}

void ParametresRecherche(const fs::path& donnees)
{
    std::string cameras;
    ParametresEnregistreur e{};
    e.FixeNbVoies(2);
    e.FixePortRedistributionVideo(6000);
    for (int i = 0; i < 2; ++i) {
        ParametresCamera c{};
        c.FixeId(i + 1);
        c.FixeLibelle(Noms[i]);
        c.FixeActive(1);
        c.FixeCompression(2);
        // Must match the folder that EnregistrementsRecherche fills: c:\rec\CAM1 here is
        // c/rec/CAM1 under the drives folder there.
        c.FixeDossierStockage(std::string("c:\\rec\\") + Noms[i]);
        // Records have a fixed size and are laid end to end with nothing between them.
        cameras.append(reinterpret_cast<const char*>(c.octets()), ParametresCamera::Taille);
        e.FixeCamerasVoies(static_cast<std::size_t>(i), i + 1);
    }
    EcritRecherche(donnees / "cameras_v1.dat", cameras);
    EcritRecherche(donnees / "enregistreurs_v1.dat", std::string(reinterpret_cast<const char*>(e.octets()), ParametresEnregistreur::Taille));
}

} // namespace

// Returns an empty string when the encoder fails.
std::string ImageJpegCapture(const char* nom)
{
    QImage image(320, 240, QImage::Format_RGB888);
    QPainter peintre(&image);
    const QColor barres[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
    // Integer division starts the bars at 0, 45, 91, 137, 182, 228 and 274. The extra pixel of
    // width closes the gap where two starts are 46 apart, and the last bar ends exactly at 320.
    for (int i = 0; i < 7; ++i)
        peintre.fillRect(i * 320 / 7, 0, 320 / 7 + 1, 240, barres[i]);
    peintre.setPen(Qt::black);
    peintre.setFont(QFont("DejaVu Sans", 28));
    peintre.drawText(image.rect(), Qt::AlignCenter, nom);
    peintre.end();
    ImageRvb rvb{image.width(), image.height(), {}};
    // Copied row by row, because QImage may pad its rows while the encoder's buffer is filled with
    // 3 bytes per pixel and no padding.
    for (int y = 0; y < image.height(); ++y)
        rvb.pixels.insert(rvb.pixels.end(), image.constScanLine(y), image.constScanLine(y) + image.width() * 3);
    const auto jpeg = EncodeJpeg(rvb);
    return jpeg ? std::string(jpeg->begin(), jpeg->end()) : std::string();
}

namespace {

// Motion through the morning and the afternoon, a suspicious object at 16:20, counts by day.
void EnregistrementsRecherche(const fs::path& disques)
{
    const std::string jpeg = ImageJpegCapture("CAM1");
    for (int c = 0; c < 2; ++c)
        for (int jour = 14; jour <= 16; ++jour) {
            char date[16];
            std::snprintf(date, sizeof date, "%02d-12-2026", jour);
            // One step of five minutes makes 288 count files per camera and day.
            for (int h = 0; h < 24; ++h)
                for (int m = 0; m < 60; m += 5) {
                    char nom[64];
                    std::snprintf(nom, sizeof nom, "%02d/%s-%02d-%02d", h, date, h, m);
                    const fs::path base = disques / "c/rec" / Noms[c] / date / nom;
                    // Counts are zero outside 8:00 to 18:59 and run from 0 to 22 inside it. For
                    // the first camera on day 14 at 9:30: 63 + 30 + 0 + 14 = 107, and 107 modulo
                    // 23 is 15.
                    const int cdp = (h >= 8 && h < 19) ? (h * 7 + m + c * 5 + jour) % 23 : 0;
                    EcritRecherche(base.string() + ".cdp", Le32(static_cast<uint32_t>(cdp)));
                    // The later days hold counts alone; motion, pictures and the object belong to
                    // day 14.
                    if (jour != 14)
                        continue;
                    // The first camera moves each quarter of an hour from 9:00 to 11:45, the
                    // second each five minutes from 14:00 to 14:55: twelve files each.
                    const bool mouvement = (c == 0 && h >= 9 && h <= 11 && m % 15 == 0) || (c == 1 && h == 14);
                    // Values lie between 20 and 89. At 9:30 on the first camera, 117 + 90 = 207,
                    // modulo 70 is 67, which gives 87.
                    if (mouvement)
                        EcritRecherche(base.string() + ".mvt", Le32(static_cast<uint32_t>(20 + (h * 13 + m * 3 + c * 40) % 70)));
                    if (mouvement && c == 0) {
                        EcritRecherche(base.string() + ".jpg", jpeg);
                        EcritRecherche(base.string() + ".dct", "12");
                    }
                    if (c == 1 && h == 16 && m == 20)
                        EcritRecherche(base.string() + ".obj", "012;objet;\n");
                }
        }
}

} // namespace

bool CapturesRecherche(const fs::path& racine, const fs::path& dossier)
{
    ParametresRecherche(Visu().Dossiers.DossierDonnees);
    const fs::path disques = racine / "drives";
    // Set before the dialog exists, and replaces a value already in the environment.
    setenv("ZR8_DRIVES", disques.c_str(), 1);
    EnregistrementsRecherche(disques);
    Visu().Mots.EnregistreurLocal = 1;
    // The table is rebuilt from its first entry; the loop raises the count as it fills each
    // record.
    NombreCameras = 0;
    for (const char* nom : Noms) {
        FicheCamera& c = TableCameras[static_cast<std::size_t>(NombreCameras++)];
        c = FicheCamera{};
        std::snprintf(c.NomCamera, sizeof c.NomCamera, "%s", nom);
        std::snprintf(c.AdresseEnregistreur, sizeof c.AdresseEnregistreur, "127.0.0.1");
        std::snprintf(c.RacineEnregistrement, sizeof c.RacineEnregistrement, "c:\\rec\\%s", nom);
        c.CodecEnregistre = 2;
    }
    TDRechercheMagneto dialogue;
    dialogue.show();
    OngletEvenements& g = *dialogue.PageGlobale;
    g.DateDebG->setDate(QDate(2026, 12, 14));
    g.DateFinG->setDate(QDate(2026, 12, 14));
    g.ListeCameraG->item(0)->setSelected(true);
    g.ListeCameraG->item(1)->setSelected(true);
    // Calls the button's handler directly, once the dates and both cameras are chosen.
    g.BoutonOKGClick();
    // Picks the second result, whose thumbnail the next call displays.
    g.ListeRes->setCurrentRow(1);
    g.AfficheVignetteResultat();
    bool reussi = zr8::test::SauveFenetreVerifiee(dialogue, dossier / "recherche-evenements.png");

    OngletComptage& c = *dialogue.PageComptage;
    dialogue.Onglet->setCurrentWidget(&c);
    c.DateDebComptage->setDate(QDate(2026, 12, 14));
    // Three days, the same ones for which count files were written.
    c.DateFinComptage->setDate(QDate(2026, 12, 16));
    c.FlagComptageHeure->setChecked(true);
    c.ListeCameraComptage->setCurrentIndex(0);
    c.BoutonOKComptageClick();
    // The earlier result stands on the right of the condition here and below, so a failed capture
    // does not prevent the following ones.
    reussi = zr8::test::SauveFenetreVerifiee(dialogue, dossier / "recherche-comptage.png") && reussi;
    reussi = CaptureAnalyseMouvements(dialogue, dossier) && reussi;
    reussi = CapturesZones(dialogue, disques, Visu().Dossiers.DossierDonnees, dossier) && reussi;
    reussi = CapturesRechercheDonnees(dialogue, disques, Visu().Dossiers.DossierDonnees, dossier) && reussi;
    reussi = CapturesLectures(dialogue, disques, dossier) && reussi;
    dialogue.hide();
    // Leaves no test camera in the global table for whatever runs next.
    NombreCameras = 0;
    return reussi;
}
