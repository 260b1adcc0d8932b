/*
 * Puts made-up plate and face readings on the recorder's drives, then searches for each kind and
 * saves its tab with one result opened. Readings are grouped by minute: a text file holds a line
 * for each, and each has its own JPEG beside it, named with the second. The files must exist
 * before the searches start.
 */
#include "captures_lectures.h"

#include "captures_recherche.h"

#include <QDateEdit>
#include <QListWidget>
#include <QTabWidget>
#include <cstdio>
#include <fstream>

#include "viewer/search/d_recherche_magneto.h"
#include "viewer/search/onglets/onglet_plaque.h"
#include "viewer/search/onglets/onglet_reco_face.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace fs = std::filesystem;

namespace {

// The paths and plate lines below spell the same day as "14-12-2026"; change them together, or the
// searches cover a day without readings.
const QDate Jour(2026, 12, 14);

struct LectureCapture {
    const char* camera;
    int heure, minute, seconde;
    const char* texte;
};

const LectureCapture Plaques[] = {
    {"CAM1", 8, 12, 7, "AB123CD"},   {"CAM1", 8, 12, 41, "EF456GH"}, {"CAM1", 9, 3, 15, "GH789JK"},
    {"PARKING", 9, 47, 22, "AB123CD"}, {"PARKING", 13, 5, 58, "LM012NP"}, {"PARKING", 17, 30, 3, "QR345ST"},
};
const LectureCapture Visages[] = {
    {"CAM1", 8, 15, 12, "DUPONT Jean"}, {"CAM1", 10, 2, 37, "Inconnu"}, {"PARKING", 12, 44, 5, "MARTIN Paul"},
    {"PARKING", 16, 20, 50, "Inconnu"},
};

// Lines are appended because readings can share a minute, as the CAM1 plates at 08:12:07 and
// 08:12:41 do; pictures are passed `trunc` and replaced. A second run over the same folder would
// repeat the lines.
void Ajoute(const fs::path& fichier, const std::string& octets, std::ios::openmode mode = std::ios::app)
{
    fs::create_directories(fichier.parent_path());
    std::ofstream(fichier, std::ios::binary | mode) << octets;
}

std::string Base(const fs::path& disques, const LectureCapture& l)
{
    char nom[64];
    std::snprintf(nom, sizeof nom, "%02d/14-12-2026-%02d-%02d", l.heure, l.heure, l.minute);
    return (disques / "c/rec" / l.camera / "14-12-2026" / nom).string();
}

void Lectures(const fs::path& disques)
{
    char texte[96];
    for (const LectureCapture& l : Plaques) {
        std::snprintf(texte, sizeof texte, "14-12-2026 %02d:%02d:%02d\t%s\n", l.heure, l.minute, l.seconde, l.texte);
        Ajoute(Base(disques, l) + ".plq", texte);
        // The time follows the base name with no separator: "14-12-2026-08-1208_12_07.jpg".
        std::snprintf(texte, sizeof texte, "%02d_%02d_%02d.jpg", l.heure, l.minute, l.seconde);
        Ajoute(Base(disques, l) + texte, ImageJpegCapture(l.texte), std::ios::trunc);
    }
    for (const LectureCapture& l : Visages) {
        // A face line carries only the second, since the file name gives hour and minute: 10:02:37
        // becomes "037;0;Inconnu;" with the picture "14-12-2026-10-02-37.jpg".
        std::snprintf(texte, sizeof texte, "%03d;0;%s;\n", l.seconde, l.texte);
        Ajoute(Base(disques, l) + ".rcf", texte);
        std::snprintf(texte, sizeof texte, "-%02d.jpg", l.seconde);
        Ajoute(Base(disques, l) + texte, ImageJpegCapture(l.texte), std::ios::trunc);
    }
}

} // namespace

bool CapturesLectures(TDRechercheMagneto& dialogue, const fs::path& disques, const fs::path& dossier)
{
    Lectures(disques);
    OngletPlaque& p = *dialogue.PagePlaque;
    dialogue.Onglet->setCurrentWidget(&p);
    p.DateDebPlaque->setDate(Jour);
    p.DateFinPlaque->setDate(Jour);
    p.ListeCameraPlaque->selectAll();
    p.BoutonOKPlaqueClick();
    p.ListePlaque->setCurrentRow(1);
    // Selecting a row in code sends no click, so the handler is called by hand.
    p.ListePlaqueClick();
    bool ok = zr8::test::SauveFenetreVerifiee(dialogue, dossier / "recherche-plaques.png");

    OngletRecoFace& f = *dialogue.PageRecoFace;
    dialogue.Onglet->setCurrentWidget(&f);
    f.DateDebRecoFace->setDate(Jour);
    f.DateFinRecoFace->setDate(Jour);
    f.ListeCameraRecoFace->selectAll();
    f.BoutonOKRecoFaceClick();
    f.ListeRecoFace->setCurrentRow(0);
    f.ListeRecoFaceClick();
    return zr8::test::SauveFenetreVerifiee(dialogue, dossier / "recherche-visages.png") && ok;
}
