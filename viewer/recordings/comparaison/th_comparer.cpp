/*
 * Plays a camera's minute files, or a film, into one picture of the comparison dialog from a
 * thread of its own. Execute polls the pane record until the dialog asks for playing or for a
 * still picture; Joue then has JoueFichier open and position the file, and BouclePictures decodes,
 * shows and paces one picture after another. Speed, pause and step requests are read from that
 * record between pictures, and the progress is written back to it. Decoded pictures go through
 * bitmap_ to the main thread by Synchronize. A file that ends raises MinuteTerminee, and Ferme
 * waits until the dialog clears it or stops playing.
 */
#include "viewer/recordings/comparaison/th_comparer.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <utility>

#include "libs/codec/entete_bmp.h"
#include "libs/codec/photo_jpeg.h"
#include "libs/codec/taille_image.h"
#include "platform/fichier_octets.h"
#include "platform/recorder_path.h"
#include "viewer/panes/logo_voie.h"
#include "viewer/panes/table_voies.h"
#include "libs/recordings/fichier_minute.h"
#include "viewer/recordings/canal/image_jpeg_magneto.h"
#include "viewer/recordings/canal/pas_arriere.h"
#include "viewer/recordings/comparaison/images_comparaison.h"
#include "viewer/recordings/comparaison/melange_comparaison.h"
#include "viewer/base/apparence.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace {
// Longest sleep between two looks at the stop request, so a long wait still ends quickly.
constexpr int64_t TrancheAttenteMs = 10;

// Runs f on the pane record under that pane's lock. The auto return type drops references, so the
// caller gets a copy rather than a reference into a record whose lock is already released.
template <class F> auto SousVerrouThComparer(int voie, F f)
{
    GardeSectionUnitaire garde(voie);
    return f(TableVoies[static_cast<std::size_t>(voie)]);
}

// Little-endian. The top byte is widened to unsigned first, because a byte of 0x80 or more shifted
// by 24 would not fit an int.
uint32_t Le32ThComparer(const uint8_t* o) { return o[0] | o[1] << 8 | o[2] << 16 | uint32_t{o[3]} << 24; }
} // namespace

// One file being played: its data from the start position to the file's end, read in slices.
struct Th_Comparer::Fichier {
    std::ifstream flux;
    // Sized once for all the data from the start position on, so offsets such as p stay valid
    // while later slices are appended.
    std::vector<uint8_t> tampon;
    // Bytes to read in all, bytes read so far, size of the last slice, and the offset in tampon
    // where the next picture is looked for.
    int64_t donnees = 0, lu = 0, dernierLu = 0, p = 0;
    // ajoutees counts the pictures taken as already past at the start position; only the progress
    // uses it.
    int64_t nbImg = 0, duree = 0, ajoutees = 0;
    // index goes down on a backward step while montrees counts each picture paced, so the two
    // differ once the user steps back.
    int64_t index = 0, montrees = 0, debut = 0, tImage = 0;
    // resync, once set, stays set for the rest of the file: waits are then measured from each
    // picture instead of from debut.
    bool resync = false, arriere = false;
    double vitesse = 1.0;

    // Appends the next slice at lu: 3,000,000 bytes of data arrive as 1,200,000, 1,200,000 and
    // 600,000. A short read returns false and leaves lu unchanged.
    bool Lit()
    {
        const int64_t n = std::min(donnees - lu, LectureMax);
        if (!flux.read(reinterpret_cast<char*>(tampon.data() + lu), n))
            return false;
        lu += n;
        dernierLu = n;
        return true;
    }
    // Puts p on the picture before the last one shown.
    bool RecalePrecedente()
    {
        const int64_t debut = DebutJpegPrecedent(tampon.data(), p, lu);
        if (debut < 0)
            return false;
        p = debut;
        return true;
    }
    // The next start marker after p within the most recent read, -1 when none.
    int64_t ProchainDebut() const
    {
        // The search begins at p + 1, so a picture that could not be taken is not found again, and
        // q + 1 < lu keeps both marker bytes inside what was read.
        const int64_t fin = p + 1 + std::min(donnees - p, dernierLu) - 2;
        for (int64_t q = p + 1; q < fin && q + 1 < lu; ++q)
            if (tampon[q] == 0xFF && tampon[q + 1] == 0xD8)
                return q;
        return -1;
    }
};

OutilsComparaison OutilsComparaison::Defaut()
{
    OutilsComparaison o;
    // The look and the folders are read at each call, not here, so a later change of logo is
    // followed.
    o.CheminLogo = [] {
        const EtatVisualisateur& etat = Visu();
        return ::CheminLogo(LookVisu().FichierLogo, etat.Dossiers.DossierDonnees, etat.Dossiers.DossierBase);
    };
    return o;
}

Th_Comparer::Th_Comparer(bool createSuspended, int lecteur, zr8::Clock& horloge, OutilsComparaison outils)
    : NumeroLecteur(lecteur), horloge_(horloge), outils_(std::move(outils))
{
    // Started from the body, when the clock, the tools and the buffers that Execute uses are
    // already built.
    Demarre(createSuspended, "Th_Comparer");
}

// The stop belongs here because the members Execute works with are destroyed as soon as this body
// ends.
Th_Comparer::~Th_Comparer() { Arrete(); }

// Waits in slices, 25 ms being 10, 10 and 5, and returns false as soon as a stop is seen. A wait
// of 0 or less only reports the stop state. Call it without a pane lock, or the dialog would be
// blocked for the whole wait.
bool Th_Comparer::Attend(int64_t ms)
{
    for (int64_t reste = ms; reste > 0; reste -= TrancheAttenteMs) {
        if (ArretDemande())
            return false;
        horloge_.sleepMs(std::min(reste, TrancheAttenteMs));
    }
    return !ArretDemande();
}

void Th_Comparer::Execute()
{
    // The index is checked before anything else because it selects the entry of TableVoies.
    if (ChoisitImagesComparaison() != 0 || !Attend(1000))
        return;
    SousVerrouThComparer(NumeroLecteur, [](FicheVoie& f) { return f.AvancementMinute = 0; });
    while (!Terminated()) {
        // Keeps the loop from spinning when Joue returns at once.
        horloge_.sleepMs(1);
        if (ArretDemande())
            return;
        const auto [prete, active] = SousVerrouThComparer(NumeroLecteur, [](FicheVoie& f) {
            return std::pair{f.VoieComparaison != 0, f.LectureActive != 0};
        });
        if (!prete) {
            Attend(50);
            continue;
        }
        if (active) {
            Joue(false);
            continue;
        }
        // The request is read and cleared in one locked step, so one written afterwards is kept
        // for the next turn. The zeroed size makes AfficheImageComparaison record the dimensions
        // of the next picture shown.
        const bool fixe = SousVerrouThComparer(NumeroLecteur, [](FicheVoie& f) {
            f.HauteurImage = f.LargeurImage = 0;
            return std::exchange(f.DemandeImagePosition, uint8_t{0}) != 0;
        });
        if (fixe)
            Joue(true);
        else
            Attend(100);
    }
}

// Plays one file, trying again while it cannot be read. The player's settings are copied anew at
// each attempt, so a minute changed by the dialog in the meantime is picked up.
void Th_Comparer::Joue(bool fixe)
{
    for (;;) {
        const bool active = SousVerrouThComparer(NumeroLecteur, [](FicheVoie& f) {
            f.Remise.Efface(); // the player paints its own pictures: nothing handed to the pane shows
            return f.LectureActive != 0;
        });
        // A still request goes on although LectureActive is 0, since it is made while nothing
        // plays.
        if (ArretDemande() || (!fixe && !active))
            return;
        Issue issue = Issue::Fini;
        try {
            issue = JoueFichier(fixe, CopieJoueurComparaison(NumeroLecteur));
        } catch (const std::exception&) {
            issue = Issue::Reessai; // an allocation that failed: as an unreadable file
        }
        if (issue == Issue::Arret)
            return;
        if (issue == Issue::Fini) {
            Ferme();
            return;
        }
        SousVerrouThComparer(NumeroLecteur, [](FicheVoie& f) { return f.MinuteTerminee = 1; });
        // A still request is served by what was shown; playing retries until the dialog moves on.
        if (fixe || !Attend(50))
            return;
    }
}

// An empty result means that the recorder path has no local equivalent; JoueFichier treats it as a
// file that cannot be opened.
std::string Th_Comparer::CheminFichier(const JoueurComparaison& joueur) const
{
    if (joueur.ModeFilm)
        return joueur.CheminFilm;
    const std::string racine = SousVerrouThComparer(NumeroLecteur, [](FicheVoie& f) { return std::string(f.ImagePlan); });
    const std::string texte = NomMinuteLecture(racine, joueur.DateTexte, joueur.Heure, joueur.Minute, ".mjp");
    const auto local = zr8::localPathOfRecorderPath(texte);
    return local ? local->string() : std::string();
}

// Reads the count and duration, works out the start position and fills the first slice before
// handing over to BouclePictures. Reessai means nothing could be played from this file.
Th_Comparer::Issue Th_Comparer::JoueFichier(bool fixe, const JoueurComparaison& joueur)
{
    Fichier f;
    f.debut = horloge_.nowMs();
    f.vitesse = joueur.Vitesse > 0 ? joueur.Vitesse : 1.0;
    const std::string chemin = CheminFichier(joueur);
    f.flux.open(chemin, std::ios::binary);
    if (chemin.empty() || !f.flux) {
        AfficheLogoComparaison();
        return Issue::Reessai;
    }
    f.flux.seekg(0, std::ios::end);
    const int64_t longueur = f.flux.tellg();
    f.flux.seekg(0);
    uint8_t entete[8];
    if (longueur < 8 || !f.flux.read(reinterpret_cast<char*>(entete), 8))
        return Issue::Reessai;
    f.nbImg = Le32ThComparer(entete);
    f.duree = Le32ThComparer(entete + 4);
    // Both values are divisors further on, so a zero in either refuses the file.
    if (f.nbImg == 0 || f.duree == 0)
        return Issue::Reessai;
    SousVerrouThComparer(NumeroLecteur, [&](FicheVoie& v) {
        return v.IntervalleImages = static_cast<int32_t>(static_cast<double>(f.duree / f.nbImg) / f.vitesse);
    });
    int64_t manquant = 0;
    if (!joueur.ModeFilm && f.duree < SeuilMinutePleineMs) {
        // A short minute is counted as a full one by adding the absent pictures at its own rate:
        // 500 pictures lasting a third of DureeMinuteMs give 1,500 - 500 = 1,000 added.
        f.ajoutees = static_cast<int64_t>(static_cast<double>(f.nbImg) * DureeMinuteMs / f.duree) - f.nbImg;
        manquant = DureeMinuteMs - f.duree;
        f.nbImg += f.ajoutees;
        f.duree = DureeMinuteMs;
    }
    int64_t position = EnteteMinute; // a film's first picture too
    if (!joueur.ModeFilm && longueur > EnteteMinute && joueur.Seconde > manquant && joueur.Seconde < 60) {
        // The seek is proportional to the size: second 15 of a 12,000,000-byte file starts at
        // 3,000,000, and 375 of 1,500 pictures count as past. It may land inside a picture, and
        // decoding then begins at the next whole one.
        position = longueur * joueur.Seconde / 60;
        f.ajoutees += f.nbImg * joueur.Seconde / 60;
    } else if (joueur.ModeFilm && longueur > EnteteFilm && joueur.PositionFilm > 0
               && joueur.PositionFilm < joueur.DureeFilm) {
        // The condition puts PositionFilm above 0 and below DureeFilm, so the divisor cannot be
        // zero.
        position = longueur * joueur.PositionFilm / joueur.DureeFilm;
        f.ajoutees += f.nbImg * joueur.PositionFilm / joueur.DureeFilm;
    }
    // The data runs to the file's end, so that the last picture is read whole.
    f.donnees = std::max<int64_t>(0, longueur - position);
    f.tampon.resize(static_cast<std::size_t>(f.donnees) + 2);
    f.flux.seekg(position);
    if (f.donnees == 0 || !f.Lit())
        return Issue::Reessai;
    return BouclePictures(f, fixe);
}

// Called before each picture while playing: returns true to show the picture at p, false on a
// stop. During a pause it loops here until a step is asked or the pause ends.
bool Th_Comparer::Tient(Fichier& f)
{
    for (;;) {
        struct Demandes {
            bool suivante, precedente, tenue;
        };
        // Requests are chosen and cleared under one lock. A forward step goes first, and a
        // backward one set at the same time waits for the next call.
        const Demandes d = SousVerrouThComparer(NumeroLecteur, [](FicheVoie& v) {
            const Demandes r{v.DemandePas != 0, v.DemandePas == 0 && v.DemandeImagePrecedente != 0,
                             v.LecturePause != 0 && v.LectureActive != 0};
            if (r.suivante)
                v.DemandePas = 0;
            else if (r.precedente)
                v.DemandeImagePrecedente = 0;
            return r;
        });
        if (d.suivante)
            return true;
        if (d.precedente && f.RecalePrecedente()) {
            f.arriere = true;
            return true;
        }
        if (!d.tenue)
            return true;
        // Time spent held would make every later picture look overdue against debut, and they
        // would rush past.
        f.resync = true;
        if (!Attend(TrancheAttenteMs))
            return false;
    }
}

// Each turn tops up the buffer, obeys pause and steps, decodes at p, publishes the progress and
// waits for the picture's time. A still request leaves after its first picture, before the wait.
Th_Comparer::Issue Th_Comparer::BouclePictures(Fichier& f, bool fixe)
{
    for (;;) {
        // Keeps at least ResteMin bytes ahead of p while the file has more, so that a picture is
        // not cut at the edge of a slice.
        while (f.lu < f.donnees && f.lu - f.p < ResteMin)
            if (!f.Lit())
                return Issue::Fini;
        if (!fixe && !Tient(f))
            return Issue::Arret;
        f.tImage = horloge_.nowMs();
        const double vitesse = CopieJoueurComparaison(NumeroLecteur).Vitesse;
        // Due times counted from debut assume one speed for the whole file, so a change moves the
        // pacing to single intervals.
        if (vitesse > 0 && vitesse != f.vitesse) {
            f.vitesse = vitesse;
            f.resync = true;
        }
        const auto intervalle = static_cast<int32_t>((f.duree + 0.5) / (f.nbImg * f.vitesse));
        SousVerrouThComparer(NumeroLecteur, [&](FicheVoie& v) { return v.IntervalleImages = intervalle; });
        const int64_t fenetre = std::min({int64_t{FenetreMax}, f.dernierLu, f.lu - f.p});
        int32_t consomme = 0;
        if (DecodeImageComparaison(f.tampon.data() + f.p, static_cast<int32_t>(fenetre), &consomme) == 0) {
            ++f.montrees;
            f.index = f.arriere ? std::max<int64_t>(0, f.index - 1) : f.index + 1;
            f.arriere = false;
            const double avancement = static_cast<double>(f.index + f.ajoutees) * 100 / f.nbImg;
            SousVerrouThComparer(NumeroLecteur, [&](FicheVoie& v) { return v.AvancementMinute = avancement; });
            const int64_t maintenant = horloge_.nowMs();
            int64_t attente = 0;
            if (f.resync) {
                // Only the rest of the interval is waited: 40 ms less 15 spent decoding leaves 25.
                attente = intervalle - (maintenant - f.tImage);
            } else {
                // Due times count from the file's start, so delays do not add up. With 1,500
                // pictures in 60,000 ms at speed 1, the 100th is due at 4,000 ms; if 3,970 have
                // passed, 30 remain.
                const auto du = static_cast<int64_t>((f.duree * f.montrees + 0.5) / (f.nbImg * f.vitesse));
                attente = du - (maintenant - f.debut);
            }
            if (fixe)
                return Issue::Fini;
            // A late picture still waits 1 ms, which also checks for a stop, and no gap lasts over
            // a second.
            if (!Attend(std::min<int64_t>(1000, std::max<int64_t>(1, attente))))
                return Issue::Arret;
            // This puts p on the end marker of the picture just shown, not after it; a backward
            // step searches from there.
            f.p += consomme;
        } else {
            const int64_t suivant = f.ProchainDebut();
            // A common way for a file to end: p rests on the last end marker, still below donnees,
            // and no start marker follows.
            if (suivant < 0)
                return Issue::Fini;
            f.p = suivant;
        }
        const bool active = SousVerrouThComparer(NumeroLecteur, [](FicheVoie& v) { return v.LectureActive != 0; });
        if (!active || f.p >= f.donnees)
            return Issue::Fini;
    }
}

// Without this wait Execute would find LectureActive still set and play the same minute again
// before the dialog had moved on.
void Th_Comparer::Ferme()
{
    SousVerrouThComparer(NumeroLecteur, [](FicheVoie& f) { return f.MinuteTerminee = 1; });
    while (!ArretDemande()) {
        const bool libre = SousVerrouThComparer(NumeroLecteur, [](FicheVoie& f) {
            return f.LectureActive == 0 || f.MinuteTerminee == 0;
        });
        if (libre)
            return;
        horloge_.sleepMs(TrancheAttenteMs);
    }
}

int Th_Comparer::ChoisitImagesComparaison() const { return NumeroLecteur == 0 || NumeroLecteur == 1 ? 0 : -1; }

// A picture that is whole but does not decode still returns 0 with its end offset, so the caller
// counts it, paces it and moves past it.
int Th_Comparer::DecodeImageComparaison(const uint8_t* donnees, int32_t longueur, int32_t* consomme)
{
    TableVoies[static_cast<std::size_t>(NumeroLecteur)].Remise.Efface();
    const BornesJpeg b = ChercheBornesJpeg(donnees, longueur);
    if (b.debut < 0)
        return -1;
    if (bitmap_.empty())
        bitmap_.resize(TailleImageMax);
    int largeur = 0, hauteur = 0;
    const FormatJpeg format{.diviseur = 1, .bmp = true, .rapide = true};
    // b.fin is where the two-byte end marker begins, hence + 2: a picture from 100 with its marker
    // at 5,100 is 5,002 bytes long. The pixels go after the space kept for the BMP header.
    const auto r = DecodeJpegDans(donnees + b.debut, static_cast<std::size_t>(b.fin + 2 - b.debut), format,
                                  bitmap_.data() + TailleEnteteBmp, bitmap_.size() - TailleEnteteBmp, largeur, hauteur);
    if (r == ResultatJpeg::Decode && ChoisitImagesComparaison() == 0) {
        EcritEnteteBmp(bitmap_.data(), hauteur, largeur);
        tailleBitmap_ = TailleEnteteBmp + static_cast<std::size_t>(largeur) * hauteur * 3;
        // Synchronize is called with no pane lock held, since AfficheImageComparaison takes that
        // lock itself. Superposed, only every second decoded picture is blended.
        if (!CopieJoueurComparaison(NumeroLecteur).Superposition)
            Synchronize([this] { AfficheImageComparaison(); });
        else if (compteurSuperposition_++ % 2 == 0)
            Synchronize([this] { SuperposeImages(); });
    }
    SousVerrouThComparer(NumeroLecteur, [](FicheVoie& f) { return f.ImageAffichee = 1; });
    *consomme = b.fin;
    return 0;
}

void Th_Comparer::AfficheImageComparaison()
{
    SurfaceComparaison* image = ImageComparaisonPubliee(NumeroLecteur);
    if (!image)
        return;
    // Copies just the bytes of the current picture; bitmap_ keeps its full size for the next
    // decode.
    image->ChargeBmp(std::vector<uint8_t>(bitmap_.begin(), bitmap_.begin() + static_cast<std::ptrdiff_t>(tailleBitmap_)));
    const DimensionsBmp t = LitDimensionsBmp(image->Bmp());
    SousVerrouThComparer(NumeroLecteur, [&](FicheVoie& f) {
        if (f.HauteurImage <= 0 || f.LargeurImage <= 0) {
            f.HauteurImage = t.hauteur;
            f.LargeurImage = t.largeur;
        }
        return 0;
    });
}

// Blends this player's picture with what the other surface holds, 1 - NumeroLecteur swapping 0 and
// 1. Nothing changes when either surface is absent or the blend comes back empty.
void Th_Comparer::SuperposeImages()
{
    SurfaceComparaison* image = ImageComparaisonPubliee(NumeroLecteur);
    SurfaceComparaison* autre = ImageComparaisonPubliee(1 - NumeroLecteur);
    if (!image || !autre)
        return;
    std::vector<uint8_t> melange = MelangeBmp(bitmap_.data(), tailleBitmap_, autre->Bmp());
    if (!melange.empty())
        image->ChargeBmp(std::move(melange));
}

// Stands in for the picture when a file cannot be opened. It uses the same buffer and the same
// display path as a decoded picture; an absent logo leaves the display as it was.
void Th_Comparer::AfficheLogoComparaison()
{
    const std::filesystem::path logo = outils_.CheminLogo ? outils_.CheminLogo() : std::filesystem::path();
    const auto octets = logo.empty() ? std::nullopt : zr8::readFileBytes(logo);
    if (!octets)
        return;
    if (bitmap_.empty())
        bitmap_.resize(TailleImageMax);
    int largeur = 0, hauteur = 0;
    const FormatJpeg format{.diviseur = 1, .bmp = true, .rapide = true};
    if (DecodeJpegDans(reinterpret_cast<const uint8_t*>(octets->data()), octets->size(), format,
                       bitmap_.data() + TailleEnteteBmp, bitmap_.size() - TailleEnteteBmp, largeur, hauteur)
        != ResultatJpeg::Decode)
        return; // a logo that is not a JPEG shows nothing
    EcritEnteteBmp(bitmap_.data(), hauteur, largeur);
    tailleBitmap_ = TailleEnteteBmp + static_cast<std::size_t>(largeur) * hauteur * 3;
    Synchronize([this] { AfficheImageComparaison(); });
}
