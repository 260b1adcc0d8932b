#pragma once
// The reply of the PTZ_DAHUA and PTZ_DAHUU requests: what has arrived shortly after the request
// goes to ReponsePtz; a refusal ("Unauthorized") is answered once with HTTP Digest, built on
// UriPtz and the camera's credentials.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tcp_client.h"

class TH_RecupVideo;

// Waits of the reply and of its Digest retry.
constexpr int64_t AttenteReponseDahuaMs = 200;
constexpr int64_t PauseReconnexionDahuaMs = 10;
constexpr std::size_t TailleReponseDahua = 1000;

// Reads what has arrived on the socket, at most TailleReponseDahua bytes, without waiting.
std::string LitArrive(zr8::TcpClient& socket);

// The request sent again with Digest authentication when `reponse` refuses `requete`: the
// request up to its "Authorization: Basic" (at most 500 bytes), then the Digest header for
// UriPtz. Empty when the reply is no refusal or the request has no Basic line.
std::string RequeteDigestDahua(const TH_RecupVideo& objet, std::string_view requete, std::string_view reponse);
