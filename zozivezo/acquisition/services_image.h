#pragma once
// The two MJPEG picture services of the hand-off: rotation of every picture and the
// snapshot of the next picture into FichierPhoto.
#include <cstdint>

class TH_RecupVideo;

// Collects the chunk in TamponRotation and hands every complete picture, rotated, to
// TamponEntree (counted in NombreImages).
void TourneImages(TH_RecupVideo& objet, const uint8_t* donnees, int longueur);

// Writes the chunk's part of the requested snapshot picture; ends the request at the
// picture's end marker.
void ServicePhoto(TH_RecupVideo& objet, const uint8_t* donnees, int longueur);
