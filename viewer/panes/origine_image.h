#pragma once
// Where a pane's shown picture came from, so that a photo can take that picture again at its own
// size without the pane keeping a full-size copy of every picture: the compressed JPEG picture
// (small, shared), or the decoder instance whose last picture it is.
#include <cstdint>
#include <memory>
#include <vector>

class ImageGardee;
class QImage;
class QSize;

struct OrigineImage {
    enum class Genre : uint8_t { Aucune, Jpeg, H264, Mpeg4 };
    Genre Type = Genre::Aucune;
    int32_t Instance = -1;                            // H264, Mpeg4: the decoder instance
    std::shared_ptr<const std::vector<uint8_t>> Jpeg; // Jpeg: the whole compressed picture
    // The live camera the picture was received from (SourceVoie, source_voie.h); 0 for a picture
    // of no live stream. A picture whose source is no longer its pane's is not painted.
    uint64_t Source = 0;
    // H264, Mpeg4: the decoded picture itself, kept while the decoder goes on, so that a photo is
    // this picture and not one the decoder gave since (decoded and not shown, or not painted yet).
    std::shared_ptr<const ImageGardee> Gardee;
    // A recorded picture's time in its minute, as a pane's progress (percent); negative unknown.
    double Avancement = -1;

    static OrigineImage DepuisJpeg(const uint8_t* jpeg, int32_t longueur, uint64_t source = 0);
    static OrigineImage DepuisDecodeur(Genre type, int32_t instance, uint64_t source = 0)
    {
        return {type, instance, nullptr, source};
    }
};

// The picture at its own size: the JPEG decoded whole, or the decoded picture kept (else the
// decoder instance's last picture) at `propre` (the size it was decoded at). A null picture when there is no origin, or it cannot be
// had any more (the decoder closed, the JPEG unreadable).
QImage ImageEntiere(const OrigineImage& origine, QSize propre);
