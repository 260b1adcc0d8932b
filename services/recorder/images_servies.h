#pragma once
// The pictures a camera's live stream serves, by position (pictures counted since the source
// started): a media file looped on the stand-in's cadence, or pictures made as they are served.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "services/recorder/cadence.h"
#include "services/recorder/media_camera.h"

struct ImageServie {
    std::string_view octets; // lives as long as `garde`, or as the looped media
    bool cle = false;
    std::shared_ptr<const std::string> garde;
};

class ImagesServies {
public:
    virtual ~ImagesServies() = default;
    // Pictures due so far (the first is due at the start).
    virtual int64_t Position() const = 0;
    // Milliseconds until picture `position` is due; 0 when it is.
    virtual int64_t AttenteMs(int64_t position) const = 0;
    // Picture `position` when it is still kept; nothing once it is gone.
    virtual std::optional<ImageServie> Image(int64_t position) const = 0;
    // How many pictures back from the last due one are kept.
    virtual int64_t Gardees() const = 0;
};

// A media file looped: picture `position` is picture position % count of the file.
class ImagesBouclees final : public ImagesServies {
public:
    ImagesBouclees(const MediaCamera& media, const Cadence& cadence) : media_(media), cadence_(cadence) {}
    int64_t Position() const override { return cadence_.Position(); }
    int64_t AttenteMs(int64_t position) const override { return cadence_.AttenteMs(position); }
    std::optional<ImageServie> Image(int64_t position) const override;
    int64_t Gardees() const override { return int64_t(media_.images.size()); }

private:
    const MediaCamera& media_;
    const Cadence& cadence_;
};
