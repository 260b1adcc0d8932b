/*
 * Runs one RTSP session on the calling thread; the host is declared first so it outlives the
 * client using it.
 */
#include "zozivezo/acquisition/rtsp/session_rtsp.h"

#include "libs/camera/rtsp/client_rtsp.h"
#include "zozivezo/acquisition/rtsp/hote_acquisition.h"

void SessionRtsp(TH_RecupVideo& objet, const std::string& identifiants)
{
    HoteAcquisition hote(objet, identifiants);
    ClientRtsp(hote, ValeursDeSession(objet, identifiants), ProfilDeCamera(objet)).Execute();
}
