#pragma once
// The text channel of PTZ_UNIVIEW: SocketUniview, connected to the camera's HTTP port and kept
// open between commands. A text goes alone, without terminator or line end; a failed connect
// or write closes the socket, and the next command connects again; so does a command after the
// object was aimed at another camera. Nothing is reported.
#include <string_view>

class TH_RecupVideo;

void EcritUniview(TH_RecupVideo& objet, std::string_view texte);
