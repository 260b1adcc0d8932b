#pragma once
// A pane panel of the monitoring page's mosaic (Panel1 ... Panel16, Tag 1 to 16): it reports
// its presses, moves, releases, double clicks and clicks to the page, starts a drag once the
// pointer has moved past the platform's drag distance, and takes the drop of another pane.
#include <QPoint>
#include <functional>

#include "zozivezo/skin/panneau.h"

class CaseMosaique final : public TPanel {
public:
    CaseMosaique(int tag, QWidget* parent);

    int Tag() const { return tag_; }

    // The page's handlers (Panel1MouseDown and the others), given the pane's Tag.
    std::function<void(int tag)> SurAppui;
    std::function<bool()> GlisserArme;
    std::function<void(int tag)> SurRelache;
    std::function<void(int tag)> SurDoubleClic;
    std::function<void(int tag)> SurClic;
    // The end of a drag: the Tag of the pane it ended on, 0 when it ended elsewhere.
    std::function<void(int tagCible)> SurFinGlisser;

    // The mime type of a dragged pane; its data is the source pane's Tag.
    static const char* TypeGlisser;

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void dragEnterEvent(QDragEnterEvent* evenement) override;
    void dragMoveEvent(QDragMoveEvent* evenement) override;
    void dropEvent(QDropEvent* evenement) override;

private:
    bool accepteDepot(const class QMimeData* donnees) const;
    void glisse();

    int tag_;
    QPoint appui_;
    bool clicPossible_ = false;
    bool depose_ = false;
};
