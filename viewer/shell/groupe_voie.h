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

class TQJDirectX2;

// A pane's picture: painted stretched over the control with Stretch, at its own size
// otherwise; AutoSize sizes the control to each new picture.
class TImageVoie : public QWidget {
public:
    explicit TImageVoie(QWidget* parent = nullptr);
    bool Stretch = true;
    bool AutoSize = false;
    void SetPicture(const QImage& image);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QImage picture_;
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
