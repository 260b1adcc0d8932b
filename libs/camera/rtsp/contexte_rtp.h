#pragma once
// What the session and its RTP readers share for one session: the camera's values and kind,
// how the kind's packets are read, what the readers remember of the stream, and the two calls
// the UDP reception makes on the RTSP connection.
#include <functional>
#include <memory>

#include "libs/camera/protocoles/rtp/depaquetage_h264.h"
#include "libs/camera/protocoles/rtp/depaquetage_jpeg.h"
#include "libs/camera/rtsp/consommation_entrelacee.h"
#include "libs/camera/rtsp/valeurs_session.h"
#include "libs/camera/rtsp/variante_rtsp.h"

struct ContexteRtp {
    ContexteRtp(ValeursSession valeurs, const ProfilVariante& profil);

    ValeursSession Valeurs;
    ProfilVariante Profil;
    ReglesEntrelacees Regles;
    // The channel of the first interleaved packet read after PLAY.
    EtatEntrelace Entrelace;
    // The H.264 depacketiser's memory of the stream, and the RTP/JPEG one when the stream is JPEG.
    EtatH264 H264;
    std::unique_ptr<DepaqueteurJpeg> Jpeg;
    // Set at session start and again on the DESCRIBE reply; the realignment of the first reads
    // after PLAY clears it.
    bool PremiereLectureApresPlay = true;
    // Sends the keep-alive GET_PARAMETER of "H264_DAHUA" on the RTSP connection (the UDP
    // reception loop calls it every more than 10 s when the model asks for it).
    std::function<void()> EnvoieMaintien;
    // Closes the RTSP connection (the UDP reception loop does it when it ends).
    std::function<void()> FermeConnexion;
};

// "#CMD_NOIDENT", or "RTSP_NG" of the MJPEG family: packets of every channel are taken.
bool TousCanaux(const ValeursSession& valeurs);
// How the interleaved reader takes the packets of the camera's kind.
ReglesEntrelacees ReglesDeSession(const ValeursSession& valeurs, const ProfilVariante& profil);
