#pragma once
// The track of "H264_DAHUA" taken from the SDP of the DESCRIBE reply when the model names none.
// A relative control value becomes "/" + value. An absolute URL ("rtsp://host:port/path") gives
// its path, kept whole, so that SETUP names it right after the address and port the session
// connects to, whatever host name the server gives itself. The camera remembers that path, as
// the track outlives the session.
#include <string_view>

class HoteRtsp;

// Sets the host's track from the reply's video control when it names a track; a path too long
// for the request is refused with a journal line (SETUP then names the model's path with no
// track).
void RetientSuivi(HoteRtsp& hote, std::string_view reponse);

// True when the host's track is the whole path of an absolute control.
bool SuiviEntier(HoteRtsp& hote);
