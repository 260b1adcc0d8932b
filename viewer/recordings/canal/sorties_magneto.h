#pragma once
// Where a playback channel puts its pictures: the pane's picture and video panel that
// LieAffichage binds, and the routines that cut and show a JPEG picture and feed the panel
// (image_jpeg_magneto.h, envoi_panneau_magneto.h). All run on the channel's thread.
#include <cstdint>
#include <functional>
#include <string>

#include "libs/codec/photo_jpeg.h"
#include "viewer/panes/origine_image.h"

class SortiePanneau;
struct FenetresMagneto;

// The channel's drawing state that the output routines read and change.
struct AffichageMagneto {
    int Voie = 0;
    int ImageCible = -1;                 // display slot of the bound picture; -1 unbound
    bool ImageRecherche = false;         // bound to the search dialog's picture instead
    SortiePanneau* PanneauCible = nullptr;
    bool CleRequise = true;              // the panel's next picture must be a key picture
    int32_t CompteurMJPEG = 0;           // JPEG pictures seen since the last one shown
    uint8_t* TamponDX = nullptr;         // 1,048,576 bytes while a turn runs
    double Vitesse = 1.0;                // the speed of the turn's pictures
    // The camera of the minute being played (source_voie.h), set by the channel at each pass: its
    // pictures carry it, and the window paints none once the pane shows another camera.
    uint64_t Source = 0;
    ImageRvb ImageJpeg;                  // the last JPEG picture decoded
    OrigineImage OrigineJpeg;            // its compressed bytes, for a photo at its own size
    // Set by the channel: its windows, its wait (false, early, once a stop byte is set) and its
    // trace.
    const FenetresMagneto* Fenetres = nullptr;
    std::function<bool(int64_t ms)> Attends;
    std::function<void(const std::string&)> Trace;
    // The channel's clock, and when its next picture is due on it: the panel's load wait never
    // runs past that time (without a clock it is not bounded).
    std::function<int64_t()> Maintenant;
    int64_t EcheanceSuivante = 0;
};

// Kinds of picture handed to the panel.
enum GenreImageDX : int { ImageDXMpeg4 = 0, ImageDXJpeg = 1, ImageDXH264 = 2 };

struct SortiesImagesMagneto {
    // Assigns the decoded JPEG picture to the bound picture.
    std::function<void(AffichageMagneto&)> AfficheImageGDI;
    // 0 when a JPEG picture was taken (shown or passed over), -1 when the data holds none whole.
    std::function<int(AffichageMagneto&, const uint8_t* donnees, int32_t longueur, int32_t* consomme,
                      int32_t* hauteur, int32_t* largeur, bool imageUnique)>
        ExtraitImageMJPEG;
    // 0 when one picture was handed to the panel, -1 when none (nothing consumed).
    std::function<int(AffichageMagneto&, const uint8_t* donnees, int32_t longueur, int32_t* consomme, int genre)>
        EnvoieImageDX;

    static SortiesImagesMagneto Defaut();
};

// What binding and the pictures need from the windows, called on the channel's thread: the video
// panel of pane `voie` on display slot `slot` (none when the window has no such panel), whether
// the search dialog shows its motion re-analysis tab, and that tab's part: its picture, whether a
// re-analysis runs and pane 0's sample of it. By default they follow the shared re-analysis
// values (analyse_magneto.h); the sample itself is taken after the picture by the channel.
struct FenetresMagneto {
    std::function<SortiePanneau*(int voie, int slot)> Panneau;
    std::function<bool()> RechercheDetectionVisible;
    std::function<void(const ImageRvb&)> PeintRecherche;
    std::function<bool()> AnalyseMagneto;
    std::function<void(const ImageRvb&)> EchantillonAnalyse;

    static FenetresMagneto Defaut();
};

// Binds the pane's picture and panel: the search dialog's picture while a search asks for the
// next picture or every picture and shows its re-analysis tab (the next-picture request is
// cleared), else the picture and panel of the pane's display slot. 0 bound, -1 for a slot
// outside 0..15.
int LieAffichage(AffichageMagneto& affichage, const FenetresMagneto& fenetres);
