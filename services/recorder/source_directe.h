#pragma once
// A camera's live pictures made as they are served: ffmpeg draws its moving test pattern with
// the camera's name and the current time of day ("CAM5 14:03:27") and encodes it in the camera's
// codec at its own pace, with a key picture each second; the pictures since the last key picture
// but one are kept for the clients. Started at the first client, stopped with the stand-in.
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

#include "services/recorder/images_servies.h"

// ffmpeg's arguments writing the camera's pictures to its standard output.
std::vector<std::string> ArgumentsSourceDirecte(const std::string& libelle, CodecFlux codec, int imagesSeconde);

class SourceDirecte final : public ImagesServies {
public:
    SourceDirecte(std::string libelle, CodecFlux codec, int imagesSeconde);
    ~SourceDirecte() override; // ends ffmpeg and joins the reader
    SourceDirecte(const SourceDirecte&) = delete;
    SourceDirecte& operator=(const SourceDirecte&) = delete;

    // Starts ffmpeg once; false when it could not be started (then the media's loop serves).
    bool Demarre();

    int64_t Position() const override;
    int64_t AttenteMs(int64_t position) const override;
    std::optional<ImageServie> Image(int64_t position) const override;
    int64_t Gardees() const override;

private:
    struct Gardee {
        std::shared_ptr<const std::string> octets;
        bool cle = false;
    };
    void Lit(int fd);
    void Garde(std::string_view image, bool cle);

    const std::string libelle_;
    const CodecFlux codec_;
    const int imagesSeconde_;
    std::mutex demarrage_;
    bool essaye_ = false, demarree_ = false;
    pid_t pid_ = -1;
    std::atomic<bool> arret_{false};
    std::thread lecteur_;
    mutable std::mutex verrou_;
    std::deque<Gardee> images_; // pictures premiere_ ... premiere_ + size - 1
    int64_t premiere_ = 0;
};
