// The schedule page's controls: the day grids with their hour ruler and hover texts, the
// selection bar, the legend and options panel, the picture-series panel and the button bar.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include "controls/places.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/boutons_selection.h"
#include "zozivezo/pages/planning/form_planning.h"

namespace {

// Design places of the schedule: day labels left of the grids, the ruler above them, the grids
// stacked 6 pixels apart, the selection bar below them.
constexpr int HauteurLigne = 10;
// Each row takes its own height plus one pixel of separation, and the last row needs none after
// it, hence the -1. With three rows this gives 3 * 11 - 1 = 32 pixels, plus the border at top and
// bottom.
constexpr int HauteurGrille = 2 * GrilleJour::Bord + NbLignesPlanning * (HauteurLigne + 1) - 1;
// Pas is measured from the top of one grid to the top of the next, so it has to stay larger than
// HauteurGrille or the days would overlap. PremierTag = 1 gives the grids Tag = day + 1. Fields
// not named here, such as Haut, keep the defaults of DispositionGrilles.
constexpr DispositionGrilles DispositionPlanning{
    .Pas = HauteurGrille + 5, .PremierTag = 1, .NbLignes = NbLignesPlanning, .HauteurLigne = HauteurLigne};
// One full step is counted for the last day too, so the selection bar sits below the last grid at
// the same distance as two neighbouring grids.
constexpr int HautSelection = DispositionPlanning.Haut + NbJoursPlanning * DispositionPlanning.Pas;
constexpr int HauteurSelection = 30;

// The literals hold accented French text, so they are decoded explicitly as UTF-8.
QString texte(const char* utf8) { return QString::fromUtf8(utf8); }

using zr8::Nomme;

QLabel* libelle(QWidget* parent, const char* nom, const char* utf8) { return Nomme(new QLabel(texte(utf8), parent), nom); }

// The range is set before the value because QSpinBox clamps to the range in force, which is 0 to
// 99 by default: a start value above 99 would be cut if it were set first. Later values are
// clamped in the same way, so a spin of 1 to 25 given 30 shows 25.
QSpinBox* spin(QWidget* parent, const char* nom, int min, int max, int valeur)
{
    auto* s = Nomme(new QSpinBox(parent), nom);
    s->setRange(min, max);
    s->setValue(valeur);
    return s;
}

QCheckBox* coche(QWidget* parent, const char* nom, const char* utf8)
{
    return Nomme(new QCheckBox(texte(utf8), parent), nom);
}

// The dash and the brace between the rate spins and the storage ratio (MJPEG only).
// A drawn picture of the legend: `trace` draws in a `taille` square of the text colour.
QLabel* image(QWidget* parent, const char* nom, QSize taille, void (*trace)(QPainterPath&, QSizeF))
{
    QPixmap dessin(taille);
    // A new QPixmap has undefined contents; the transparent fill leaves only the stroke visible
    // over the panel's background.
    dessin.fill(Qt::transparent);
    QPainter p(&dessin);
    p.setRenderHint(QPainter::Antialiasing);
    // The colour is read from the parent's palette once, at construction, and becomes part of the
    // pixmap.
    p.setPen(QPen(parent->palette().color(QPalette::WindowText), 1.5));
    QPainterPath chemin;
    trace(chemin, QSizeF(taille));
    p.drawPath(chemin);
    QLabel* l = Nomme(new QLabel(parent), nom);
    l->setPixmap(dessin);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The dash from the permanent rate to its spin edit.
void tiret(QPainterPath& c, QSizeF t)
{
    // In the 20 x 12 picture this is a horizontal stroke from (2, 6) to (18, 6), with a margin of
    // 2 pixels at each end.
    c.moveTo(2, t.height() / 2);
    c.lineTo(t.width() - 2, t.height() / 2);
}

// The brace joining the alarm and detection rows to the rate beside them.
void accolade(QPainterPath& c, QSizeF t)
{
    // x is the spine of the brace and m the height of its tip. In the 12 x 40 picture x = 6 and m
    // = 20: the stroke starts at (1, 1), runs down the spine from (6, 6) to (6, 16), reaches the
    // tip at (11, 20), returns to (6, 24), goes down to (6, 34) and ends at (1, 39). The fixed
    // offsets of 6 and 4 need a picture tall enough to keep these points in order.
    const double x = t.width() / 2, h = t.height(), m = h / 2;
    c.moveTo(1, 1);
    c.quadTo(x, 1, x, 6);
    c.lineTo(x, m - 4);
    c.quadTo(x, m, t.width() - 1, m);
    c.quadTo(x, m, x, m + 4);
    c.lineTo(x, h - 6);
    c.quadTo(x, h - 1, 1, h - 1);
}

TPanel* panneau(QWidget* parent, const char* nom)
{
    auto* p = Nomme(new TPanel(parent), nom);
    p->SetParentColor(true);
    return p;
}

// A legend swatch of the schedule page, 24 x 14.
zr8::Pastille* legende(QWidget* parent, const char* nom)
{
    auto* forme = Nomme(new zr8::Pastille(parent), nom);
    forme->setFixedSize(24, 14);
    return forme;
}

} // namespace

// Builds the page from the top down inside a scroll area, so a small window scrolls instead of
// squeezing the controls. The button bar stays outside the scroll area and is built last, because
// it links buttons that the schedule part creates.
void TFormPlanning::construitControles()
{
    auto* defilement = defilement_ = new QScrollArea(PanelFenetreSaisie);
    // The content follows the width of the viewport, which is how the grid area gets resized with
    // the window. When the height is too small for the content's minimum, the area scrolls.
    defilement->setWidgetResizable(true);
    defilement->setFrameShape(QFrame::NoFrame);
    auto* contenu = new QWidget(defilement);
    defilement->setWidget(contenu);
    defilement->viewport()->setAutoFillBackground(false); // the skin's colour shows through
    // This has to come after setWidget, which switches the content's background filling on.
    contenu->setAutoFillBackground(false);
    auto* colonne = new QVBoxLayout(contenu);
    colonne->setContentsMargins(4, 4, 4, 4);
    colonne->setSpacing(2);
    LabelVoieNom = libelle(contenu, "LabelVoieNom", "");
    QFont gras = LabelVoieNom->font();
    gras.setBold(true);
    LabelVoieNom->setFont(gras);
    colonne->addWidget(LabelVoieNom);
    colonne->addWidget(construitGrilles(contenu));
    colonne->addWidget(construitLegende(contenu));
    colonne->addWidget(construitIntervallometre(contenu));
    // The stretch takes the spare height, so the schedule, legend and picture series stay packed
    // at the top.
    colonne->addStretch(1);
    PlaceContenu(defilement);
    // The schedule takes the whole height between the title and the buttons.
    if (auto* pile = qobject_cast<QBoxLayout*>(PanelFenetreSaisie->layout()))
        pile->setStretch(pile->indexOf(defilement) + 1, 0);
    construitBoutons();
}

QWidget* TFormPlanning::construitGrilles(QWidget* parent)
{
    zoneGrilles_ = new QWidget(parent);
    // The grids and the selection bar are placed by coordinates, not by a layout, so the area has
    // no size hint from them. Without this minimum the surrounding column could shrink it and cut
    // off the lower days.
    zoneGrilles_->setMinimumHeight(HautSelection + HauteurSelection);
    zoneGrilles_->installEventFilter(this); // placed by the layout: the cell width follows
    // The grids must exist before the loop below installs the event filter on them. The hover
    // labels are also made after them, since Qt stacks later siblings on top and the texts have to
    // appear over the cells.
    CreeGrilles(zoneGrilles_, DispositionPlanning);
    for (GrilleJour* g : Grille)
        g->installEventFilter(this); // mouse enter and leave show and hide the hover texts
    Status = BulleGrilles(zoneGrilles_, "Status");
    BulleInfoVitesse = BulleGrilles(zoneGrilles_, "BulleInfoVitesse");
    construitSelection(zoneGrilles_);
    return zoneGrilles_;
}

void TFormPlanning::construitSelection(QWidget* parent)
{
    // The pictures take the colours of the schedule itself: permanent with alarm for painting, the
    // empty colour for erasing, and white with the gap colour for the unmonitored button, which
    // also carries the caption.
    const BarreSelection barre =
        CreeBarreSelection(parent, "PanelSelection", "LabelAppliquerBis", HautSelection,
                           std::array{ImageBoutonSelection(CouleurPermanent, CouleurAlarme),
                                      ImageBoutonSelection(CouleurVidePlanning, CouleurVidePlanning),
                                      ImageBoutonSelection(CouleurBlanche, CouleurLacunePlanning)},
                           texte("Non surveillé"));
    // The bar's widgets are copied into the page's own members, because the handlers and
    // construitBoutons reach them there. Until this has run, these pointers are not set.
    PanelSelection = barre.Panneau;
    LabelAppliquerBis = barre.Libelle;
    cbTousJours = barre.TousJours;
    BtnPaint = barre.Ajoute;
    BtnErase = barre.Retire;
    // Unlike paint and erase, which act on a click, this button has separate handlers for press
    // and release: fixeLacunes gets 1 while it goes down and 0 when it comes up.
    BtnCheck = barre.Lacunes;
}

TPanel* TFormPlanning::construitLegende(QWidget* parent)
{
    PanelAlarmes = panneau(parent, "PanelAlarmes");
    auto* grille = new QGridLayout(PanelAlarmes);
    ShapePermanent = legende(PanelAlarmes, "ShapePermanent");
    ShapeAlarme = legende(PanelAlarmes, "ShapeAlarme");
    ShapeMouvement = legende(PanelAlarmes, "ShapeMouvement");
    ShapeObjet = legende(PanelAlarmes, "ShapeObjet");
    ShapeCirculation = legende(PanelAlarmes, "ShapeCirculation");
    ShapePlaque = legende(PanelAlarmes, "ShapePlaque");
    ShapeTraitement = legende(PanelAlarmes, "ShapeTraitement");
    LabelPermanent = libelle(PanelAlarmes, "LabelPermanent", "Permanent");
    LabelAlarmesExternes = libelle(PanelAlarmes, "LabelAlarmesExternes", "Alarmes externes");
    LabelDetectSoft = libelle(PanelAlarmes, "LabelDetectSoft", "Détection logicielle");
    LabelDetectMvt = libelle(PanelAlarmes, "LabelDetectMvt", "Détection de mouvement");
    LabelDetectObjet = libelle(PanelAlarmes, "LabelDetectObjet", "Objets suspects");
    LabelDetectSens = libelle(PanelAlarmes, "LabelDetectSens", "Sens interdit");
    LabelDetectPlaque = libelle(PanelAlarmes, "LabelDetectPlaque", "Lecture de plaque");
    LabelVitesseEnrPerm = libelle(PanelAlarmes, "LabelVitesseEnrPerm", "Vitesse permanente");
    SpinNbImages = spin(PanelAlarmes, "SpinNbImages", 1, 25, 10);
    LabelFpsEnrPerm = libelle(PanelAlarmes, "LabelFpsEnrPerm", "im./sec");
    LstTraitement = Nomme(new QComboBox(PanelAlarmes), "LstTraitement");
    ImageTiret = image(PanelAlarmes, "ImageTiret", {20, 12}, tiret);
    ImageAccolade = image(PanelAlarmes, "ImageAccolade", {12, 40}, accolade);
    // The legend (the three rows, then the four kinds right of them), the options below it.
    grille->setVerticalSpacing(2);
    grille->setContentsMargins(0, 4, 0, 0);
    grille->addWidget(ShapePermanent, 0, 0);
    grille->addWidget(LabelPermanent, 0, 1);
    grille->addWidget(LabelVitesseEnrPerm, 0, 2);
    grille->addWidget(SpinNbImages, 0, 3);
    grille->addWidget(LabelFpsEnrPerm, 0, 4);
    grille->addWidget(ImageTiret, 0, 5);
    grille->addWidget(ShapeAlarme, 1, 0);
    grille->addWidget(LabelAlarmesExternes, 1, 1);
    // The brace covers rows 1 and 2, external alarms and software detection, in the same column as
    // the dash of row 0.
    grille->addWidget(ImageAccolade, 1, 5, 2, 1);
    grille->addWidget(ShapeTraitement, 2, 0);
    grille->addWidget(LabelDetectSoft, 2, 1);
    // The list spans columns 2 to 4, the width that the permanent rate's label, spin and unit take
    // up in row 0.
    grille->addWidget(LstTraitement, 2, 2, 1, 3);
    // The array's size is NbGenresDetection, so the pairs must be kept in step with that constant:
    // too many do not compile, and missing ones would be null pointers passed to addWidget.
    const std::array<std::pair<zr8::Pastille*, QLabel*>, NbGenresDetection> genres{
        {{ShapeMouvement, LabelDetectMvt}, {ShapeObjet, LabelDetectObjet}, {ShapeCirculation, LabelDetectSens},
         {ShapePlaque, LabelDetectPlaque}}};
    // Pair k goes to row k, the swatch in column 7 and its label in column 8. The four kinds
    // therefore use rows 0 to 3, one more than the schedule rows on the left.
    for (std::size_t k = 0; k < genres.size(); ++k) {
        grille->addWidget(genres[k].first, int(k), 7);
        grille->addWidget(genres[k].second, int(k), 8);
    }
    // Column 6 holds no widget of its own; its minimum width is the gap between the schedule rows
    // and the detection kinds.
    grille->setColumnMinimumWidth(6, 24);
    // Row 4 is the first one free below the four kinds. A further kind would land on this row, so
    // the options would have to move down with it.
    grille->addWidget(construitOptions(PanelAlarmes), 4, 0, 1, 10);
    // Column 9 is otherwise empty and absorbs the extra width, which keeps the legend together on
    // the left.
    grille->setColumnStretch(9, 1);
    return PanelAlarmes;
}

TPanel* TFormPlanning::construitOptions(QWidget* parent)
{
    PanelOptionsAlarme = panneau(parent, "PanelOptionsAlarme");
    QWidget* p = PanelOptionsAlarme;
    auto* g = new QGridLayout(p);
    cbExterne = coche(p, "cbExterne", "Alarme périphériques");
    LstPeriphs = Nomme(new QComboBox(p), "LstPeriphs");
    // The width comes from the minimum of 24 characters set below and not from the longest item,
    // so a long device name cannot widen the page.
    LstPeriphs->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    LstPeriphs->setMinimumContentsLength(24);
    LabelAdresseIp = libelle(p, "LabelAdresseIp", "Sortie/Adresse");
    EditAlExtIp = Nomme(new QLineEdit(p), "EditAlExtIp");
    EditAlExtIn = Nomme(new QLineEdit(p), "EditAlExtIn");
    EditSensIo = Nomme(new QLineEdit(p), "EditSensIo");
    // These three fields only display the linked device; the user chooses it in LstPeriphs and
    // cannot type here.
    for (QLineEdit* e : {EditAlExtIp, EditAlExtIn, EditSensIo})
        e->setReadOnly(true);
    // The field keeps its cell in the grid below, but a hidden widget takes no room in a Qt
    // layout. Being hidden explicitly, it also stays so when the panel is shown.
    EditAlExtIn->hide();
    cbFtp = coche(p, "cbFtp", "Alarme FTP");
    LabelPrefixeFtp = libelle(p, "LabelPrefixeFtp", "Préfixe FTP");
    EditPrefixeFtp = Nomme(new QLineEdit(p), "EditPrefixeFtp");
    cbTcp = coche(p, "cbTcp", "Gère disparition Alarme TCP");
    LabelPostAlarme = libelle(p, "LabelPostAlarme", "Post-alarme");
    SpinDureeAlarme = spin(p, "SpinDureeAlarme", 1, 999, 1);
    LabelVitesseAlarme = libelle(p, "LabelVitesseAlarme", "Vitesse en alarme");
    SpinVitesseAlarme = spin(p, "SpinVitesseAlarme", 1, 25, 10);
    LabelFpsAlarme = libelle(p, "LabelFpsAlarme", "im./sec");
    cbZoomNumerique = coche(p, "cbZoomNumerique", "Zoom numérique automatique");
    LstZoomNumerique = Nomme(new QComboBox(p), "LstZoomNumerique");
    DureeZoomNumerique = spin(p, "DureeZoomNumerique", 0, 3600, 10);
    LabelRapportStockage = libelle(p, "LabelRapportStockage", "Rapport de stockage");
    RapportStockage = Nomme(new QComboBox(p), "RapportStockage");
    cbDoublerAvi = coche(p, "cbDoublerAvi", "Doubler en films AVI de ");
    DureeDoublerAvi = spin(p, "DureeDoublerAvi", 1, 60, 10);
    LabelDureeAvi = libelle(p, "LabelDureeAvi", "min toutes les");
    PeriodeDoublerAvi = spin(p, "PeriodeDoublerAvi", 1, 60, 30);
    LabelPeriodeAvi = libelle(p, "LabelPeriodeAvi", "min");
    FichierMp4 = coche(p, "FichierMp4", "fichier MP4");
    FichierUnique = coche(p, "FichierUnique", "fichier unique");
    DeplacerVers = coche(p, "DeplacerVers", "déplacer vers");
    CheminDeplacer = Nomme(new QLineEdit(p), "CheminDeplacer");
    g->setContentsMargins(0, 8, 0, 0);
    g->setVerticalSpacing(2);
    // First column: the alarm sources; second: durations, rates, zoom, storage and films.
    g->addWidget(cbExterne, 0, 0);
    g->addWidget(LstPeriphs, 0, 1, 1, 2);
    g->addWidget(LabelAdresseIp, 1, 0);
    g->addWidget(EditAlExtIp, 1, 1);
    g->addWidget(EditSensIo, 1, 2);
    g->addWidget(EditAlExtIn, 1, 3);
    g->addWidget(cbFtp, 2, 0);
    g->addWidget(LabelPrefixeFtp, 2, 1);
    g->addWidget(EditPrefixeFtp, 2, 2);
    g->addWidget(cbTcp, 3, 0, 1, 3);
    g->addWidget(cbZoomNumerique, 4, 0);
    g->addWidget(LstZoomNumerique, 4, 1);
    g->addWidget(DureeZoomNumerique, 4, 2);
    // This unit label, like LabelMinutes below, has no member in the class. The panel owns it, and
    // other code can reach it only through its object name.
    g->addWidget(libelle(p, "LabelSecondes", "s"), 4, 3);
    g->addWidget(LabelPostAlarme, 0, 4);
    g->addWidget(SpinDureeAlarme, 0, 5);
    g->addWidget(libelle(p, "LabelMinutes", "Min"), 0, 6);
    g->addWidget(LabelVitesseAlarme, 1, 4);
    g->addWidget(SpinVitesseAlarme, 1, 5);
    g->addWidget(LabelFpsAlarme, 1, 6, 1, 3);
    g->addWidget(LabelRapportStockage, 2, 4);
    g->addWidget(RapportStockage, 2, 5);
    // The films' durations on a row of their own under the sources: beside the rates they would
    // widen the page past its window.
    auto* films = new QHBoxLayout;
    // Together with the check box to their left these read as one sentence; with the starting
    // values it is a film of 10 min every 30 min.
    for (QWidget* w : std::initializer_list<QWidget*>{DureeDoublerAvi, LabelDureeAvi, PeriodeDoublerAvi, LabelPeriodeAvi})
        films->addWidget(w);
    films->addStretch(1);
    g->addWidget(cbDoublerAvi, 5, 0);
    // The grid layout takes ownership of the nested row. It spans columns 1 to 3, so its four
    // widgets do not each impose a width on the columns above.
    g->addLayout(films, 5, 1, 1, 3);
    g->addWidget(FichierMp4, 3, 4);
    g->addWidget(FichierUnique, 3, 5, 1, 2);
    g->addWidget(DeplacerVers, 4, 4);
    g->addWidget(CheminDeplacer, 4, 5, 1, 2);
    return PanelOptionsAlarme;
}

TPanel* TFormPlanning::construitIntervallometre(QWidget* parent)
{
    PanelIntervallometre = panneau(parent, "PanelIntervallometre");
    auto* g = new QGridLayout(PanelIntervallometre);
    LabelPhotosNb = libelle(PanelIntervallometre, "LabelPhotosNb", "Nb. photos par 1/4 d'heure");
    SpinPhotosNb = spin(PanelIntervallometre, "SpinPhotosNb", 1, 25, 1);
    LabelPhotosTempo = libelle(PanelIntervallometre, "LabelPhotosTempo", "Tempo entre photos");
    SpinPhotosTempo = spin(PanelIntervallometre, "SpinPhotosTempo", 1, 999, 1);
    g->addWidget(LabelPhotosNb, 0, 0);
    g->addWidget(SpinPhotosNb, 0, 1);
    g->addWidget(LabelPhotosTempo, 1, 0);
    g->addWidget(SpinPhotosTempo, 1, 1);
    g->addWidget(libelle(PanelIntervallometre, "LabelS", "S"), 1, 2);
    g->setColumnStretch(3, 1);
    // The panel starts hidden and needs an explicit show, since showing the page does not reveal a
    // child that was hidden this way.
    PanelIntervallometre->hide();
    return PanelIntervallometre;
}

void TFormPlanning::construitBoutons()
{
    cbToutesCams = coche(PanelBoutons, "cbToutesCams", "Appliquer à toutes les caméras lors de la sauvegarde");
    // The box gets its real size first, because the next line centres it with its height: in a bar
    // 40 high, a box of 20 lands at y = 10. The position is computed once, from the bar's height
    // at this moment.
    cbToutesCams->adjustSize();
    cbToutesCams->move(8, (PanelBoutons->height() - cbToutesCams->height()) / 2);
    cbToutesCams->hide();
    ButtonAjouter = Nomme(new TQJBouton(PanelBoutons), "ButtonAjouter");
    ButtonAjouter->SetCaption(texte("Ajouter"));
    ButtonSuppr = Nomme(new TQJBouton(PanelBoutons), "ButtonSuppr");
    ButtonSuppr->SetCaption(texte("Supprimer"));
    ButtonLacunes = Nomme(new TQJBouton(PanelBoutons), "ButtonLacunes");
    ButtonLacunes->SetCaption(texte("Non surveillé"));
    // The three buttons are created with name and caption but stay out of sight; the visible
    // counterparts are those of the selection bar.
    for (TQJBouton* b : {ButtonAjouter, ButtonSuppr, ButtonLacunes})
        b->hide();
    MemoAide = Nomme(new QPlainTextEdit(PanelBoutons), "MemoAide");
    MemoAide->setReadOnly(true); // MemoAideKeyPress: every key is discarded
    MemoAide->hide();
    // BtnPaint and BtnErase come from construitSelection, so this call is valid only once the
    // grids have been built. Calling construitBoutons earlier would pass pointers that are not set
    // yet.
    LieBoutonsSelection({BtnPaint, BtnErase, ButtonAjouter, ButtonSuppr}, true);
}
