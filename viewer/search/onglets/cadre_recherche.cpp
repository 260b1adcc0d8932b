/*
 * Holds what the search tabs have in common: captions set from a table of control names and text
 * numbers, the signs of a running search, the cameras behind the selected rows, and curves with
 * axes fitted to their points. Texte and Cp1252 convert where text passes between Windows-1252 and
 * Qt. For a curve, AjoutePoints must run before PoseAxes, which looks at the number of points in
 * each series to choose how it is drawn.
 */
#include "viewer/search/onglets/cadre_recherche.h"

#include <algorithm>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QDateEdit>
#include <QLineSeries>
#include <QXYSeries>
#include <QListWidget>
#include <QTabWidget>
#include <QValueAxis>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "viewer/search/onglets/onglet_resultats.h"
#include "viewer/base/langues.h"
#include "viewer/base/textes_lecteur.h"

const std::vector<TexteControle>& TextesRecherche()
{
    // Built at the first call and kept, so the returned reference stays valid. A name must equal
    // the control's objectName exactly; an entry that matches no control has no effect.
    static const std::vector<TexteControle> textes{
        {"DRechercheMagneto", 45}, {"PageGlobale", 46}, {"PageDetection", 47}, {"PageLeo", 48}, {"PageAXC", 49},
        {"PageZone", 50}, {"PageComptage", 51}, {"PagePlaque", 52}, {"PageActivite", 53}, {"PageRecoFace", 54},
        {"GroupeCamerasG", 55}, {"GroupeEvenementsG", 56}, {"CaseMouvementG", 57}, {"CaseObjetG", 58},
        {"CaseSensG", 59}, {"GroupePeriodeG", 60}, {"LabelDuG", 61}, {"LabelAuG", 62}, {"GroupeResultatsG", 63},
        {"BoutonOKG", 64}, {"BoutonImpSel", 65}, {"BoutonImpTout", 66}, {"QJBouton1", 67}, {"LabelRechercheG", 68},
        {"LabelPasImage", 69}, {"GroupePeriodeComptage", 60}, {"LabelDuComptage", 61}, {"LabelAuComptage", 62},
        {"GroupeCriteresComptage", 70}, {"LabelCameraComptage", 71}, {"BoutonOKComptage", 64},
        {"LabelTechComptage", 68}, {"GroupeDetailComptage", 83}, {"FlagComptageMinute", 88},
        {"FlagComptageHeure", 89}, {"FlagComptageJour", 90},
        {"LabelDepuisD", 72}, {"LabelA1D", 73}, {"LabelA2D", 73}, {"LabelH1D", 74}, {"LabelH2D", 74},
        {"LabelJusquD", 75}, {"LabelSensibD", 76}, {"LabelSeuilD", 77},
        {"GroupeCriteresZone", 70}, {"LabelCameraZone", 71}, {"LabelDuZone", 61}, {"LabelAuZone", 62},
        {"GroupeResultatsZone", 63}, {"BoutonOKZone", 64}, {"BoutonImpSelZone", 65}, {"BoutonImpToutZone", 66},
        {"BoutonExportZone", 67}, {"LabelExportZone", 68}, {"FlagDetailSeconde", 83}, {"Label33", 84},
        {"BoutonTous", 85}, {"BoutonAucun", 86},
        {"GroupeCriteresActivite", 70}, {"LabelCameraActivite", 71}, {"LabelDuActivite", 61},
        {"LabelAuActivite", 62}, {"GroupeResultatsActivite", 63}, {"BoutonOKActivite", 64},
        {"FlagEchelleAutomatique", 95}, {"FlageEchelleManuelle", 96},
        {"GroupeCaisses", 48}, {"GroupeCriteresL", 70}, {"FlafCaisseOperation", 78}, {"FlafCaisseVendeur", 79},
        {"FlafCaisseLibre", 80}, {"GroupePeriodeL", 60}, {"LabelDuL", 61}, {"LabelAuL", 62}, {"BoutonOKL", 64},
        {"LabelRechercheL", 68}, {"GroupeResultatsL", 63}, {"BoutonImpSelL", 65}, {"BoutonImpToutL", 66},
        {"GroupeAXC", 49}, {"GroupeCriteresA", 70}, {"FlagFiltrePersonne", 81}, {"FlagFiltreStatus", 82},
        {"GroupePeriodeA", 60}, {"LabelDuA", 61}, {"LabelAuA", 62}, {"BoutonOKA", 64}, {"LabelRechercheA", 68},
        {"GroupeResultatsA", 63}, {"BoutonImpSelA", 65}, {"BoutonImpToutA", 66},
        {"GroupeCamerasPlaque", 55}, {"GroupePeriodePlaque", 60}, {"LabelDuPlaque", 61}, {"LabelAuPlaque", 62},
        {"GroupeResultatsPlaque", 63}, {"BoutonOKPlaque", 64}, {"BoutonImpSelPlaque", 65},
        {"BoutonImpToutPlaque", 66}, {"LabelRecherchePlaque", 68}, {"LabelPasImagePlaque", 69},
        {"cbPlaqueCherchee", 91}, {"cbPlaqueTout", 92}, {"QJBouton3", 93}, {"QJBouton4", 94},
        {"GroupeCamerasRecoFace", 55}, {"GroupePeriodeRecoFace", 60}, {"LabelDuRecoFace", 61},
        {"LabelAuRecoFace", 62}, {"GroupeResultatsRecoFace", 63}, {"BoutonOKRecoFace", 64},
        {"LabelRechercheRecoFace", 68}, {"LabelPasImageRecoFace", 69}, {"FlagRecoFacePersonne", 97},
        {"FlagRecoFaceTous", 98}, {"FlagRecoFaceInconnu", 99},
    };
    return textes;
}

namespace {

// A form's caption, a tab page's tab, any other control's own caption.
void PoseTexte(QWidget& fenetre, QWidget& controle, int numero)
{
    std::string texte;
    if (TexteLangue(numero, texte) != 0)
        return;
    if (&controle == &fenetre) {
        fenetre.setWindowTitle(Texte(texte));
        return;
    }
    // The caption of a page belongs to its tab widget, not to the page, so the tab widgets are
    // asked for it first. indexOf gives -1 for a control that is not a page, which then falls
    // through to its own caption.
    for (QTabWidget* onglets : fenetre.findChildren<QTabWidget*>()) {
        const int i = onglets->indexOf(&controle);
        if (i >= 0) {
            onglets->setTabText(i, Texte(texte));
            return;
        }
    }
    PoseTexteControle(controle, Texte(texte));
}

} // namespace

void PoseTextesRecherche(QWidget& fenetre)
{
    for (const TexteControle& t : TextesRecherche()) {
        // findChildren returns descendants and leaves out the window itself, so the window's name
        // is compared apart.
        if (fenetre.objectName() == t.controle)
            PoseTexte(fenetre, fenetre, t.numero);
        for (QWidget* w : fenetre.findChildren<QWidget*>(t.controle))
            PoseTexte(fenetre, *w, t.numero);
    }
}

void QuestionEffaceRecherche(QListWidget& liste)
{
    // An empty list raises no question. A refusal keeps the lines, and the caller is not told
    // which answer was given.
    if (liste.count() == 0)
        return;
    if (zr8::Boite(zr8::ansi("Effacer la recherche précédente ?"), TitreBoitesRecherche, zr8::BoiteOuiNon | zr8::BoiteIconeQuestion) == zr8::ReponseOui)
        liste.clear();
}

RetourRecherche::RetourRecherche(QWidget& label) : label_(label)
{
    label_.show();
    // Draws the label at once; an ordinary update would wait for the event loop, which does not
    // run while a search holds this thread. It comes after show() because a hidden widget is not
    // repainted.
    label_.repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

RetourRecherche::~RetourRecherche()
{
    // Override cursors are stacked, so this undoes exactly the one set by the constructor. Being
    // in the destructor, it also runs when a search returns early or throws.
    QApplication::restoreOverrideCursor();
    label_.hide();
}

TableRecherche& CamerasDialogue()
{
    // One table for the whole process, returned by reference so that it can be filled in place.
    // CamerasChoisies pairs it with the camera list by index: row i of the list must be entry i
    // here.
    static TableRecherche table;
    return table;
}

std::chrono::sys_days JourDe(const QDateEdit& date)
{
    const QDate d = date.date();
    return std::chrono::sys_days{std::chrono::year{d.year()} / d.month() / d.day()};
}

std::vector<CameraRecherche> CamerasChoisies(const QListWidget& liste, std::size_t maximum)
{
    std::vector<CameraRecherche> choisies;
    const TableRecherche& table = CamerasDialogue();
    // Unselected rows do not count towards `maximum`, and a selected row beyond the table is
    // skipped.
    for (int i = 0; i < liste.count() && choisies.size() < maximum; ++i)
        if (liste.item(i)->isSelected() && i < static_cast<int>(table.Cameras.size()))
            choisies.push_back(table.Cameras[static_cast<std::size_t>(i)]);
    return choisies;
}

void AjoutePoints(QLineSeries& serie, const std::vector<PointCourbe>& points)
{
    QList<QPointF> liste;
    liste.reserve(static_cast<qsizetype>(points.size()));
    // x carries on from the points already present: a series of 60 points gets its next one at x =
    // 60, so successive calls make one curve. PoseAxes puts the label of point i at x = i and
    // relies on this numbering.
    const int debut = static_cast<int>(serie.count());
    for (std::size_t i = 0; i < points.size(); ++i)
        liste.append(QPointF(debut + static_cast<double>(i), static_cast<double>(points[i].Valeur)));
    serie.append(liste);
}

namespace {

// A line through one point draws nothing: a series of one point shows it as a disc with its value
// above it. The value stands half the pen's width above the point, so the pen of such a series
// (which draws no line) is widened past the disc. True for such a series.
bool MarquePointSeul(QXYSeries& serie)
{
    constexpr const char* LargeurLigne = "largeurLigne";
    // 2 * 5 + 8 makes a pen 18 wide, which sets the value 9 pixels above the point, clear of the
    // disc of 5.
    constexpr int RayonDisque = 5, LargeurPointSeul = 2 * RayonDisque + 8;
    // The original pen width is saved on the series the first time, before it is overwritten.
    // Without it, a series that grows from one point to several would be drawn with the wide pen.
    if (!serie.property(LargeurLigne).isValid())
        serie.setProperty(LargeurLigne, serie.pen().width());
    const bool seul = serie.count() == 1;
    QPen stylo = serie.pen();
    stylo.setWidth(seul ? LargeurPointSeul : serie.property(LargeurLigne).toInt());
    serie.setPen(stylo);
    // Removes the disc left by an earlier call, which would otherwise stay on point 0 of a series
    // that has since grown.
    serie.clearPointsConfiguration();
    serie.setPointLabelsVisible(seul);
    if (!seul)
        return false;
    serie.setPointConfiguration(0, {{QXYSeries::PointConfiguration::Visibility, true},
                                    {QXYSeries::PointConfiguration::Size, RayonDisque}});
    serie.setPointLabelsFormat("@yPoint");
    // Lets the value extend past the plot area instead of being cut at its edge.
    serie.setPointLabelsClipping(false);
    QFont police = serie.pointLabelsFont();
    police.setBold(true);
    serie.setPointLabelsFont(police);
    return true;
}

} // namespace

void PoseAxes(QChart& chart, const std::vector<PointCourbe>& points, int64_t maximum)
{
    // Axes from an earlier call are replaced, not reused. removeAxis hands ownership back to the
    // caller, hence the delete; the loop runs over a list returned by value, so removing axes does
    // not disturb it.
    for (QAbstractAxis* a : chart.axes(Qt::Horizontal)) {
        chart.removeAxis(a);
        delete a;
    }
    auto* axe = new QCategoryAxis;
    // Puts each label at its own x value; by default a category's label is centred between two
    // bounds and would not stand under its point.
    axe->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // At most 12 labels, and no more than the chart's width holds whole (64 pixels a label):
    // the axis cuts a label wider than its share.
    const std::size_t n = points.size();
    // A chart not yet laid out can have no width, in which case 12 places are assumed. A width of
    // 400 gives 400 / 64 = 6 places.
    const auto largeur = static_cast<std::size_t>(std::max(0.0, chart.size().width()));
    const std::size_t places = largeur > 0 ? std::clamp<std::size_t>(largeur / 64, 2, 12) : 12;
    // The step rounded up to a whole share of an hour or a day (points a minute or an hour apart).
    std::size_t pas = std::max<std::size_t>(1, (n + places - 1) / places);
    // Takes the first round step that is large enough: 100 points in 12 places need a step of 9,
    // raised to 12, which labels points 0, 12 and so on up to 96. Above 720 no entry fits and the
    // computed step is kept.
    for (const std::size_t rond : {1, 2, 3, 4, 6, 8, 12, 24, 30, 60, 90, 120, 180, 240, 360, 480, 720})
        if (rond >= pas) {
            pas = rond;
            break;
        }
    for (std::size_t i = 0; i < n; i += pas) {
        // The axis wants distinct labels: a label seen again (the next day's hours) gets blanks.
        QString libelle = Texte(points[i].Libelle);
        // append ignores a label that is already present, so its mark would be lost. The loop adds
        // blanks until the text is new: a third "00H" ends up with two.
        while (axe->categoriesLabels().contains(libelle))
            libelle += ' ';
        axe->append(libelle, static_cast<double>(i));
    }
    // A lone point stands in the middle of the chart, not on its left edge.
    if (n == 1)
        axe->setRange(-1, 1);
    else
        axe->setRange(0, static_cast<double>(std::max<std::size_t>(n, 2) - 1));
    // The axis must belong to the chart before a series can be attached to it; from here on the
    // chart owns it.
    chart.addAxis(axe, Qt::AlignBottom);
    bool pointSeul = false;
    for (QAbstractSeries* s : chart.series()) {
        s->attachAxis(axe);
        // MarquePointSeul stands first in the "or" because it must run on each of these series;
        // the other way round, the first lone point would stop the later ones from being marked or
        // reset.
        if (auto* xy = qobject_cast<QXYSeries*>(s))
            pointSeul = MarquePointSeul(*xy) || pointSeul;
    }
    if (!chart.axes(Qt::Vertical).isEmpty()) {
        // Room above a lone point for its value; round figures on the axis.
        const double haut = static_cast<double>(std::max<int64_t>(maximum, 1)) * (pointSeul ? 1.2 : 1.0);
        QAbstractAxis* vertical = chart.axes(Qt::Vertical).front();
        // A maximum of 0 still gives a range of 0 to 1, and a lone point of 50 gets an axis up to
        // 60.
        vertical->setRange(0, haut);
        if (auto* valeurs = qobject_cast<QValueAxis*>(vertical)) {
            // applyNiceNumbers can move the upper bound, so max() is read after it to choose the
            // format. Below 10 a decimal is kept, since steps such as 0.5 would otherwise show
            // repeated whole numbers.
            valeurs->applyNiceNumbers();
            valeurs->setLabelFormat(valeurs->max() >= 10 ? "%.0f" : "%.1f");
        }
    }
}

QString Texte(const std::string& cp1252)
{
    return QString::fromStdString(zr8::cp1252ToUtf8(cp1252));
}

std::string Cp1252(const QString& texte)
{
    return zr8::utf8ToCp1252(texte.toStdString());
}

void PasResultat(OngletResultats& onglet, int sens)
{
    QListWidget* liste = onglet.ListeResultats();
    // `sens` is added to the current index, -1 for the previous result and 1 for the next. A step
    // beyond either end, or in an empty list, changes nothing: from 0, -1 gives -1 and returns.
    const int index = onglet.IndexResultat() + sens;
    if (index < 0 || index >= liste->count())
        return;
    // Stored through the returned reference before the display call, which takes no index of its
    // own; the list's highlighted row follows last.
    onglet.IndexResultat() = index;
    onglet.AfficheResultatMagneto();
    liste->setCurrentRow(index);
}
