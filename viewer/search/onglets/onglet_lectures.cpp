/*
 * Builds the controls shared by two search tabs and does the work behind them, with no state of
 * its own: the caller passes its ControlesLectures and the GenreLecture, plus the row where one is
 * needed. ConstruitLectures has to run first, because the other functions dereference the pointers
 * it fills. LanceLectures turns the controls into a DemandeLectures and lists the lines it gets
 * back. A click or a double click parses the text of such a line again to recover its camera, date
 * and time, which give the picture's path and the second where playback starts.
 */
#include "viewer/search/onglets/onglet_lectures.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include "platform/texte_formate.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/onglets/controles_onglet.h"
#include "viewer/search/ouverture_resultat.h"
#include "viewer/search/onglets/vignette_onglet.h"
#include "viewer/search/vignette_resultat.h"
#include "viewer/search/vignettes_lectures.h"

namespace {

constexpr int HautFiltres = 112;
constexpr int SecondesAvantPlaque = 4;

std::string Nom(const char* debut, const char* suffixe)
{
    return std::string(debut) + suffixe;
}

QListWidget* Liste(QWidget* parent, const std::string& nom, QRect place)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromStdString(nom));
    l->setGeometry(place);
    return l;
}

int SecondeLigne(const LigneResultat& ligne)
{
    // The time is laid out as hh:mm:ss, so the seconds are the two characters from position 6:
    // "14:05:37" gives 37.
    return NombreA(ligne.Heure, 6, 2);
}

std::optional<std::string> Octets(GenreLecture genre, const std::string& chemin)
{
    // A face needs only the disks from the settings. A plate also needs the local mode flag and a
    // recorder address and port, which come from entry 0 of TableVoies.
    const ReglagesControle reglages = ReglagesControleVisualisateur();
    if (genre == GenreLecture::Visage)
        return LitVignette(chemin, reglages.disques);
    SourceVignette source;
    source.local = reglages.modeLocal;
    source.disques = reglages.disques;
    source.adresse = TableVoies[0].AdresseEnregistreur;
    source.port = TableVoies[0].PortEnregistreur;
    return LitVignettePlaque(chemin, source);
}

} // namespace

ControlesLectures ConstruitLectures(QWidget& page, const char* s, int largeurResultats)
{
    ControlesLectures c;
    auto* cameras = BoiteOnglet(&page, Nom("GroupeCameras", s).c_str(), "Caméras ", {8, HautFiltres, 250, 236});
    c.Cameras = Liste(cameras, Nom("ListeCamera", s), {8, 20, 234, 208});
    c.Cameras->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* periode =
        BoiteOnglet(&page, Nom("GroupePeriode", s).c_str(), "Période de recherche ", {8, HautFiltres + 244, 250, 88});
    LibelleOnglet(periode, Nom("LabelDu", s).c_str(), "du", {8, 24, 28, 20});
    c.Debut = DateOnglet(periode, Nom("DateDeb", s).c_str(), {40, 22, 150, 24});
    LibelleOnglet(periode, Nom("LabelAu", s).c_str(), "au", {8, 56, 28, 20});
    c.Fin = DateOnglet(periode, Nom("DateFin", s).c_str(), {40, 54, 150, 24});
    c.BoutonOK = BoutonOnglet(&page, Nom("BoutonOK", s).c_str(), "Lancer la recherche", {8, HautFiltres + 340, 250, 30});
    c.Recherche = LabelRechercheOnglet(&page, Nom("LabelRecherche", s).c_str(), {8, HautFiltres + 376, 250, 40});
    auto* resultats =
        BoiteOnglet(&page, Nom("GroupeResultats", s).c_str(), "Résultats de recherche ", {266, 8, largeurResultats, 552});
    c.Liste = Liste(resultats, Nom("Liste", s), {8, 20, largeurResultats - 16, 524});
    // The result box starts at x = 266 and a gap of 8 follows it, so a box 500 wide puts the
    // picture at 274 + 500 = 774.
    const QRect image(274 + largeurResultats, 8, 200, 150);
    c.PasImage = LibelleOnglet(&page, Nom("LabelPasImage", s).c_str(), "Pas de vignette", image);
    c.PasImage->setAlignment(Qt::AlignCenter);
    c.Image = new VignetteOnglet(&page, Nom("ImageEvt", s).c_str(), c.PasImage);
    c.Image->setGeometry(image);
    return c;
}

void LanceLectures(const ControlesLectures& c, GenreLecture genre, const std::string& filtre)
{
    const RetourRecherche retour(*c.Recherche);
    // Asked before the search adds its lines, so the question concerns the older results only.
    QuestionEffaceRecherche(*c.Liste);
    DemandeLectures d;
    d.Genre = genre;
    d.Cameras = CamerasChoisies(*c.Cameras, MaxCamerasEvenements);
    d.Debut = JourDe(*c.Debut);
    d.Fin = JourDe(*c.Fin);
    d.Filtre = filtre;
    d.Reglages = ReglagesControleVisualisateur();
    AjouteLignesResultat(*c.Liste, RechercheLectures(d));
}

void AfficheVignetteLecture(const ControlesLectures& c, GenreLecture genre, int index)
{
    QListWidgetItem* item = c.Liste->item(index);
    // item() returns null for a row outside the list, such as -1 when no row is current; that case
    // then ends like a line that does not parse.
    const auto ligne = item ? AnalyseLigneResultat(Cp1252(item->text())) : std::nullopt;
    if (!ligne)
        return;
    // The result indexes TableCameras below, so a negative one has to stop here.
    const int camera = CameraParNom(ligne->Camera);
    if (camera < 0)
        return;
    // Written only after both checks, so a rejected line leaves the previously displayed result in
    // place.
    ResultatAffiche() = {true, *ligne};
    const int h = NombreA(ligne->Heure, 0, 2), m = NombreA(ligne->Heure, 3, 2), s = SecondeLigne(*ligne);
    const std::string racine = TableCameras[camera].RacineEnregistrement;
    // The second is shared with the thumbnails while the name is built, then given back.
    ModifiePositionMagneto([s](PositionLecture& p) { p.Seconde = s; });
    const std::string chemin = genre == GenreLecture::Plaque ? CheminVignettePlaque(racine, DateDossier(*ligne), h, m, s)
                                                             : CheminVignetteVisage(racine, DateDossier(*ligne), h, m, s);
    ModifiePositionMagneto([](PositionLecture& p) { p.Seconde = 0; });
    c.Image->Montre(Octets(genre, chemin));
}

void OuvreLecture(const ControlesLectures& c, GenreLecture genre, int index)
{
    QListWidgetItem* item = c.Liste->item(index);
    if (!item)
        return;
    // This may give up on an unknown camera without reporting it; the line still goes to
    // OuvreLigne, whose result alone decides the tick.
    AfficheVignetteLecture(c, genre, index);
    const auto ligne = AnalyseLigneResultat(Cp1252(item->text()));
    if (!ligne)
        return;
    ChoixOuverture choix;
    choix.SourceSeconde = ChoixOuverture::Seconde::Valeur;
    const int seconde = SecondeLigne(*ligne);
    // A plate read at second 37 opens at 33, one read at second 2 opens at 0: the start never
    // moves back into the previous minute.
    choix.ValeurSeconde = genre == GenreLecture::Plaque ? std::max(0, seconde - SecondesAvantPlaque) : seconde;
    if (OuvreLigne(*ligne, choix))
        item->setCheckState(Qt::Checked);
}

void DoubleClicLecture(const ControlesLectures& c, GenreLecture genre, int& index, const std::function<void()>& cache)
{
    // Written even when no row is current: it then becomes -1, a row that OuvreLecture ignores.
    index = c.Liste->currentRow();
    if (index < 0)
        return;
    OuvreLecture(c, genre, index);
    // Called whether or not the line could be opened.
    if (cache)
        cache();
}
