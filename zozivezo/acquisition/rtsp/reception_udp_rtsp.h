#pragma once
// The UDP reception of the RTSP kinds that stream over UDP, started once PLAY is written: the
// data-handler socket with its RTCP reports ("RTSP_THERMOVISION"), or a socket on the local RTP
// port read by the reception loop. Returns when the reception has ended.
class TH_RecupVideo;
struct ContexteRtp;

void ReceptionUdpRtsp(TH_RecupVideo& objet, ContexteRtp& contexte);
