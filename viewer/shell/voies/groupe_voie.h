#pragma once
// The 16 pane groups of the main window, one per display slot s = 1..16, found at run time by
// their names: "Panel<s>" (the pane, a black borderless scroll area without scroll bars)
// holding "Titre<s>" (its 18-pixel title bar with the icons "Rec<s>", "NoRec<s>", "Alarme<s>",
// "NoAlarme<s>", "Son<s>", "NoSon<s>", "Photo<s>", "Zoom<s>" and the labels "P<s>", "L<s>",
// "CPU<s>"), "Image<s>" (the pane's picture) and "QJDirectXH264_<s>" (its video panel, hidden),
// all placed inside the box's contents "Contenu<s>" by the pane sizing.
#include <QImage>
#include <QLabel>
#include <QScrollArea>

#include "viewer/panes/origine_image.h"

class TQJDirectX2;

// A pane's picture: painted stretched over the control with Stretch, at its own size
// otherwise; AutoSize sizes the control to each new picture. A picture the pane's thread
// already scaled to the control is given with the size of the picture it came from, which the
// control keeps (TaillePropre) for the real-size view, the aspect rule and the marks, with the
// picture's origin, from which a photo takes it again at that size.
class TImageVoie : public QWidget {
public:
    explicit TImageVoie(QWidget* parent = nullptr);
    bool Stretch = true;
    bool AutoSize = false;
    void SetPicture(const QImage& image);
    void SetPicture(const QImage& montree, QSize propre, OrigineImage origine = {});
    const QImage& Picture() const { return picture_; }
    // The camera the picture shown came from (source_voie.h); 0 for a logo or placeholder.
    uint64_t SourcePicture() const { return origine_.Source; }
    // The picture as the control shows it: stretched to the control's size with Stretch (the
    // stored picture may have been scaled for an earlier size of the control), else as stored.
    QImage ImageAffichee() const;
    QSize TaillePropre() const { return propre_; }
    // The photo of the pane: the shown picture at its own size, taken again from its origin (the
    // JPEG decoded whole, the decoded picture kept); the picture as shown when it has none.
    // Null when the control shows no picture of a stream (a logo, a placeholder, a plan).
    QImage ImagePhoto() const;
    // The time in its minute of the recorded picture shown, as a pane's progress (percent);
    // negative when the picture tells none.
    double AvancementPhoto() const { return duFlux_ ? origine_.Avancement : -1; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QImage picture_;
    QSize propre_;
    OrigineImage origine_;
    bool duFlux_ = false; // the picture came from a camera's stream
};

// A pane's title bar: its caption ends, cut with an ellipsis, before the leftmost label or icon
// shown on the bar, so that "CPU" or "P" never prints over the camera's name. It shows one sound
// icon at most: "Son<s>" (sound on) or "NoSon<s>" (muted), whichever was shown last.
class TTitreVoie : public QLabel {
public:
    using QLabel::QLabel;
    // The labels left of "P" ("L", then "CPU"), placed at their distance from the right edge,
    // move further left when their text would reach the label at their right.
    void EcarteLibelles();
    // The bar across `largeur` pixels, its icons at their distance from the right edge, then
    // its labels spaced.
    void Place(int largeur);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void childEvent(QChildEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void MasqueAutreIconeSon(const QObject& montree);
};

class TGroupeVoie : public QScrollArea {
public:
    TGroupeVoie(int emplacement, QWidget* parent);
    QLabel* Titre;
    TImageVoie* Image;
    TQJDirectX2* QJDirectXH264;
};

inline constexpr int HauteurTitreVoie = 18;

// Creates the 16 groups in panelImage; the mosaic layout places them.
void CreeGroupesVoies(QWidget* panelImage);
