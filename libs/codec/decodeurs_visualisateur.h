#pragma once
// How the viewer calls the decoders: the instance each pane and export decodes on, the picture
// each caller waits for before it decodes, how much data it hands in one call, and how it reads
// an answer.
#include <cstdint>

#include "libs/codec/instances_decodeurs.h"
#include "libs/codec/zel_h264.h"

// Instances (NumeroDecodeur): live panes 0..16 (16 is the tree's preview pane) on their pane
// number, playback panes 0..15 on 17..32, the film exports on one of their own above them.
constexpr int32_t NbVoiesDirect = 17;
constexpr int32_t NbVoiesMagneto = 16;
constexpr int32_t DecalageDecodeurMagneto = 17;
constexpr int32_t NumeroDecodeurDirect(int32_t voie) { return voie; }
constexpr int32_t NumeroDecodeurMagneto(int32_t voie) { return voie + DecalageDecodeurMagneto; }
constexpr int32_t NumeroDecodeurExport = 33;
static_assert(NumeroDecodeurDirect(NbVoiesDirect - 1) < NumeroDecodeurMagneto(0));
static_assert(NumeroDecodeurMagneto(NbVoiesMagneto - 1) < NumeroDecodeurExport);
static_assert(NumeroDecodeurExport < NbInstancesDecodeur);

// The picture ZELH264_ChercheImageRef looks for: live decode starts on any reference picture,
// playback synchronisation and the exports on a key picture.
constexpr ImageCherchee ImageRefDirect = ImageCherchee::Reference;
constexpr ImageCherchee ImageRefMagneto = ImageCherchee::Cle;
constexpr ImageCherchee ImageRefExport = ImageCherchee::Cle;

// The most data the viewer hands in one decode call. A call keeps none of it: after an answer
// that used nothing the caller hands the same bytes again, with more behind them.
constexpr int32_t LongueurMaxGetFrame = 300000;
constexpr int32_t LongueurMaxDecodePaquet = 900000;

// What a decode call's answer means to the viewer.
enum class IssueDecodage {
    Image,       // a picture was decoded
    Retenue,     // the decoder took the bytes and holds the picture back (before the first key
                 // picture): neither a failure nor a picture to show
    Echec,       // an ordinary failure
    Indecodable, // -2: no decoder can be opened for this stream
};

constexpr IssueDecodage LitIssue(int32_t code, int32_t octetsUtilises, int32_t tailleImage)
{
    if (code == -2)
        return IssueDecodage::Indecodable;
    if (code != 0)
        return IssueDecodage::Echec;
    if (tailleImage > 0)
        return IssueDecodage::Image;
    return octetsUtilises > 0 ? IssueDecodage::Retenue : IssueDecodage::Echec;
}
