#pragma once
// The error messages libavcodec writes (a packet without a picture, "no frame!"; a slice that
// refers to a parameter set the decoder never had...) while this lives; they still reach the
// standard error. One at a time in a test program.
#include <string>
#include <string_view>

namespace codec_test {

class MessagesLibav {
public:
    MessagesLibav();
    ~MessagesLibav();

    // The error messages that hold `texte` (all of them when empty).
    int Nombre(std::string_view texte = {}) const;
    // All of them, one a line.
    std::string Texte() const;
};

} // namespace codec_test
