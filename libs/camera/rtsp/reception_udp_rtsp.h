#pragma once
// The UDP reception of the RTSP kinds that stream over UDP: the host's RTP socket delivered to
// the data handler with RTCP reports ("RTSP_THERMOVISION"), or a socket on the local RTP port
// read by the reception loop.
//
// The local ports (P = ValeursSession::PortRtp for RTP, P + 1 for RTCP) are bound before the
// SETUP that announces them is written, the RTP socket with its large kernel buffer, so that the
// datagrams a camera sends right after PLAY (its first key frame) wait there until the reception
// reads them; the reception starts once PLAY is written.
#include "libs/camera/rtsp/contexte_rtp.h"
#include "libs/camera/rtsp/hote_rtsp.h"
#include "platform/udp_socket.h"

class PortsUdpRtsp {
public:
    PortsUdpRtsp(HoteRtsp& hote, ContexteRtp& contexte) : hote_(hote), contexte_(contexte) {}
    // Gives back ports that no reception took (the session ended before PLAY, or the SETUP
    // reply named no RTCP port).
    ~PortsUdpRtsp();
    PortsUdpRtsp(const PortsUdpRtsp&) = delete;
    PortsUdpRtsp& operator=(const PortsUdpRtsp&) = delete;

    // Binds the RTP port (the host's RTP socket for the data-handler kind, a socket of its own
    // for the loop) and the host's RTCP socket on the port above it. A failure is kept for
    // Recoit to report, after PLAY.
    void Ouvre();
    // Once PLAY is written, on the ports Ouvre bound: the reception, or the fault of a socket
    // that could not be created or bound. Returns when the reception has ended.
    void Recoit();

private:
    void journalPort() const;

    HoteRtsp& hote_;
    ContexteRtp& contexte_;
    zr8::UdpSocket boucle_; // the reception loop's socket
    bool ouverts_ = false;
    bool cree_ = false;
    int erreur_ = 0; // the system's error code when creating or binding the RTP socket failed
};
