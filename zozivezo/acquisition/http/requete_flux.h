#pragma once
// The request an HTTP camera is asked for its stream with, chosen by stream family and kind,
// and the path its Digest answer names.
#include <string>
#include <string_view>

class TH_RecupVideo;

// Kinds served by the HTTP client.
constexpr int TypeMp4Cgi = 12;
constexpr int TypeMp4CgiRtp = 13;
constexpr int TypeMp4Direct = 15;
constexpr int TypeMjpegCgi = 1;
constexpr int TypeMjpegDirect = 3;
constexpr int TypeMjpegBinaire = 14;
constexpr int TypeMjpegSession = 15;
constexpr int TypeH264Cgi = 8;

// The bytes written to ask for the stream (the log-in frame for the binary kind; the
// "#SESSION3:" request with the session value for the SESSION kind); empty for a family and
// kind that the HTTP client does not serve. identifiants: the clear "user:password" text.
std::string RequeteFlux(const TH_RecupVideo& objet, std::string_view identifiants);

// The stream path of the family: "#CGI_MP4:", "#CGI_H264:" or "#CGI_MJPEG:".
std::string CheminFlux(const TH_RecupVideo& objet);
