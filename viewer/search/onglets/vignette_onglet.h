#pragma once
// The picture of a chosen hit on a search tab: hidden, with the tab's "Pas de vignette" label in
// its place, until a JPEG decodes into it. A double click on a shown picture saves it as
// "tmp.bmp" in the data folder and opens that file with the desktop's opener; any failure is
// ignored.
#include <QLabel>
#include <optional>
#include <string>

class VignetteOnglet : public QLabel {
public:
    VignetteOnglet(QWidget* parent, const char* nom, QLabel* pasImage);

    // Decodes the JPEG bytes and shows them; false (the label stays) when there are none or they
    // do not decode.
    bool Montre(const std::optional<std::string>& jpeg);
    bool Montree() const { return !isHidden(); }

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QLabel* pasImage_;
};

// The same rule for a picture and label pair built elsewhere.
bool MontreJpeg(QLabel& image, QLabel& pasImage, const std::optional<std::string>& jpeg);
