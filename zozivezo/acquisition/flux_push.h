#pragma once
// The pushed stream of the cameras that send their MPEG-4 stream as UDP datagrams once an HTTP
// request has started it: the receiving socket on port 42000 + IndexCamera, a bounded receive,
// and the request that stops the push.
#include <cstdint>

class TH_RecupVideo;

constexpr int32_t PortPushBase = 42000;

// Opens SocketPush bound to every local address on 42000 + IndexCamera, when it is closed.
// Failures are silent: the socket may stay closed, or open but unbound.
void OuvrePortPush(TH_RecupVideo* objet);

// Waits at most attenteMs for one datagram of the pushed stream and puts it at the start of
// TamponLecture (cut to the buffer's real size, bounded by CapaciteReception). Its size, 0 when
// none came in time, -1 when the socket is closed or failed.
long RecoitFluxPush(TH_RecupVideo* objet, int attenteMs);

// Closes SocketPush, then sends the "#CGI_MP4_STOP:" request to the camera's HTTP port without
// reading the answer. Failures are silent.
void ArretFluxCGI(TH_RecupVideo* objet);
