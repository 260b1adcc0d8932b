#pragma once
// The JPEG picture step of the live decode thread, once per cycle on the JPEG route: it picks one
// picture of the work buffer (skipping older ones when the pane lags or already runs fluidly
// enough), decodes it at a DCT scale that suits the pane and the MJPEG quality, cropped to the
// digital zoom in DirectX mode and converted and scaled once, straight to the pane's pixels (the
// codec layer's pane decoder), and has the main thread paint it. Pane record 16 (the tree
// preview) gets a half-scale BMP instead.
#include <QImage>
#include <cstdint>
#include <functional>

#include "libs/codec/jpeg_panneau.h"
#include "viewer/panes/image_voie.h"
#include "platform/clock.h"
#include "viewer/panes/regles_mjpeg.h"

class EtapeJpeg {
public:
    using Synchroniseur = std::function<void(const std::function<void()>&)>;
    static constexpr int32_t CapaciteImage = 15728694;

    EtapeJpeg(int voie, zr8::Clock& horloge, Synchroniseur synchronise);

    // The pane became active: counters and the learned sizes start again.
    void Reinitialise();

    struct Entree {
        const uint8_t* Travail = nullptr;
        int32_t Remplissage = 0;           // bytes in the work buffer
        int32_t RemplissageTransport = 0;  // bytes waiting in the transport buffer
        uint8_t* Cible = nullptr;          // pane record 16's BMP buffer; none for the others
        int32_t Capacite = CapaciteImage;
        uint64_t Source = 0;               // the camera the work buffer's bytes came from (source_voie.h)
    };
    struct Sortie {
        int32_t TailleImage = 0; // the BMP written into Cible (pane 16); 0 when none or too large
        int32_t Consommes = 0;
    };
    // 0 when a picture was handled or a start waits for its end; -1 when no picture starts.
    int Execute(const Entree& entree, Sortie& sortie);

    // Read by tests and the maintenance window (decode thread only).
    int32_t QualiteEnCours = 0;
    int32_t TailleDerniereJpeg = 0;
    int32_t ImagesJpeg = 0;
    int32_t CadenceJpeg = 0;
    int32_t CompteurAffichage = 0;
    int32_t DernierDiviseur = 0;
    int32_t DerniersSauts = 0;
    int32_t Peintes = 0; // pictures handed to the main thread

private:
    struct Plan {
        RectangleZoom recadrage;
        bool peindre = false;
    };
    int ChoisitDiviseur(int emplacement);
    void Apercu(const uint8_t* jpeg, int32_t longueur, const Entree& entree, Sortie& sortie);
    void Affiche(const uint8_t* jpeg, int32_t longueur, int diviseur, int emplacement);
    Plan Prepare(int largeur, int hauteur);
    void Compte(int largeur, int hauteur);
    void Peint(ImageVoie image);

    const int voie_;
    zr8::Clock& horloge_;
    Synchroniseur synchronise_;
    int64_t DebutHorloge = 0;
    DecodeurJpegPanneau decodeur_;
    uint64_t source_ = 0; // Entree::Source of the picture being handled
};
