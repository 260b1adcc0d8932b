#pragma once
// Live-picture polling of the cookie cameras: one "/liveimg.cgi" request per picture.
#include <string>

#include "platform/tcp_client.h"

class TH_RecupVideo;

// Asks for one picture after another, each on a new connection to the camera's HTTP port with
// the Basic credential of `identifiants` and the cookie line kept by LoginCookie, and hands
// every read to the camera's buffers. Returns 0 when a connection cannot be made or the
// thread is told to stop; -1 when the program stops, the camera is no longer wanted, or 5 s
// passed without a complete picture.
int LectureLiveImg(TH_RecupVideo* objet, zr8::TcpClient& socket, const std::string& identifiants);
