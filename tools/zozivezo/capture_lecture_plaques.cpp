/*
 * Pictures the plate reading page with its two zones over a drawn street scene. It writes the
 * zones into the first camera's record, opens that camera's page, puts the scene in as if it were
 * the live image and runs the page's initialisation timer by hand. The window is then grabbed and
 * the zone pickers, separate windows that the grab leaves out, are painted on top.
 */
#include "tools/zozivezo/capture_lecture_plaques.h"

#include <QCoreApplication>
#include <QPainter>
#include <cstdio>

#include "zozivezo/pages/d_rectangle.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/lecture_plaques/form_plaques.h"
#include "zozivezo/pages/rectangle2.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/form_reglage.h"
#include "tools/zozivezo/programme_captures.h"

namespace {

// A car's rear in a street, its plate in the lower middle.
QImage scene()
{
    QImage image(704, 576, QImage::Format_RGB888);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(120, 130, 140));
    p.fillRect(QRect(0, 380, 704, 196), QColor(70, 70, 72));
    p.setBrush(QColor(40, 60, 120));
    p.drawRoundedRect(QRect(170, 170, 360, 300), 40, 40);
    p.fillRect(QRect(200, 200, 300, 90), QColor(160, 190, 210));
    // Centred on the car: 270 + 160 / 2 = 350, as for the body, 170 + 360 / 2 = 350. The text
    // below uses the same rectangle.
    p.fillRect(QRect(270, 380, 160, 40), Qt::white);
    p.setPen(Qt::black);
    QFont police("DejaVu Sans Mono");
    police.setPixelSize(26);
    police.setBold(true);
    p.setFont(police);
    p.drawText(QRect(270, 380, 160, 40), Qt::AlignCenter, "AB-123-CD");
    return image;
}

} // namespace

bool CaptureLecturePlaques(TFormReglage& fenetre, const QDir& dossier)
{
    // These live to the end of the function, so they outlast both the painting and the change of
    // page that follows it.
    TDRectangle rouge;
    TRectangle2 vert;
    // The zones are set in the record before the page is opened on it; the values written here are
    // not put back afterwards.
    ParametresCamera& c = Tables().ParametresCameras[0];
    c.FixeReductionPlaques(1);
    c.FixeZonePlaquesX(30);
    c.FixeZonePlaquesY(60);
    c.FixeZonePlaquesTailleX(3);
    c.FixeZonePlaquesTailleY(4);
    c.FixeReductionMvtPlaques(1);
    c.FixeZoneMvtPlaquesX(10);
    c.FixeZoneMvtPlaquesY(20);
    c.FixeZoneMvtPlaquesTailleX(1);
    c.FixeZoneMvtPlaquesTailleY(1);
    c.FixeEnregPlaques(1);
    fenetre.MenuLangClick(1);
    fenetre.resize(TailleFenetreCaptures);
    fenetre.RafraichitArbre("CAMERA", c.Id(), "LEC_PLAQUE");
    QCoreApplication::processEvents();
    auto* page = dynamic_cast<TFormPlaques*>(FicheDeClasse(ClasseFiche::TFormPlaques).Page);
    if (!page) {
        std::fprintf(stderr, "lecture_plaques.png: the page did not open\n");
        return false;
    }
    page->Image->setPixmap(QPixmap::fromImage(scene()));
    // The same size as the picture made by `scene`; the two have to change together. They are set
    // before the initialisation handler runs.
    page->LargeurImage = 704;
    page->HauteurImage = 576;
    page->TimerInitTimer();
    // Lets pending show, move and layout events take effect before the positions of the pickers
    // are read.
    QCoreApplication::processEvents();
    // The pickers are windows of their own: painted over the window's picture where they stand.
    QImage image = fenetre.grab().toImage();
    QPainter peintre(&image);
    // `rouge` comes last, so it covers `vert` where the two overlap.
    for (SelecteurZone* s : {static_cast<SelecteurZone*>(&vert), static_cast<SelecteurZone*>(&rouge)}) {
        if (!s->isVisible())
            continue;
        QColor couleur = s->palette().color(QPalette::Window);
        // A window's opacity is applied by the window system, not kept in its palette, so it is
        // carried over as the alpha of the fill.
        couleur.setAlphaF(float(s->windowOpacity()));
        // The pickers stand in screen coordinates, while the grabbed picture starts at the
        // window's own corner.
        peintre.fillRect(QRect(fenetre.mapFromGlobal(s->pos()), s->size()), couleur);
    }
    peintre.end();
    const QString chemin = dossier.filePath("lecture_plaques.png");
    const bool ok = image.save(chemin, "PNG");
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
    fenetre.RafraichitArbre("CAMERA", c.Id(), "SETUP");
    QCoreApplication::processEvents();
    return ok;
}
