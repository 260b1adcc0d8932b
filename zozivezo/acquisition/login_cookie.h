#pragma once
// Cookie log-in of the cameras that want a session cookie before they serve pictures.
#include <optional>
#include <string>
#include <string_view>

#include "platform/tcp_client.h"

class TH_RecupVideo;

// Longest cookie line kept ("Cookie: name=value").
constexpr std::size_t LongueurMaxCookie = 80;

// The cookie line of the first "Set-Cookie:" header of the bytes whose value ends with ";"
// before any CR or LF: the text from "Cookie:" up to that ";", at most 80 characters.
// Nothing when no header qualifies yet.
std::optional<std::string> ExtraitCookie(std::string_view donnees);

// Reconnects the socket to the camera's HTTP port and asks for "/index.html", with the Basic
// credential of `identifiants` ("user:password") when avecIdentifiants. Without credentials, any
// answer is a success (the camera answers). With them, the answer is read into TamponReception
// until a cookie is found and kept in TexteCookie. 0 on success; -1 on a connection or write
// failure, on stop, when the camera is no longer wanted, after 5 s without data, or when the
// answer ends or fills the buffer without a cookie.
int LoginCookie(TH_RecupVideo* objet, zr8::TcpClient& socket, const std::string& identifiants,
                bool avecIdentifiants);
