/*
 * Searches a pane's recordings for movement inside the frame drawn on it. The frame comes in
 * through the Zone callback, a click on the search button turns it and the chosen period into one
 * query, and each answer line becomes a checkable row. The row's text is the only record of its
 * hit, so clicks parse it again to show the thumbnail or open playback. Pane settings are copied
 * out under SousVerrouVoie before any connection is opened.
 */
#include "viewer/search/d_recherche_mag_zone.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "controls/contraste.h"
#include "controls/places.h"
#include "controls/qjv_bouton.h"
#include "viewer/panes/etat_souris_voies.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/onglets/controles_onglet.h"
#include "viewer/search/ouverture_resultat.h"
#include "viewer/search/onglets/points_dialogue.h"
#include "viewer/base/impression.h"

namespace {

std::chrono::sys_days Aujourdhui()
{
    // The local calendar date, so the day changes at the user's midnight; the system clock's own
    // day would be the UTC one.
    const QDate d = QDate::currentDate();
    return std::chrono::sys_days{std::chrono::year{d.year()} / static_cast<unsigned>(d.month()) /
                                 static_cast<unsigned>(d.day())};
}

} // namespace

ZoneVoie ZoneDeLaSouris(const EtatSourisVoies& etat)
{
    return {etat.VoieAppui,         etat.AppuiX, etat.AppuiY, etat.RelacheX, etat.RelacheY,
            etat.TaillePanneauCadre.width(), etat.TaillePanneauCadre.height(), etat.CadreZoneTermine != 0};
}

std::optional<ZoomZone> ZoomDeLaZone(const ZoneVoie& z)
{
    // A width or height of zero or less stops here, before the divisions by the area's size below.
    if (z.Largeur <= 0 || z.Hauteur <= 0)
        return std::nullopt;
    const ZonePoints p = ZoneEntre(z.X1, z.Y1, z.X2, z.Y2, z.Largeur, z.Hauteur);
    ZoomZone zoom;
    zoom.X = static_cast<int32_t>(p.x1 * 100 / p.Largeur);
    zoom.Y = static_cast<int32_t>(p.y1 * 100 / p.Hauteur);
    // The size is the difference of two truncated percentages, so that X + Largeur falls on the
    // truncated right corner. Corners at 100 and 300 in a width of 640 give 15 and 46, hence a
    // width of 31.
    zoom.Largeur = static_cast<int32_t>(p.x2 * 100 / p.Largeur - zoom.X);
    zoom.Hauteur = static_cast<int32_t>(p.y2 * 100 / p.Hauteur - zoom.Y);
    return zoom;
}

// The dialog has no parent widget, so Qt does not delete it with another window; its creator owns
// it.
TDRechercheMagZone::TDRechercheMagZone() : QDialog(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName("DRechercheMagZone");
    setWindowTitle("Recherche par zone");
    resize(640, 330);
    GroupeCriteres = BoiteOnglet(this, "GroupeCriteres", "Critères de recherche ", {8, 8, 250, 200});
    cbPeriode = RadioOnglet(GroupeCriteres, "cbPeriode", "Sur la période", {8, 20, 230, 22});
    // Both radio buttons sit in the same group box, where Qt makes them exclusive, so Periode only
    // has to test cbTout.
    cbPeriode->setChecked(true);
    LibelleOnglet(GroupeCriteres, "LabelDu", "Du", {24, 46, 24, 20});
    DateDebZone = DateOnglet(GroupeCriteres, "DateDebZone", {52, 44, 186, 24});
    LibelleOnglet(GroupeCriteres, "LabelAu", "Au", {24, 74, 24, 20});
    DateFinZone = DateOnglet(GroupeCriteres, "DateFinZone", {52, 72, 186, 24});
    cbTout = RadioOnglet(GroupeCriteres, "cbTout", "Sur tous les enregistrements", {8, 102, 230, 22});
    FlagDetailSeconde =
        CaseOnglet(GroupeCriteres, "FlagDetailSeconde", "Détailler les résultats à la seconde", {8, 128, 236, 22});
    LabelAttention = LibelleOnglet(GroupeCriteres, "LabelAttention", "Attention : peux nécessiter un certain temps",
                                   {8, 154, 236, 36});
    LabelAttention->setWordWrap(true);
    // Red, in the shade that reads on the dialog's background.
    QPalette attention = LabelAttention->palette();
    attention.setColor(QPalette::WindowText,
                       zr8::nuanceLisible(Qt::red, GroupeCriteres->palette().color(QPalette::Window)));
    LabelAttention->setPalette(attention);
    BoutonOKZone = BoutonOnglet(this, "BoutonOKZone", "Lancer la recherche", {8, 216, 250, 30});
    GroupeResultats = BoiteOnglet(this, "GroupeResultats", "Résultats de recherche ", {266, 8, 366, 314});
    ListeResZone = zr8::Place<QListWidget>(GroupeResultats, "ListeResZone", {8, 20, 350, 186});
    ImageEvtZone = zr8::Place<QLabel>(GroupeResultats, "ImageEvtZone", {8, 214, 120, 90});
    ImageEvtZone->setScaledContents(true);
    // The picture and the "Pas de vignette" label occupy the same rectangle. The picture starts
    // hidden so that the label shows until a hit brings a thumbnail.
    ImageEvtZone->hide();
    LabelPasImageZone = LibelleOnglet(GroupeResultats, "LabelPasImageZone", "Pas de vignette", {8, 214, 120, 90});
    LabelPasImageZone->setAlignment(Qt::AlignCenter);
    BoutonImpSelZone = BoutonOnglet(GroupeResultats, "BoutonImpSelZone", "Imprimer sélection", {140, 230, 218, 28});
    BoutonImpToutZone = BoutonOnglet(GroupeResultats, "BoutonImpToutZone", "Imprimer tout", {140, 266, 218, 28});
    BoutonOKZone->OnClick = [this](QObject*) { BoutonOKZoneClick(); };
    BoutonImpSelZone->OnClick = [this](QObject*) { ImprimeListe(this, ListeResZone, "Analyse de mouvements", true); };
    BoutonImpToutZone->OnClick = [this](QObject*) { ImprimeListe(this, ListeResZone, "Analyse de mouvements", false); };
    // The first click of a double click also emits itemClicked, so ListeResZoneClick normally runs
    // before ListeResZoneDblClick.
    connect(ListeResZone, &QListWidget::itemClicked, this, [this] { ListeResZoneClick(); });
    connect(ListeResZone, &QListWidget::itemDoubleClicked, this, [this] { ListeResZoneDblClick(); });
}

std::pair<std::chrono::sys_days, std::chrono::sys_days> TDRechercheMagZone::Periode(int voie) const
{
    if (!cbTout->isChecked())
        return {JourDe(*DateDebZone), JourDe(*DateFinZone)};
    int32_t jours = 0;
    SousVerrouVoie(voie, [&jours](FicheVoie& f) { jours = f.DureeConservation; });
    const auto fin = Aujourdhui();
    // A negative retention counts as zero, which leaves today alone. With 30 days on 31 March the
    // period starts on 1 March.
    return {fin - std::chrono::days{std::max(0, jours)}, fin};
}

void TDRechercheMagZone::BoutonOKZoneClick()
{
    // Comes before the frame is checked, so it runs even when no search follows.
    QuestionEffaceRecherche(*ListeResZone);
    // Without a callback the default frame has Tracee false and the next test ends the search.
    const ZoneVoie z = Zone ? Zone() : ZoneVoie{};
    if (!z.Tracee || z.Voie < 0 || z.Voie >= NombreVoies)
        return;
    // Lives until the function returns, so the early return after a failed connection ends it too.
    const Sablier sablier;
    const auto [debut, fin] = Periode(z.Voie);
    ConnexionControle c(ReglagesControleVisualisateur());
    // Only a remote recorder needs a connection opened. Its address and port are copied under the
    // pane's lock, which is released before Ouvre can wait on the network.
    if (!c.ModeLocal()) {
        std::string adresse;
        int32_t port = 0;
        SousVerrouVoie(z.Voie, [&](FicheVoie& f) {
            adresse = f.AdresseEnregistreur;
            port = f.PortEnregistreur;
        });
        if (c.Ouvre(adresse, port) != 0)
            return;
    }
    const auto lignes = RechercheZoneVoie(c, SourceVoie(z.Voie), debut, fin,
                                          ZoneEntre(z.X1, z.Y1, z.X2, z.Y2, z.Largeur, z.Hauteur),
                                          FlagDetailSeconde->isChecked());
    // The answers are already held in lignes, so the connection need not stay open while the list
    // fills.
    c.Ferme();
    for (const std::string& ligne : lignes) {
        auto* item = new QListWidgetItem(Texte(ligne), ListeResZone);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TDRechercheMagZone::ListeResZoneClick()
{
    QListWidgetItem* item = ListeResZone->currentItem();
    if (!item)
        return;
    // The row's text goes back to Windows-1252 because the parser works on the recorder's byte
    // text, not on Qt's Unicode.
    if (const auto ligne = AnalyseLigneResultat(Cp1252(item->text())))
        MontreVignetteZone(*ligne, *ImageEvtZone, *LabelPasImageZone);
}

void TDRechercheMagZone::ListeResZoneDblClick()
{
    QListWidgetItem* item = ListeResZone->currentItem();
    if (!item)
        return;
    // The row is remembered even if its line cannot be parsed or opened afterwards.
    IndexResultat = ListeResZone->row(item);
    const auto ligne = AnalyseLigneResultat(Cp1252(item->text()));
    // Playback opens only when MontreVignetteZone returns true, and the tick is set only when
    // OuvreLigne succeeds, so ticks made here mark hits that were opened.
    if (ligne && MontreVignetteZone(*ligne, *ImageEvtZone, *LabelPasImageZone)) {
        ChoixOuverture choix; // one pane, the first hour, minute and second reset, then the line's
        choix.SourceSeconde = ChoixOuverture::Seconde::Ligne;
        if (OuvreLigne(*ligne, choix))
            item->setCheckState(Qt::Checked);
    }
    // Hides whether or not the hit opened; the dialog stays on top and would otherwise cover the
    // panes.
    hide();
}

void TDRechercheMagZone::closeEvent(QCloseEvent* e)
{
    // Refusing the event keeps Qt from closing the window itself; hiding keeps the controls and
    // results for the next show.
    e->ignore();
    hide();
}
