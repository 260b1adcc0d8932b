#pragma once
// TQJDirectX2: a pane's video panel. Worker threads push whole compressed pictures into it
// (H.264, MPEG-4 part 2 or JPEG, the codec of its graph); it decodes each one in order on the
// pushing thread, converts the newest, scaled to the panel's size and zoom, into a slot, and the
// main thread paints that slot. Its "graph" is that one decoder: built for a codec, running
// (pictures accepted), paused, or stopped (decoder dropped).
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "viewer/panes/panneau/cadrage_video.h"

class DecodeurVideo;

enum ModeGraphe : int32_t { ModeH264 = 0, ModeMPG4 = 1, ModeMJPG = 2 };

class TQJDirectX2 : public QWidget {
public:
    explicit TQJDirectX2(QWidget* owner = nullptr);
    ~TQJDirectX2() override;

    // The graph with its renderer only: pictures are painted once a codec is built.
    void CreateGraph();
    // False, with nothing changed, while running or for a mode outside 0..2; else makes the
    // mode's decoder and attaches the panel.
    bool ConstruitGraph(int32_t mode);
    void Play();
    // Clears EnLecture, waits until no push is in flight (at most AttenteArret), then drops the
    // decoder.
    void Stop();
    void StopGraph() { Stop(); }
    // Clears EnLecture and keeps the decoder.
    void Pause();
    void RemoveAllFilters();
    // Decodes one pushed picture while running (H.264 also headers alone or a picture's slices
    // one by one: a picture shows once whole); dropped otherwise, and when it does not decode.
    // `source`: the camera the picture comes from, 0 none (a blank picture).
    void SetPointeur(const uint8_t* tampon, const int32_t* longueur, uint64_t source = 0) noexcept;
    // Percent of the video; w or h 0 gives the whole picture.
    void SetZoom(int32_t x, int32_t y, int32_t w, int32_t h);
    // Stretched to the panel, or letter-boxed (while running).
    void AspectRatio(bool etirer);
    // The zoom's size in video pixels (while running and once a picture was decoded).
    void GetSize(int32_t* largeur, int32_t* hauteur) const;
    void Snapshot(QPixmap& image);
    // The panel's photo: the decoder's last picture whole, at the video's own size (no zoom, no
    // letter-box); once the decoder is dropped, the panel as painted. Null while the panel holds
    // no picture of the pane's camera (none yet, a blank one, or one of the camera before).
    QImage ImagePhoto();
    // Pushes the blank picture of ModeCodec (while running); false.
    bool Clear();
    void ChangeTaille();
    int32_t ChercheImageH264(const uint8_t* tampon, int32_t longueur);

    // Pictures handed to the decoder since the panel was made.
    uint64_t ImagesPoussees() const { return poussees_; }
    // Pictures painted since the panel was made (main thread).
    uint64_t ImagesPeintes() const { return peintes_; }
    // Told each picture the panel paints, as painted (its part shown), while set. Main thread.
    std::function<void(const QImage& image)> Peinte;
    // Painted stretched over the panel while it has no picture of its pane's camera ("Connexion..."),
    // in place of black; a null picture: black. Main thread.
    void FixeAttente(const QImage& attente);
    const QImage& Attente() const { return attente_; }

    // Main thread: whether a picture of camera `source` (never 0) may still be painted on the
    // panel, as the window sees the pane now; without it every picture is painted.
    std::function<bool(uint64_t source)> SourceValide;
    // Main thread, after a pane's camera changed: a picture of another camera than the pane's is
    // dropped and the panel repainted, in the same pass as the new title.
    void Revalide();

    std::atomic<int32_t> ModeCodec{ModeH264};
    std::atomic<bool> EnLecture{false};
    std::atomic<bool> FenetreAttachee{false};
    std::array<int32_t, 4> RectangleFenetre{}; // left, top, width, height
    int32_t DebutImage = 0;
    int32_t FinImage = 0;
    std::vector<uint8_t> TamponEffacement;
    int Tag = 0;
    std::chrono::milliseconds AttenteArret{2000};

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void Pousse(const uint8_t* tampon, std::size_t longueur, uint64_t source);
    void OublieCadre();
    bool CadrePerime(uint64_t source) const;
    void ClearH264();
    void PousseEffacement();
    // The decoder's last picture at its own size, null without one; `source`: its camera.
    QImage DerniereImage(uint64_t& source);
    bool PeintUneImage(); // the panel paints a picture of the pane's camera now
    void RetireDecodeur();
    void MetAJourCadre();

    struct Cadre {
        QImage image;                 // the converted picture
        QSize panneau;                // the panel size it was made for
        QPoint position;
        QRect visible;                // its part painted (its rows are padded)
        uint64_t source = 0;          // the camera it was pushed for
    };

    bool graphe_ = false;
    std::mutex decodeurVerrou_; // held by a push for its whole decode and conversion
    std::unique_ptr<DecodeurVideo> decodeur_;
    // Whole JPEG pictures pushed into a graph built for another codec (the slow-link playback's
    // pictures: a pane's graph is built the same for every stream), made at the first one.
    std::unique_ptr<DecodeurVideo> decodeurJpeg_;
    DecodeurVideo* DecodeurPour(const uint8_t* tampon, std::size_t longueur);
    bool dernierJpeg_ = false;        // the last picture came from decodeurJpeg_ (under decodeurVerrou_)
    // The camera of the decoder's last picture, SourceBlanche for a blank one (under decodeurVerrou_).
    uint64_t derniereSource_ = 0;
    QImage attente_; // main thread
    static constexpr uint64_t SourceBlanche = ~uint64_t{0};
    QImage travail_;                  // converted under decodeurVerrou_, then swapped into cadre_
    std::atomic<uint64_t> poussees_{0};

    std::atomic<int32_t> largeurPanneau_{0}, hauteurPanneau_{0};
    std::atomic<int32_t> largeurVideo_{0}, hauteurVideo_{0};
    std::atomic<bool> etirer_{false};
    mutable std::mutex zoomVerrou_;
    ZoomPourcent zoom_;

    std::mutex cadreVerrou_;
    Cadre cadre_;
    std::atomic<bool> miseAJourDemandee_{false};
    uint64_t peintes_ = 0; // main thread
};
