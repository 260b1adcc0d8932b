#pragma once
// ZELAXIS: the camera connection library of camera indexes 0 to 119. A connection call runs an
// RTSP session to its target ("address", port PortRtspDefaut(), or "address:port") and blocks
// until ZELAXIS_DeconnectionCamera of its index (result 0) or a failure (non-zero, see
// session_zelaxis.h; -1 for a bad index or an index already connected). Meanwhile
// ZELAXIS_LectureBuffer takes what has arrived: H.264 as Annex B, MJPEG as whole JPEG pictures.
//
// Paths built by the library (the camera's media path, one rule for all):
//   ConnectionCamera:            /axis-media/media.amp?videocodec=h264&camera=<c>&fps=<f>
//   ConnectionCameraAvecProfile: /axis-media/media.amp?videocodec=h264&camera=<c>&streamprofile=<p>
// where <c> is the channel, 1 when below 1.
#include <string>

constexpr int NombreIndexZelaxis = 120;

int ZELAXIS_ConnectionCamera(int index, const char* cible, const char* utilisateur, const char* motDePasse,
                             int canal, int imagesParSeconde);
int ZELAXIS_ConnectionCameraAutre(int index, const char* cible, const char* utilisateur, const char* motDePasse,
                                  const char* chemin);
int ZELAXIS_ConnectionCameraAvecProfile(int index, const char* cible, const char* utilisateur,
                                        const char* motDePasse, int canal, const char* profil);
// Copies whole units that have arrived, up to `capacite` bytes; 0 when none, -1 for a bad index.
int ZELAXIS_LectureBuffer(int index, unsigned char* tampon, int capacite);
// Ends the session of the index; 0, or -1 for a bad index.
int ZELAXIS_DeconnectionCamera(int index);

// The paths of the rule above.
std::string CheminCanalZelaxis(int canal, int imagesParSeconde);
std::string CheminProfilZelaxis(int canal, const char* profil);
