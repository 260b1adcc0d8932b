/*
 * Saves the picture a playback or live pane shows as a JPEG file. Sauve leads the work: it copies
 * the pane's fields under lock, takes the picture and its moment, finds the target, passes the
 * picture through a temporary BMP and has EcritPhoto write the JPEG, plus a cut of the plate
 * region when plate reading is on. BoutonPhotoClick and SauvePhoto differ in the pane, the default
 * name and the history line. The dialogs are reached through the shared ServicesPhotoLecteur, so
 * they can be replaced.
 */
#include "viewer/shell/lecture/photo_lecture.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QPixmap>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "libs/codec/convertit_bmp_jpeg.h"
#include "platform/folders.h"
#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"
#include "platform/qt/texte_qt.h"
#include "platform/recorder_path.h"
#include "viewer/shell/voies/commandes_titres.h"
#include "viewer/shell/voies/source_photo.h"
#include "viewer/panes/regles_mjpeg.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/recordings/affichage_lecture.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/recordings/regles_outils_lecture.h"
#include "viewer/shell/donnees/images_visage.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/base/langues_message.h"
#include "viewer/shell/lecteur_principale.h"
#include "libs/recordings/plaques.h"
#include "libs/store/historique.h"

namespace {

constexpr std::size_t MaxNomSauvegarde = 100;

std::optional<std::string> SaisieQt(const std::string& titre, const std::string& invite, const std::string& defaut)
{
    bool ok = false;
    const QString texte = QInputDialog::getText(QApplication::activeWindow(), zr8::versQString(titre),
                                                zr8::versQString(invite), QLineEdit::Normal, zr8::versQString(defaut), &ok);
    // Cancelling gives nullopt, while confirming an empty field gives an empty string; callers can
    // tell the two apart.
    return ok ? std::optional(zr8::depuisQString(texte)) : std::nullopt;
}

std::optional<std::string> SauvegardeQt(const std::string& filtre, const std::string& dossier, const std::string& defaut)
{
    // Qt wants only the part before the bar: "Images (*.jpg)|*.jpg" becomes "Images (*.jpg)".
    // Without a bar, find gives npos and the whole filter is kept.
    const auto barre = filtre.find('|');
    const QString chemin = zr8::versQString((std::filesystem::path(dossier) / defaut).string());
    const QString choisi = QFileDialog::getSaveFileName(QApplication::activeWindow(), {}, chemin,
                                                        zr8::versQString(filtre.substr(0, barre)));
    return choisi.isEmpty() ? std::nullopt : std::optional(zr8::depuisQString(choisi));
}

bool EcritFichier(const std::filesystem::path& p, const uint8_t* octets, int32_t taille)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(octets), taille);
    // Flushed before the test, so an error on bytes still in the buffer counts as a failure. A
    // file that did not open also ends here as false.
    return static_cast<bool>(out.flush());
}

// Only a file that cannot be opened gives nullopt; an empty one gives an empty vector, which
// EcritPhoto refuses.
std::optional<std::vector<uint8_t>> LitFichier(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The target of the photo: the name typed in the export folder, the default name in quiet mode,
// else the save dialog's choice. Only a plain file name is joined to the export folder.
std::optional<std::string> CiblePhoto(const std::string& defaut, bool clavier)
{
    const ServicesPhoto& s = ServicesPhotoLecteur();
    const ParametresEnregistreur& r = Lecteur().Enregistreur;
    // A forced export folder comes before the quiet mode, so the name is asked for even when the
    // keypad took the photo.
    if (r.ForceRepertoireExport()) {
        const auto dossier = zr8::localPathOfRecorderPath(r.RepertoireExport());
        const auto nom = s.SaisieNom ? s.SaisieNom("Nom du fichier", "Veuillez renseigner un nom de fichier",
                                                   std::filesystem::path(defaut).filename().string())
                                     : std::nullopt;
        // A folder with no local path, a cancelled entry or a name carrying a path all end the
        // photo without a file.
        if (!dossier || !nom || !zr8::isPlainFileName(*nom))
            return std::nullopt;
        return zr8::entryOnDisk(*dossier, nom->substr(0, MaxNomSauvegarde)).string(); // named as typed
    }
    // The default is used whole, folder included, and is not shortened.
    if (clavier)
        return defaut;
    if (!s.ChoixSauvegarde)
        return std::nullopt;
    return s.ChoixSauvegarde("Images (*.jpg)|*.jpg", Visu().Dossiers.DossierPhotos.string(),
                             std::filesystem::path(defaut).filename().string().substr(0, MaxNomSauvegarde));
}

// The picture as a BMP in the work folder, read back whole.
std::optional<std::vector<uint8_t>> BmpPhoto(const QImage& image)
{
    const auto travail = zr8::workFolder();
    if (!travail || image.isNull())
        return std::nullopt;
    // The name is fixed, so each photo overwrites the BMP of the one before.
    const std::filesystem::path bmp = *travail / "tmp.bmp";
    // Brings whatever pixel format the pane delivered to three bytes per pixel before the BMP is
    // written.
    if (!image.convertToFormat(QImage::Format_RGB888).save(zr8::versQString(bmp.string()), "BMP"))
        return std::nullopt;
    return LitFichier(bmp);
}

// The pane shows no picture of its camera yet: said in a box, or in the information window for
// the keypad, which waits for no answer.
void DitPasDImage(const char* camera, bool clavier)
{
    const std::string texte = TextePasDImage(camera);
    if (clavier)
        AfficheFenetreInfo(texte);
    else
        BoiteVisualisateur(texte);
}

} // namespace

ServicesPhoto ServicesPhoto::Defaut()
{
    ServicesPhoto s;
    s.SaisieNom = SaisieQt;
    s.ChoixSauvegarde = SauvegardeQt;
    return s;
}

ServicesPhoto& ServicesPhotoLecteur()
{
    // Built on the first call and then shared. The reference lets a caller replace either
    // function; an empty one makes the photo that needs it end without a file.
    static ServicesPhoto services = ServicesPhoto::Defaut();
    return services;
}

bool EcritPhoto(const std::vector<uint8_t>& bmp, const std::filesystem::path& cible, const RecadragePhoto& recadrage,
                const std::filesystem::path& reduit)
{
    if (bmp.empty())
        return false;
    // The JPEG gets as much room as the BMP takes: 640 x 480 at 24 bits is 921600 + 54 = 921654
    // bytes. A result that reports an error, no bytes or more than this room is refused.
    std::vector<uint8_t> jpeg(bmp.size());
    int32_t taille = 0;
    const auto capacite = static_cast<int32_t>(jpeg.size());
    if (ConvertitBMPEnJPEG(bmp.data(), capacite, jpeg.data(), taille, capacite) != 0 || taille <= 0 ||
        taille > capacite)
        return false;
    if (!EcritFichier(cible, jpeg.data(), taille))
        return false;
    // The cut is made in the same buffer, so the full picture must already be on disk. A failed
    // cut leaves the result true, because the photo itself was saved.
    if (recadrage.Actif) {
        const TailleBmp t = LitTailleBmp(bmp.data(), static_cast<int32_t>(bmp.size()));
        const RegionPlaque z = ZonePlaquePhoto(recadrage, t.Largeur, t.Hauteur);
        int32_t finale = 0;
        if (RecadreJpeg(jpeg.data(), taille, z.X, z.Y, &finale, z.H, z.L) == 0)
            EcritFichier(reduit, jpeg.data(), finale);
    }
    return true;
}

// X and Y are percentages of the camera's picture, then scaled to the saved one. For a 1920 x 1080
// camera saved at 960 x 540, X = 25 and Y = 50 give 480 and 540 camera pixels, so 240 and 270 in
// the photo.
RegionPlaque ZonePlaquePhoto(const RecadragePhoto& r, int32_t largeur, int32_t hauteur)
{
    // An unknown camera size falls back to the saved picture's, which makes the scale 1. The
    // 64-bit type keeps the products below from overflowing.
    const int64_t camL = r.Largeur > 0 ? r.Largeur : largeur;
    const int64_t camH = r.Hauteur > 0 ? r.Hauteur : hauteur;
    // With no usable size there is nothing to divide by, so the region is empty.
    if (camL <= 0 || camH <= 0)
        return {};
    // From the camera's pixels to the saved picture's.
    const auto enX = [&](int64_t v) { return static_cast<int32_t>(v * largeur / camL); };
    const auto enY = [&](int64_t v) { return static_cast<int32_t>(v * hauteur / camH); };
    return {enX(camL * r.X / 100), enY(camH * r.Y / 100),
            enX(TailleReduite(static_cast<int>(camL), r.CodeLargeur)),
            enY(TailleReduite(static_cast<int>(camH), r.CodeHauteur))};
}

PositionLecture MomentPhoto(double avancement)
{
    PositionLecture p = PositionMagneto();
    // A negative progress means the picture does not tell its time; the position's second is then
    // kept. Hour and minute always come from the position.
    if (avancement >= 0)
        p.Seconde = SecondeAvancement(avancement);
    return p;
}

std::string NomPhotoMagneto(const PositionLecture& p)
{
    // The name is that of pane 0, read under that pane's lock; Sauve calls this function after
    // releasing its own. The last byte is forced to zero in case the field is full.
    char camera[sizeof FicheVoie::NomCamera] = {};
    SousVerrouVoie(0, [&camera](FicheVoie& v) { std::memcpy(camera, v.NomCamera, sizeof camera); });
    camera[sizeof camera - 1] = '\0';
    char nom[400];
    // Camera "Cour" on 07-03-2025 at 9:05:02 gives "Cour 07-03-2025 09-05-02.jpg" in the photo
    // folder. The widths cap the text at about 255 characters, well within the buffer.
    std::snprintf(nom, sizeof nom, "%.200s/%.20s %.20s %02d-%02d-%02d.jpg",
                  Visu().Dossiers.DossierPhotos.string().c_str(), camera, p.DateMagneto.c_str(), p.Heure, p.Minute,
                  p.Seconde);
    return nom;
}

namespace {

// The cut of the plate region of the pane's camera.
RecadragePhoto RecadrageVoie(const FicheVoie& v)
{
    // ZonePlaques holds, in order, the corner in percent, the two size codes and the camera's size
    // in pixels, as ZonePlaquePhoto reads them.
    RecadragePhoto r;
    r.Actif = v.LecturePlaques != 0;
    r.X = v.ZonePlaques[0];
    r.Y = v.ZonePlaques[1];
    r.CodeLargeur = v.ZonePlaques[2];
    r.CodeHauteur = v.ZonePlaques[3];
    r.Largeur = v.ZonePlaques[4];
    r.Hauteur = v.ZonePlaques[5];
    return r;
}

// The time in its minute of the picture the pane shows: its own when it tells it, else the
// progress of the pane that plays (the video panel shows what the channel pushed), never the
// position's second, which the display timer takes from whichever pane leads.
double AvancementPhoto(const SourcePhoto& source, const FicheVoie& v)
{
    const double avancement = AvancementSourcePhoto(source);
    // When the pane is not playing either, the value stays negative and MomentPhoto falls back to
    // the position's second.
    return avancement < 0 && v.LectureActive != 0 ? v.AvancementMinute : avancement;
}

// The photo of pane VoieSelectionnee: its default name made from the moment of the picture taken.
bool Sauve(TLecteurPrincipale& f, const std::function<std::string(const PositionLecture&)>& nomDefaut, bool journal)
{
    const int voie = PositionMagneto().VoieSelectionnee;
    if (voie < 0 || voie >= VoieApercu)
        return false;
    FicheVoie v;
    // Only the fields used below are copied, so the lock is not held during the dialogs. Code that
    // needs another field of v must add it here, else it reads the default.
    SousVerrouVoie(voie, [&v](FicheVoie& source) {
        v.EmplacementAffichage = source.EmplacementAffichage;
        v.CodecEnregistre = source.CodecEnregistre;
        v.CodecDirect = source.CodecDirect;
        v.FluxJpeg = source.FluxJpeg;
        v.LecturePlaques = source.LecturePlaques;
        std::memcpy(v.ZonePlaques, source.ZonePlaques, sizeof v.ZonePlaques);
        std::memcpy(v.NomCamera, source.NomCamera, sizeof v.NomCamera);
        v.LectureActive = source.LectureActive;
        v.AvancementMinute = source.AvancementMinute;
    });
    const auto source = SourcePhotoVoie(*f.ZoneVoies, v, Lecteur().ModeLive != 0);
    if (!source)
        return false;
    // The picture of the moment the user asked, before any dialog: the dialog only says where it
    // goes. Its name and journal line give that picture's time.
    const QImage image = ImageSourcePhoto(*source);
    const PositionLecture moment = MomentPhoto(AvancementPhoto(*source, v));
    const bool clavier = f.TitresCommandes && f.TitresCommandes->PhotoClavier;
    // Checked before the target is asked for, so the user never names a photo that cannot be made.
    if (image.isNull()) {
        DitPasDImage(v.NomCamera, clavier);
        return false;
    }
    const std::string defaut = nomDefaut(moment);
    const auto cible = CiblePhoto(defaut, clavier);
    if (!cible)
        return false;
    const auto bmp = BmpPhoto(image);
    if (!bmp)
        return false;
    // The plate cut has one fixed file, replaced by each photo that makes one.
    if (!EcritPhoto(*bmp, NomPhotoJpeg(*cible), RecadrageVoie(v), Visu().Dossiers.DossierDonnees / "reduit.jpg"))
        return false;
    // Written only after the file is saved, so a cancelled or failed photo leaves no line.
    if (journal) {
        char texte[80];
        // Accents are single Latin-1 bytes: \xE0 is the "à". A hexadecimal escape runs on through
        // following digits and letters a to f, so take care when changing the character after one.
        std::snprintf(texte, sizeof texte, "le %.20s \xE0 %02d:%02d:%02d", moment.DateMagneto.c_str(), moment.Heure,
                      moment.Minute, moment.Seconde);
        EcritHistorique("Enregistrement Photo Magn\xE9to", 'V', UtilisateurCourant(), 1, v.NomCamera, texte);
    }
    // The keypad gets the information window, which waits for no answer; the mouse user gets a
    // message box.
    if (clavier) {
        char texte[340];
        std::snprintf(texte, sizeof texte, "%.300s a \xE9t\xE9 cr\xE9\xE9", defaut.c_str());
        AfficheFenetreInfo(texte);
    } else {
        MessageLangue(180);
    }
    return true;
}

} // namespace

bool SauvePhoto(TLecteurPrincipale& f, const std::string& defaut, bool journal)
{
    // The caller has already made the name, so the moment of the picture serves only the history
    // line.
    return Sauve(f, [&defaut](const PositionLecture&) { return defaut; }, journal);
}

void BoutonPhotoClick(TLecteurPrincipale& f)
{
    // Must come first: Sauve photographs the selected pane while NomPhotoMagneto names pane 0's
    // camera, and with another pane selected the file would carry the wrong camera name.
    FixeVoieSelectionnee(0);
    Sauve(f, NomPhotoMagneto, true);
}
