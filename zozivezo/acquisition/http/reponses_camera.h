#pragma once
// Values the HTTP clients take from a camera's answers. A value never carries a CR or LF
// (it goes back to the camera inside a request line) and is cut to its field width.
#include <cstddef>
#include <string>
#include <string_view>

constexpr std::size_t LargeurIdentifiantSession = 50;
constexpr std::size_t LargeurLigneSession = 80;

// The JSON log-in answer's sid: the text after the nine characters "sid" : " up to the next
// double quote, at most 50 characters; empty when the marker is missing or the value is not
// closed on its line.
std::string ExtraitIdentifiantSession(std::string_view reponse);

// The session value of the SESSION kind: the text after "Session=" up to the next line end
// (or the end of the answer), at most 80 characters; empty without the marker.
std::string ExtraitLigneSession(std::string_view reponse);
