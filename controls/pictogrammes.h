#pragma once
// Pictures of the transport and marking buttons: white shapes outlined in dark grey, readable on
// light and dark button colours, on a transparent background (the button's transparent colour).
#include <QImage>
#include <QString>

class TQJBouton;

enum class Pictogramme {
    RetourDebut,     // |<<
    ImagePrecedente, // |<
    Lecture,         // >
    Pause,           // ||
    Stop,            // square
    ImageSuivante,   // >|
    DebutFilm,       // [ before a film frame
    FinFilm,         // film frame before ]
    Film,            // film strip
    Photo,           // camera
    SignetPlus,      // bookmark with +
    SignetSuivant,   // bookmark with >
    SignetMoins,     // bookmark with x
    Loupe,           // magnifier
};

// The picture, `taille` pixels square.
QImage DessinePictogramme(Pictogramme pictogramme, int taille);

// Makes the button a square of `taille` pixels showing the picture instead of a caption, its
// hint as tooltip.
void PosePictogramme(TQJBouton& bouton, Pictogramme pictogramme, const QString& bulle, int taille = 30);
