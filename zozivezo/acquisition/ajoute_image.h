#pragma once
// Hand-off of received stream chunks to a camera's incoming buffer, and the test of whether
// anybody still wants a camera's stream.
#include <cstdint>

class TH_RecupVideo;

// Pictures that start in a chunk of the given family (start codes counted per chunk).
int CompteImages(int32_t famille, const uint8_t* donnees, int longueur);

// Counts the chunk's pictures and appends it to TamponEntree under the camera lock when it
// fits (a chunk that does not fit is dropped whole). MJPEG chunks also feed the rotation
// or the snapshot service when the object asks for them.
void AjouteImage(TH_RecupVideo* objet, const unsigned char* donnees, int longueur);

// True when nobody needs the camera's stream.
bool CameraInutile(const TH_RecupVideo* objet);
