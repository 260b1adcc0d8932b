#pragma once
// Where a pane's photo comes from, for the live and the playback photo alike: the video panel
// "QJDirectXH264_<s>" when the pane shows its stream there (DirectX mode and an H.264 stream: the
// live codec in live mode, the recorded codec in playback; a live camera sending JPEG pictures
// stays on its picture control), else its picture control "Image<s>", which must be visible.
#include <QImage>
#include <optional>
#include <string>

class QWidget;
class TQJDirectX2;
class TImageVoie;
struct FicheVoie;

struct SourcePhoto {
    TQJDirectX2* Panneau = nullptr;
    TImageVoie* Image = nullptr;
    int Emplacement = 0; // the display slot s, 1..16
};

// The codec of the stream that pane `v` shows now: CodecDirect live, CodecEnregistre in playback.
int32_t CodecMontre(const FicheVoie& v, bool live);

// The source of pane `v` among the pane controls under `zone`; none when the control is missing,
// the picture control hidden or the video panel's graph never built.
std::optional<SourcePhoto> SourcePhotoVoie(QWidget& zone, const FicheVoie& v, bool live);

// The picture the source shows now, at the camera's size. Nothing while it shows no picture of
// the pane's camera (a logo, a placeholder, the camera before).
QImage ImageSourcePhoto(const SourcePhoto& source);

// The time in its minute of the recorded picture the source shows, as a pane's progress
// (percent): that picture's own, so that a playback photo is named after the picture it saves.
// Negative when the source tells none (the video panel, a live picture).
double AvancementSourcePhoto(const SourcePhoto& source);

// The text that says pane camera `camera` has no picture to take yet (Windows-1252).
std::string TextePasDImage(const char* camera);
