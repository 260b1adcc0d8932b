#pragma once
// The small picture of a mosaic above its radio button on the monitoring page: the panes of
// the layout text drawn as white rectangles framed in black on grey; a click reports itself.
#include <QWidget>
#include <functional>
#include <string_view>

class ImageDisposition final : public QWidget {
public:
    ImageDisposition(std::string_view texte, const char* nom, QWidget* parent);

    std::function<void()> SurClic;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    std::string_view texte_;
};
