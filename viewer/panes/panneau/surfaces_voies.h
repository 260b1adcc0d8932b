#pragma once
// What the pane switch, the logo and the placeholders need of the main window's 16 pane groups,
// display slot s = 1..16: the picture "Image<s>", the video panel "QJDirectXH264_<s>" with its
// graph and its tag, and the few controls around them. The main window publishes its own while
// it lives; without one the routines of those files do nothing.
#include <cstdint>
#include <filesystem>
#include <vector>

class SortiePanneau;

class SurfacesVoies {
public:
    virtual ~SurfacesVoies() = default;

    virtual bool ImageExiste(int s) = 0;
    virtual bool PanneauExiste(int s) = 0;
    virtual void MontreImage(int s, bool visible) = 0;
    virtual void MontrePanneau(int s, bool visible) = 0;
    // Loads a picture file, or a BMP picture given as its bytes, into the picture; false when it
    // does not load (the picture then keeps what it had).
    virtual bool ChargeImage(int s, const std::filesystem::path& fichier) = 0;
    virtual bool ChargeImageBmp(int s, const std::vector<uint8_t>& bmp) = 0;
    // The picture file the panel paints while it has no picture of its camera; an empty path (or
    // one that does not load): black.
    virtual void FixeAttentePanneau(int s, const std::filesystem::path& fichier) = 0;

    // The panel's graph (TQJDirectX2). Failures may be thrown as std::exception.
    virtual void CreateGraph(int s) = 0;
    virtual bool ConstruitGraph(int s, int32_t mode) = 0;
    virtual void Play(int s) = 0;
    virtual void StopGraph(int s) = 0;
    // 1 keeps the picture's aspect, 0 stretches it over the panel.
    virtual void AspectRatio(int s, int32_t garde) = 0;
    // 1 while the panel is the visible surface of its pane; readable from any thread.
    virtual int Tag(int s) = 0;
    virtual void PoseTag(int s, int tag) = 0;

    // "Ajuster" is ticked.
    virtual bool AjusterCoche() = 0;
    // Sizes pane `voie` 0..15 inside its group (the mosaic layout).
    virtual void AjusteTaille(int voie) = 0;
    // After a change of the cameras shown: the picture and the panel of slot s drop a picture of
    // a camera that no pane shows there any more (they show nothing until the next one).
    virtual void OublieImagesPerimees(int s) = 0;
    // Hides the event windows that sit over pane `voie`: its two ticket windows where the site
    // has POS registers, the face window for pane 0 where it has face recognition.
    virtual void CacheFenetresVoie(int voie) = 0;
};

// The published surfaces; nullptr when none.
SurfacesVoies* Surfaces();
void PublieSurfaces(SurfacesVoies* surfaces);

// The video panel of pane record `voie` as its decode thread sees it; nullptr while the main
// window has published none or for a pane without a place on screen. Readable from any thread.
SortiePanneau* SortieVoie(int voie);
void PublieSortieVoie(int voie, SortiePanneau* sortie);
