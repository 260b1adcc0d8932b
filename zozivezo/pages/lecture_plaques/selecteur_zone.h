#pragma once
// The zone pickers' shared behaviour: a small frameless translucent window that stays on top,
// cannot be closed by the user and is dragged with any mouse button. When it is dropped while
// the plate reading page is open, it snaps inside the page's picture panel and reports its
// position there, in pixels of the panel. The page finds the two pickers here.
#include <QColor>
#include <QDialog>
#include <QPoint>

class QWidget;

enum class CouleurZone { Rouge, Vert };

// What a picker needs of the page it reports to.
class CibleSelecteurZone {
public:
    virtual ~CibleSelecteurZone() = default;
    // The picture panel the zone lies in.
    virtual QWidget* PanneauImage() const = 0;
    // The picker was dropped at that position in pixels of the panel.
    virtual void ZoneDeposee(CouleurZone couleur, QPoint position) = 0;
};

class SelecteurZone : public QDialog {
public:
    SelecteurZone(CouleurZone couleur, QWidget* parent);
    ~SelecteurZone() override;

    CouleurZone Couleur() const { return couleur_; }
    bool Deplacement() const { return deplacement_; }

    void FormMouseDown(QPoint souris);
    void FormMouseMove(QPoint souris);
    void FormMouseUp();

    // The two pickers of the program, or null when not created.
    static SelecteurZone* De(CouleurZone couleur);

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    // Escape must not hide a picker either.
    void reject() override {}

private:
    const CouleurZone couleur_;
    bool deplacement_ = false;
    QPoint positionDepart_; // the picker's top-left corner when the drag started
    QPoint sourisDepart_;   // the mouse on the screen when the drag started
};

// Keeps a window's rectangle (top-left corner, size) inside the panel whose top-left corner is
// origine on the screen: past the left or top edge it moves to that edge, past the right or
// bottom edge its own right or bottom edge moves to the panel's.
QPoint PositionDansPanneau(QPoint coin, QSize taille, QPoint origine, QSize panneau);
