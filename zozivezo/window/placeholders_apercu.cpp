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

const QColor Gris(128, 128, 128);
constexpr int NumeroSansReponse = 35;
constexpr int NumeroSansImage = 66;
constexpr int NumeroRepondDeNouveau = 127;
const char* const DefautSansImage = "Pas d'image";

std::string defautSansReponse() { return zr8::ansi("La caméra ne répond pas"); }

// The first open camera page.
QWidget* pageApercuCible()
{
    for (ClasseFiche classe : PagesApercu) {
        const FicheOuverte& fiche = FicheDeClasse(classe);
        if (fiche.Ouverte && fiche.Page)
            return fiche.Page;
    }
    return nullptr;
}

// The page's analysed picture goes grey with the live one: it must not keep the previous
// camera's picture, or the last one of a camera that stopped sending.
void effaceImageAnalysee(QWidget& page)
{
    QLabel* analysee = page.findChild<QLabel*>("ImageFeedback");
    if (!analysee)
        return;
    QPixmap bitmap(analysee->width(), analysee->height());
    if (bitmap.isNull())
        return;
    bitmap.fill(Gris);
    analysee->setPixmap(bitmap);
}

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
    QWidget* page = pageApercuCible();
    QLabel* image = page ? page->findChild<QLabel*>("Image") : nullptr;
    if (!image)
        return;
    effaceImageAnalysee(*page);
    QPixmap bitmap(image->width(), image->height());
    if (bitmap.isNull())
        return;
    bitmap.fill(Gris);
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
    QWidget* page = pageApercuCible();
    return page ? page->findChild<QLabel*>("Image") : nullptr;
}

void EffaceApercu() { dessinePlaceholdersApercu(); }

std::string MessageSansReponse() { return Message(NumeroSansReponse, defautSansReponse()); }

std::string MessageSansImage() { return Message(NumeroSansImage, DefautSansImage); }

std::string MessageRepondDeNouveau() { return Message(NumeroRepondDeNouveau, zr8::ansi("La caméra répond de nouveau")); }

void AfficheApercuSansReponse() { dessinePlaceholdersApercu(NumeroSansReponse, defautSansReponse()); }

void AfficheApercuSansImage() { dessinePlaceholdersApercu(NumeroSansImage, DefautSansImage); }

int MessageApercuAffiche()
{
    const QLabel* image = ImageApercuCible();
    const Placeholder& dernier = dernierPlaceholder();
    return image && image->pixmap().cacheKey() == dernier.image ? dernier.message : 0;
}

void TraduitApercu()
{
    const Placeholder dernier = dernierPlaceholder();
    if (dernier.message != 0 && MessageApercuAffiche() == dernier.message)
        dessinePlaceholdersApercu(dernier.message, dernier.defaut);
}
