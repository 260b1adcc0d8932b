#pragma once
// The acquisition object's side of the RTP readers: the camera kind's reading rules, its cached
// parameter sets, the output built in TamponLecture and its hand-off.
#include <cstdint>

#include "libs/camera/rtsp/consommation_entrelacee.h"

class TH_RecupVideo;
struct ProfilVariante;

// How the interleaved reader takes the packets of the camera's kind.
ReglesEntrelacees ReglesDeCamera(const TH_RecupVideo& objet, const ProfilVariante& profil);
// "#CMD_NOIDENT", or "RTSP_NG" of the MJPEG family: packets of every channel are taken.
bool TousCanauxCamera(const TH_RecupVideo& objet);
// "H264_DAHUA" as the readers without a session profile see it (family 2, TypeH264 6).
bool H264DahuaCamera(const TH_RecupVideo& objet);

BlocsH264 BlocsDeCamera(TH_RecupVideo& objet);
// TamponLecture holding LongueurLecture bytes, bounded by its size and CapaciteReception.
SortieLecture SortieDeCamera(TH_RecupVideo& objet);
// Hands a non-empty output off with AjouteImage; LongueurLecture is 0 afterwards.
void LivreSortie(TH_RecupVideo& objet, SortieLecture& sortie);
// Bytes of TamponReception the readers may use (its size, bounded by CapaciteReception).
int32_t TailleReception(const TH_RecupVideo& objet);

// The depacketiser's memory of the stream read by the calling thread. Each camera is read by
// its own acquisition thread, one stream at a time; the readers start it afresh with a stream.
EtatH264& EtatH264DuFil();
