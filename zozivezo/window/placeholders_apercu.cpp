#include "zozivezo/window/placeholders_apercu.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <string>

#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/langue.h"
#include "zozivezo/window/geometrie_apercu.h"

namespace {

constexpr ClasseFiche PagesApercu[] = {ClasseFiche::TFormCamera,  ClasseFiche::TFormSensor,
                                       ClasseFiche::TFormCirculation, ClasseFiche::TFormObjet,
                                       ClasseFiche::TFormPlaques, ClasseFiche::TFormTracking};

// The placeholder last drawn: its message (0: none), the message's own text, and the picture
// it went into, so that a change of language draws it again while the preview still shows it.
struct Placeholder {
    int message = 0;
    std::string defaut;
    qint64 image = 0;
};

Placeholder& dernierPlaceholder()
{
    static Placeholder dernier;
    return dernier;
}

// Grey, with message `message` of the language table centred on it (none for 0).
void dessinePlaceholdersApercu(int message = 0, const std::string& defaut = {})
{
    QLabel* image = ImageApercuCible();
    if (!image)
        return;
    QPixmap bitmap(image->width(), image->height());
    if (bitmap.isNull())
        return;
    bitmap.fill(QColor(128, 128, 128));
    if (message != 0) {
        QPainter peintre(&bitmap);
        QFont police("Arial");
        police.setPointSize(10);
        peintre.setFont(police);
        peintre.setPen(Qt::white);
        const QString q = zr8::versQString(Message(message, defaut));
        const QFontMetrics mesure(police);
        const PointTexte p = PositionTexteCentre(bitmap.width(), bitmap.height(),
                                                 mesure.horizontalAdvance(q), mesure.height());
        peintre.drawText(p.x, p.y + mesure.ascent(), q);
    }
    image->setPixmap(bitmap);
    dernierPlaceholder() = {message, defaut, image->pixmap().cacheKey()};
}

} // namespace

QLabel* ImageApercuCible()
{
    for (ClasseFiche classe : PagesApercu) {
        const FicheOuverte& fiche = FicheDeClasse(classe);
        if (fiche.Ouverte && fiche.Page)
            return fiche.Page->findChild<QLabel*>("Image");
    }
    return nullptr;
}

void EffaceApercu() { dessinePlaceholdersApercu(); }

void AfficheApercuSansReponse() { dessinePlaceholdersApercu(35, zr8::ansi("La caméra ne répond pas")); }

void AfficheApercuSansImage() { dessinePlaceholdersApercu(66, "Pas d'image"); }

void TraduitApercu()
{
    const QLabel* image = ImageApercuCible();
    const Placeholder dernier = dernierPlaceholder();
    if (image && dernier.message != 0 && image->pixmap().cacheKey() == dernier.image)
        dessinePlaceholdersApercu(dernier.message, dernier.defaut);
}
