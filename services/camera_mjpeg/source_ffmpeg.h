#pragma once
// The pictures of the demo MJPEG camera: ffmpeg encodes its test pattern (at its own pace, with
// an optional video filter drawn over it), or a scene of ffmpeg filters given whole, as a
// multipart JPEG stream on a pipe, read here one picture at a time.
#include <cstdio>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct ReglagesSource {
    std::string Taille = "640x480";
    int Cadence = 10;
    std::string Filtre; // ffmpeg video filter, none when empty
    std::string Scene;  // an ffmpeg filter graph (lavfi) in place of the test pattern, when given
    int Qualite = 0;    // JPEG quantiser, 2 (best) to 31; 0: ffmpeg's default
};

// ffmpeg's arguments writing the pattern as multipart JPEG to its standard output.
std::vector<std::string> ArgumentsSource(const ReglagesSource& reglages);

class SourceFfmpeg {
public:
    explicit SourceFfmpeg(const ReglagesSource& reglages);
    // Closes the pipe: ffmpeg ends at its next write.
    ~SourceFfmpeg();
    SourceFfmpeg(const SourceFfmpeg&) = delete;
    SourceFfmpeg& operator=(const SourceFfmpeg&) = delete;

    bool Demarree() const { return flux_ != nullptr; }
    pid_t Pid() const { return pid_; }
    // The next JPEG picture; nullopt once ffmpeg has ended or wrote something else.
    std::optional<std::string> ImageSuivante();

private:
    std::FILE* flux_ = nullptr;
    pid_t pid_ = -1;
};
