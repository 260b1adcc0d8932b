#pragma once
// The 16 x 16 cell grid of the motion page's simplified detection: 20 x 15 pixel cells, blue,
// red where the simplified analysis sees motion, each outlined in black.
#include <QWidget>
#include <array>
#include <cstdint>

class GrilleCellules : public QWidget {
public:
    static constexpr int Cotes = 16, LargeurCellule = 20, HauteurCellule = 15;

    explicit GrilleCellules(QWidget* parent);

    // Cell (column i, row j) red while cellules[16 j + i] is not zero; true when one is.
    bool Affiche(const std::array<uint8_t, 256>& cellules);
    bool Rouge(int colonne, int ligne) const { return rouges_[std::size_t(Cotes * ligne + colonne)] != 0; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    std::array<uint8_t, 256> rouges_{};
};
