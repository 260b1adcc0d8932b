#include "tests/support/verif_ecran/contours.h"

#include "tests/support/verif_ecran/contraste.h"
#include "tests/support/verif_ecran/verifications.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>

namespace zr8::test {

namespace {

constexpr double kContrasteContour = 3.0;
constexpr double kContrasteTexte = 4.5;

QColor fondDe(const QWidget& w)
{
    const QWidget* p = &w;
    while (p && !(p->isWindow() || p->autoFillBackground()))
        p = p->parentWidget();
    const QWidget& f = p ? *p : w;
    return f.palette().color(QPalette::Active, f.backgroundRole());
}

// The most distinct pixel of `image` against `fond`.
double meilleurContraste(const QImage& image, const QColor& fond)
{
    double meilleur = 1.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            meilleur = std::max(meilleur, RapportContraste(image.pixelColor(x, y), fond));
    return meilleur;
}

// The strongest contrast between a pixel of the painted indicator and the background.
double contrasteIndicateur(const QWidget& w, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(&w);
    const QRect cadre = w.style()->subElementRect(element, &option, &w);
    return meilleurContraste(const_cast<QWidget&>(w).grab(cadre).toImage(), fondDe(w));
}

// The weakest of the control's four sides, each the best of its outer four lines (a drop shadow may
// lie outside the outline): the share
// of the line's pixels (corners left out) that stand out from the background by 3:1. An outline
// drawn all round gives nearly 1; a face of the background's own colour gives 0.
double partContour(const QWidget& w)
{
    const QWidget* parent = w.parentWidget();
    const QImage image = const_cast<QWidget*>(parent)->grab(w.geometry()).toImage();
    const QColor fond = fondDe(*parent);
    const int largeur = image.width(), hauteur = image.height();
    constexpr int kLignes = 4, kCoin = 8;
    const auto part = [&](bool horizontale, int n) {
        int visibles = 0, total = 0;
        for (int i = kCoin; i < (horizontale ? largeur : hauteur) - kCoin; ++i, ++total) {
            const QColor c = horizontale ? image.pixelColor(i, n) : image.pixelColor(n, i);
            visibles += RapportContraste(c, fond) >= kContrasteContour;
        }
        return total ? double(visibles) / total : 1.0;
    };
    double pire = 1.0;
    for (bool horizontale : {true, false})
        for (bool debut : {true, false}) {
            const int bord = horizontale ? hauteur : largeur;
            double meilleure = 0.0;
            for (int k = 0; k < kLignes && k < bord; ++k)
                meilleure = std::max(meilleure, part(horizontale, debut ? k : bord - 1 - k));
            pire = std::min(pire, meilleure);
        }
    return pire;
}

// Where the view's style puts the check indicator of a cell showing `index`.
QRect indicateurDeCellule(const QAbstractItemView& vue, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(vue.viewport());
    option.rect = vue.visualRect(index);
    option.font = vue.font();
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    option.text = index.data(Qt::DisplayRole).toString();
    if (!option.text.isEmpty())
        option.features |= QStyleOptionViewItem::HasDisplay;
    if (!index.data(Qt::DecorationRole).isNull()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = vue.iconSize().isValid() ? vue.iconSize() : QSize(16, 16);
    }
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return vue.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &vue);
}

// The background a cell paints under its indicator: its own brush, else the view's base.
QColor fondDeCellule(const QAbstractItemView& vue, const QModelIndex& index)
{
    const QVariant brosse = index.data(Qt::BackgroundRole);
    if (brosse.canConvert<QBrush>() && brosse.value<QBrush>().style() != Qt::NoBrush)
        return brosse.value<QBrush>().color();
    const bool alterne = vue.alternatingRowColors() && index.row() % 2;
    return vue.palette().color(QPalette::Active, alterne ? QPalette::AlternateBase : QPalette::Base);
}

// The first unticked, unselected cell of the view's visible rows whose indicator does not stand
// out by 3:1 (an unticked box that does not show is the defect a user meets).
void verifieCasesDeVue(const QAbstractItemView& vue, Defauts& defauts)
{
    const QAbstractItemModel* modele = vue.model();
    if (!modele || !vue.isEnabled())
        return;
    const QRect visible = vue.viewport()->rect();
    const QModelIndex racine = vue.rootIndex();
    for (int ligne = 0; ligne < modele->rowCount(racine); ++ligne)
        for (int colonne = 0; colonne < modele->columnCount(racine); ++colonne) {
            const QModelIndex index = modele->index(ligne, colonne, racine);
            if (vue.visualRect(index).top() > visible.bottom())
                return;
            const QRect cadre = indicateurDeCellule(vue, index);
            if (index.data(Qt::CheckStateRole).value<Qt::CheckState>() != Qt::Unchecked ||
                !index.data(Qt::CheckStateRole).isValid() || !visible.contains(cadre) ||
                (vue.selectionModel() && vue.selectionModel()->isSelected(index)))
                continue;
            const QColor fond = fondDeCellule(vue, index);
            const QImage image = const_cast<QWidget*>(vue.viewport())->grab(cadre).toImage();
            if (const double rapport = meilleurContraste(image, fond); rapport < kContrasteContour) {
                defauts.push_back(Designation(vue) + ": unticked box of row " + std::to_string(ligne + 1) +
                                  " has contrast " + QString::number(rapport, 'f', 2).toStdString() + ":1 on " +
                                  fond.name().toStdString());
                return;
            }
        }
}

void signaleContour(const QWidget& w, const char* quoi, double rapport, const QColor& fond, Defauts& defauts)
{
    defauts.push_back(Designation(w) + ": " + quoi + " has contrast " + QString::number(rapport, 'f', 2).toStdString() +
                      ":1 on " + fond.name().toStdString());
}

void verifieContours(const QWidget& w, Defauts& defauts)
{
    if (!w.isEnabled())
        return;
    // The suite's gradient buttons draw their own face: their edge must show on the band.
    constexpr double kPartContour = 0.6;
    if (w.inherits("TQJBouton") && w.parentWidget()) {
        if (const double part = partContour(w); part < kPartContour)
            defauts.push_back(Designation(w) + ": button outline stands out by 3:1 on " +
                              fondDe(*w.parentWidget()).name().toStdString() + " along only " +
                              std::to_string(int(part * 100)) + "% of its weakest side");
    }
    if (auto* vue = qobject_cast<const QAbstractItemView*>(&w))
        verifieCasesDeVue(*vue, defauts);
    const bool caseACocher = qobject_cast<const QCheckBox*>(&w) != nullptr;
    if (caseACocher || qobject_cast<const QRadioButton*>(&w)) {
        const double rapport =
            contrasteIndicateur(w, caseACocher ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator);
        if (rapport < kContrasteContour)
            signaleContour(w, "indicator outline", rapport, fondDe(w), defauts);
    }
    if (auto* barre = qobject_cast<const QMenuBar*>(&w)) {
        const QColor texte = barre->palette().color(QPalette::Active, QPalette::ButtonText);
        const QColor fond = barre->palette().color(QPalette::Active, QPalette::Window);
        const double rapport = RapportContraste(texte, fond);
        if (rapport < kContrasteTexte && !barre->actions().isEmpty())
            defauts.push_back(Designation(w) + ": menu text " + texte.name().toStdString() + " on " +
                              fond.name().toStdString() + " has contrast " +
                              QString::number(rapport, 'f', 2).toStdString() + ":1");
    }
}

} // namespace

std::vector<std::string> ContoursIndistincts(const QWidget& racine)
{
    Defauts defauts;
    if (!racine.isVisible())
        return defauts;
    verifieContours(racine, defauts);
    for (const QWidget* w : racine.findChildren<const QWidget*>())
        if (w->isVisible() && !w->isWindow())
            verifieContours(*w, defauts);
    return defauts;
}

} // namespace zr8::test
