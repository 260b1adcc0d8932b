/*
 * Lays child labels over the picture of a plan and keeps them in fixed arrays of guarded pointers,
 * one slot per control. Cree bounds the counts, stores them in Affiches, fills the empty slots and
 * ends with Repositionne, which can also be called alone when the picture moves or changes size.
 * Text labels are placed after all the other controls, because each takes the rectangles already
 * occupied into account. Their ink is worked out from the picture's pixels, and presses leave
 * through the callbacks held by ControlesPlan.
 */
#include "viewer/shell/voies/controles_plan.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/nom_fichier.h"
#include "controls/contraste.h"
#include "platform/recorder_path.h"
#include "viewer/shell/voies/groupe_voie.h"

namespace {

// A plan control that answers a press: an icon starts a drag, an output or button is clicked.
class LabelImagePlan : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> Appui;
    bool Glisse = false;

protected:
    void mousePressEvent(QMouseEvent* evenement) override
    {
        // Since the base handler is not called, a press with another button stops here instead of
        // reaching the parent widget.
        if (evenement->button() != Qt::LeftButton)
            return;
        // The callback comes before the drag: exec below returns only when the drag is over, so a
        // later call would announce its start too late.
        if (Appui)
            Appui();
        if (!Glisse)
            return;
        auto* drag = new QDrag(this);
        auto* donnees = new QMimeData;
        // The index travels as decimal text, so Tag 12 is sent as the two characters "12" and the
        // receiver must parse it.
        donnees->setData(TypeIconePlan, QByteArray::number(property("Tag").toInt()));
        drag->setMimeData(donnees);
        drag->setPixmap(pixmap());
        drag->exec(Qt::CopyAction);
    }
};

// Calls `visite` with the colour of every other pixel of the plan's picture under `zone` (in the
// coordinates of the picture's parent), as the picture shows it.
template <class Visite> void ParcourtPlan(const TImageVoie& plan, const QRect& zone, Visite visite)
{
    const QImage& image = plan.Picture();
    // Both rectangles must share one parent. With the plan at (1, 18), a zone at (51, 68) becomes
    // (50, 50) in the plan, and whatever overhangs the control is cut off.
    const QRect dans = zone.translated(-plan.pos()).intersected(plan.rect());
    if (image.isNull() || dans.isEmpty())
        return;
    // Converts control pixels to image pixels: an image 800 wide stretched over 400 gives sx = 2,
    // so x = 50 reads column 100. Without Stretch the scale is 1, and points past the image are
    // dropped by valid() below.
    const double sx = plan.Stretch ? double(image.width()) / plan.width() : 1.0;
    const double sy = plan.Stretch ? double(image.height()) / plan.height() : 1.0;
    for (int y = dans.top(); y <= dans.bottom(); y += 2)
        for (int x = dans.left(); x <= dans.right(); x += 2)
            if (const QPoint p(int(x * sx), int(y * sy)); image.valid(p))
                visite(image.pixelColor(p));
}

// The mean colour of the plan's picture under `zone`; invalid where the picture shows nothing.
QColor CouleurSous(const TImageVoie& plan, const QRect& zone)
{
    double r = 0, v = 0, b = 0;
    int n = 0;
    ParcourtPlan(plan, zone, [&](const QColor& c) {
        r += c.redF();
        v += c.greenF();
        b += c.blueF();
        ++n;
    });
    // No sample means no mean: the invalid colour avoids a division by zero and tells EncreSur to
    // keep the wanted colour.
    return n ? QColor::fromRgbF(float(r / n), float(v / n), float(b / n)) : QColor();
}

// The colour a label's text takes on the plan under `zone`: its own where it reads there, else
// black or white, whichever reads better.
QColor EncreSur(const TImageVoie& plan, const QRect& zone, const QColor& voulu)
{
    const QColor fond = CouleurSous(plan, zone);
    return fond.isValid() ? zr8::couleurLisible(voulu, fond, QColor(Qt::black)) : voulu;
}

// What a label at `zone` would lie on that its text does not stand out from (a wall of the plan
// under a black text), in pixels.
int64_t GeneSous(const TImageVoie& plan, const QRect& zone, const QColor& voulu)
{
    // Measured with the ink that paintEvent would choose at this same place, so the score matches
    // what will be drawn there.
    const QColor encre = EncreSur(plan, zone, voulu);
    int64_t n = 0;
    // A sample stands for a block of 2 x 2 pixels, hence the 4: ten samples of poor contrast count
    // as 40 pixels.
    ParcourtPlan(plan, zone, [&](const QColor& c) { n += zr8::contraste(c, encre) < zr8::ContrasteContour ? 4 : 0; });
    return n;
}

// The label of an output or indicator: transparent over the plan, its text in the label's
// colour where that reads on the picture under it, else in black or white, whichever reads
// better (a plan may be any picture). Chosen at each paint: the picture may come after the label.
class LibellePlan : public QLabel {
public:
    LibellePlan(const QString& texte, QWidget* parent, const TImageVoie& plan) : QLabel(texte, parent), plan_(&plan)
    {
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor voulu = palette().color(QPalette::WindowText);
        // geometry() is in the parent's coordinates, as EncreSur expects, because Libelle gives
        // the label the same parent as the plan. If the plan has been destroyed, the guarded
        // pointer is null and the palette colour is used.
        p.setPen(plan_ ? EncreSur(*plan_, geometry(), voulu) : voulu);
        p.setFont(font());
        p.drawText(contentsRect(), int(alignment()), text());
    }

private:
    QPointer<const TImageVoie> plan_;
};

// Keeps a count read from a plan usable as an array bound: -3 gives 0, and a count above max gives
// max. max must not be negative.
int32_t Borne(int32_t n, int32_t max)
{
    return std::clamp(n, 0, max);
}

QPixmap Copie(const QLabel* modele)
{
    return modele ? modele->pixmap() : QPixmap();
}

RectanglePlan RectangleDe(const QWidget& w)
{
    return {w.x(), w.y(), w.width(), w.height()};
}

// A null control is normal here: a button whose picture could not be loaded leaves its slot empty.
void Place(QLabel* controle, int xPourcent, int yPourcent, const RectanglePlan& image)
{
    if (!controle)
        return;
    const PointPlan p = PositionPourcent(xPourcent, yPourcent, image);
    controle->move(p.X, p.Y);
}

// Places the label beside its control, off the other controls, the labels placed before it and
// the lines of the plan.
void PlaceLibelle(const QLabel* controle, QLabel* libelle, const TImageVoie& plan, std::vector<RectanglePlan>& occupes)
{
    if (!controle || !libelle)
        return;
    const QColor voulu = libelle->palette().color(QPalette::WindowText);
    // Lets PositionLibelle score a candidate rectangle by the pixels on which the text would be
    // hard to read.
    const auto gene = [&](const RectanglePlan& r) { return GeneSous(plan, QRect(r.Left, r.Top, r.Width, r.Height), voulu); };
    const PointPlan p =
        PositionLibelle(RectangleDe(*controle), libelle->width(), libelle->height(), RectangleDe(plan), occupes, gene);
    libelle->move(p.X, p.Y);
    // Recorded after the move, so that the next label sees this one at its final place.
    occupes.push_back(RectangleDe(*libelle));
}

// The rectangles of the shown controls of `controles`.
template <std::size_t N>
void Occupes(const std::array<ControlesPlan::Controle, N>& controles, int nombre, std::vector<RectanglePlan>& occupes)
{
    for (int k = 0; k < nombre && k < int(N); ++k)
        if (controles[std::size_t(k)])
            occupes.push_back(RectangleDe(*controles[std::size_t(k)]));
}

// A control already destroyed with its parent reads as null, so it is not deleted twice. The empty
// slot then allows the next Cree to build the control again.
template <std::size_t N> void Vide(std::array<ControlesPlan::Controle, N>& controles)
{
    for (ControlesPlan::Controle& c : controles) {
        delete c.data();
        c = nullptr;
    }
}

} // namespace

ComptesPlan ComptesAffiches(const FichePlan& plan, bool commandesPermises)
{
    ComptesPlan c;
    c.Icones = Borne(plan.NombreIcones, MaxIconesPlan);
    c.Indicateurs = Borne(plan.NombreIndicateurs, MaxIconesPlan);
    // Without the right, no output is counted, so neither its picture nor its label is meant to be
    // created.
    c.Commandes = commandesPermises ? Borne(plan.NombreCommandes, MaxIconesPlan) : 0;
    c.Boutons = Borne(plan.NombreBoutons, MaxBoutonsPlan);
    return c;
}

std::filesystem::path ImageBouton(const std::filesystem::path& donnees, const char* nom)
{
    // Reads up to the first zero byte or 20 characters, so a name that fills a 20-byte field
    // without a terminator is not read past its end.
    const std::string texte(nom, strnlen(nom, 20));
    if (!zr8::isPlainFileName(texte))
        return {};
    const auto chemin = zr8::localPathUnder(donnees, "BOUTONS\\" + texte);
    // With an error code, a disk or access failure makes the test false instead of throwing, and
    // the result is then an empty path.
    std::error_code erreur;
    if (!chemin || !std::filesystem::is_regular_file(*chemin, erreur))
        return {};
    return *chemin;
}

// The model structure is copied but its labels are not: they must still exist whenever a control
// is created or changes state.
ControlesPlan::ControlesPlan(ModelesPlan modeles, std::filesystem::path donnees)
    : modeles_(modeles), donnees_(std::move(donnees))
{
}

// The object made is a LabelImagePlan, although the return type says QLabel; the static_casts in
// the creation methods depend on it. A null model gives an empty pixmap, which CreeBoutons
// replaces.
QLabel* ControlesPlan::Nouveau(QWidget* parent, const QLabel* modele, int tag)
{
    auto* image = new LabelImagePlan(parent);
    image->setAttribute(Qt::WA_TranslucentBackground);
    image->setProperty("Tag", tag);
    image->setPixmap(Copie(modele));
    image->adjustSize();
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    image->show();
    return image;
}

QLabel* ControlesPlan::Libelle(const TImageVoie& plan, const std::string& texte)
{
    auto* libelle = new LibellePlan(QString::fromStdString(texte), plan.parentWidget(), plan);
    libelle->adjustSize();
    libelle->show();
    return libelle;
}

void ControlesPlan::CreeIcones(const FichePlan& plan, QWidget* parent)
{
    for (int k = 0; k < Affiches.Icones; ++k) {
        // An occupied slot is left as it is, with its old picture and tooltip. To show another
        // plan, call Libere before Cree.
        if (ImagesIcones[k])
            continue;
        auto* icone = static_cast<LabelImagePlan*>(Nouveau(parent, modeles_.Camera, k));
        const QString nom = QString::fromLocal8Bit(plan.Icones[k].LibelleIcone);
        const std::filesystem::path fichier = ImageBouton(donnees_, plan.Icones[k].LibelleIcone);
        QPixmap propre;
        // The icon's label doubles as a file name: when it names a loadable picture, that replaces
        // the camera model, otherwise the model stays.
        if (!fichier.empty() && propre.load(QString::fromStdString(fichier.string()))) {
            icone->setPixmap(propre);
            icone->adjustSize();
        }
        icone->setToolTip(nom);
        icone->Glisse = true;
        // The callback is tested at the press, not at creation, so DebutGlisser may be set or
        // changed after the icons exist.
        icone->Appui = [this, k] {
            if (DebutGlisser)
                DebutGlisser(k);
        };
        ImagesIcones[k] = icone;
    }
}

// Indicators get no Appui, so pressing one does nothing. They start with the OFF picture until
// EtatIndicateur is called.
void ControlesPlan::CreeIndicateurs(const FichePlan& plan, const TImageVoie& image)
{
    for (int k = 0; k < Affiches.Indicateurs; ++k) {
        if (ImagesIndicateurs[k])
            continue;
        const IndicateurPlan& e = plan.Indicateurs[k];
        ImagesIndicateurs[k] = Nouveau(image.parentWidget(), modeles_.EtorOFF, k);
        // The last argument, 1, asks for the name of an input. Without the callback the label is
        // still created, with no text.
        const std::string nom = NomEntreeSortie ? NomEntreeSortie(e.IdPeripherique, e.NumeroEntree, 1) : "";
        LibellesIndicateurs[k] = Libelle(image, nom);
    }
}

void ControlesPlan::CreeCommandes(const FichePlan& plan, const TImageVoie& image)
{
    for (int k = 0; k < Affiches.Commandes; ++k) {
        if (ImagesCommandes[k])
            continue;
        const CommandePlan& c = plan.Commandes[k];
        auto* poussoir = static_cast<LabelImagePlan*>(Nouveau(image.parentWidget(), modeles_.PoussoirOFF, k));
        poussoir->Appui = [this, k] {
            if (CliqueCommande)
                CliqueCommande(k);
        };
        ImagesCommandes[k] = poussoir;
        // Here 0 asks for the name of an output, where the indicators pass 1.
        const std::string nom = NomEntreeSortie ? NomEntreeSortie(c.IdPeripherique, c.NumeroSortie, 0) : "";
        LibellesCommandes[k] = Libelle(image, nom);
    }
}

void ControlesPlan::CreeBoutons(const FichePlan& plan, int voie, QWidget* parent)
{
    for (int k = 0; k < Affiches.Boutons; ++k) {
        if (ImagesBoutons[k])
            continue;
        QPixmap image;
        const std::filesystem::path fichier = ImageBouton(donnees_, plan.Boutons[k].TexteBouton);
        // There is no model to fall back on, so a button without a loadable picture is not
        // created. Its slot stays null and is tried again at the next Cree.
        if (fichier.empty() || !image.load(QString::fromStdString(fichier.string())))
            continue;
        // Packs the pane and the button into one number: button 5 of pane 2 gives 5 + 131072 =
        // 131077. Dividing by 65536 gives back the pane, and the remainder the button.
        const int tag = k + voie * 65536;
        auto* bouton = static_cast<LabelImagePlan*>(Nouveau(parent, nullptr, tag));
        bouton->setPixmap(image);
        bouton->adjustSize();
        bouton->Appui = [this, tag] {
            if (CliqueBouton)
                CliqueBouton(tag);
        };
        ImagesBoutons[k] = bouton;
    }
}

void ControlesPlan::Cree(const FichePlan& plan, int voie, const TImageVoie& image, const ComptesPlan& comptes)
{
    QWidget* parent = image.parentWidget();
    // Passing true makes this the plan's own limit only; a caller withholds the outputs by asking
    // for 0 of them. Asking for 5 icons of a plan that holds 3 gives 3.
    const ComptesPlan tenus = ComptesAffiches(plan, true);
    Affiches = {std::min(comptes.Icones, tenus.Icones), std::min(comptes.Indicateurs, tenus.Indicateurs),
                std::min(comptes.Commandes, tenus.Commandes), std::min(comptes.Boutons, tenus.Boutons)};
    CreeIcones(plan, parent);
    CreeIndicateurs(plan, image);
    CreeCommandes(plan, image);
    CreeBoutons(plan, voie, parent);
    Repositionne(plan, image);
}

// Affiches keeps its counts, which is harmless: Repositionne skips null slots.
void ControlesPlan::Libere()
{
    Vide(ImagesIcones);
    Vide(ImagesCommandes);
    Vide(LibellesCommandes);
    Vide(ImagesIndicateurs);
    Vide(LibellesIndicateurs);
    Vide(ImagesBoutons);
}

void ControlesPlan::Repositionne(const FichePlan& plan, const TImageVoie& image)
{
    const RectanglePlan r = RectangleDe(image);
    for (int k = 0; k < Affiches.Icones && k < MaxIconesPlan; ++k)
        Place(ImagesIcones[k], plan.IconeX[k], plan.IconeY[k], r);
    for (int k = 0; k < Affiches.Boutons && k < MaxBoutonsPlan; ++k)
        Place(ImagesBoutons[k], plan.BoutonX[k], plan.BoutonY[k], r);
    for (int k = 0; k < Affiches.Commandes && k < MaxIconesPlan; ++k)
        Place(ImagesCommandes[k], plan.CommandeX[k], plan.CommandeY[k], r);
    for (int k = 0; k < Affiches.Indicateurs && k < MaxIconesPlan; ++k)
        Place(ImagesIndicateurs[k], plan.IndicateurX[k], plan.IndicateurY[k], r);
    // The labels go where they cover no control and no label placed before them.
    std::vector<RectanglePlan> occupes;
    // All four kinds are gathered after their moves and before the first label, so the labels are
    // tested against current rectangles.
    Occupes(ImagesIcones, Affiches.Icones, occupes);
    Occupes(ImagesBoutons, Affiches.Boutons, occupes);
    Occupes(ImagesCommandes, Affiches.Commandes, occupes);
    Occupes(ImagesIndicateurs, Affiches.Indicateurs, occupes);
    // Output labels are placed first; indicator labels then work around them.
    for (int k = 0; k < Affiches.Commandes && k < MaxIconesPlan; ++k)
        PlaceLibelle(ImagesCommandes[k], LibellesCommandes[k], image, occupes);
    for (int k = 0; k < Affiches.Indicateurs && k < MaxIconesPlan; ++k)
        PlaceLibelle(ImagesIndicateurs[k], LibellesIndicateurs[k], image, occupes);
}

void ControlesPlan::EtatCommande(int k, bool actif)
{
    // An index out of range or a control that was not created is ignored, so a state may arrive
    // for an output that is not shown.
    if (k >= 0 && k < MaxIconesPlan && ImagesCommandes[k])
        ImagesCommandes[k]->setPixmap(Copie(actif ? modeles_.PoussoirON : modeles_.PoussoirOFF));
}

void ControlesPlan::EtatIndicateur(int k, bool actif)
{
    if (k >= 0 && k < MaxIconesPlan && ImagesIndicateurs[k])
        ImagesIndicateurs[k]->setPixmap(Copie(actif ? modeles_.EtorON : modeles_.EtorOFF));
}
