#pragma once
// A player of the comparison dialog: player 0 draws into the dialog's left picture, player 1
// into the right one. Each borrows the pane record of its index as its command and status block
// while the pane's VoieComparaison byte is set: the dialog writes requests there, the player
// writes its progress back. It reads MJPEG minute files of a camera (in place, through the
// recorder path mapping) or a film file chosen by the user, paces the pictures by the file's
// count and duration scaled by the player's speed, and hands them to the main thread. It never
// uses the pane's picture buffer, so it plays in every display mode.
//
// Pane locks and the main lock are held only for copies; no wait, decode or call to the main
// thread under one. Every wait comes from the injected clock and ends early on the stop bytes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "viewer/panes/thread_visu.h"
#include "viewer/recordings/comparaison/joueur_comparaison.h"

// What the player takes from the rest of the viewer; the default reads the viewer's look.
struct OutilsComparaison {
    std::function<std::filesystem::path()> CheminLogo; // the viewer's logo file
    static OutilsComparaison Defaut();
};

class Th_Comparer : public ThreadVisu {
public:
    static constexpr int64_t LectureMax = 1200000, ResteMin = 600000;
    static constexpr int32_t FenetreMax = 5000000;
    // Every file begins with its picture count and duration (8 bytes), the pictures right after
    // them, a film's too; a film is sought only when longer than the 28 bytes its header counts.
    static constexpr int32_t EnteteMinute = 8, EnteteFilm = 28;

    Th_Comparer(bool createSuspended, int lecteur, zr8::Clock& horloge = zr8::clock(),
                OutilsComparaison outils = OutilsComparaison::Defaut());
    ~Th_Comparer() override;
    const int NumeroLecteur;

    // 0, or -1 for a player index outside 0..1.
    int ChoisitImagesComparaison() const;
    // Decodes and shows the first whole picture of the window; consomme = the offset of its end
    // marker. -1 when the window holds no whole picture.
    int DecodeImageComparaison(const uint8_t* donnees, int32_t longueur, int32_t* consomme);

protected:
    void Execute() override;

private:
    struct Fichier;
    enum class Issue { Fini, Reessai, Arret };

    bool Attend(int64_t ms);
    void Joue(bool fixe);
    Issue JoueFichier(bool fixe, const JoueurComparaison& joueur);
    Issue BouclePictures(Fichier& f, bool fixe);
    bool Tient(Fichier& f);
    void Ferme();
    void AfficheImageComparaison();
    void SuperposeImages();
    void AfficheLogoComparaison();
    std::string CheminFichier(const JoueurComparaison& joueur) const;

    zr8::Clock& horloge_;
    OutilsComparaison outils_;
    std::vector<uint8_t> bitmap_; // the decoded picture, BMP header and bottom-up rows
    std::size_t tailleBitmap_ = 0;
    int32_t compteurSuperposition_ = 0;
};
