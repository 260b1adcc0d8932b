#pragma once
// The look dialog's colour swatch.
#include <QWidget>
#include <cstdint>
#include <functional>

// A colour swatch: a filled rectangle that reports a mouse release.
class TShape : public QWidget {
public:
    explicit TShape(QWidget* parent);
    int32_t Couleur() const { return couleur_; }
    void SetCouleur(int32_t couleur);
    std::function<void()> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int32_t couleur_ = 0;
};
