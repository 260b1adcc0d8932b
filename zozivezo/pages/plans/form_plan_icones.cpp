// The icons of the plans page: the 98 controls, their display from the edit buffer, the context
// menu's items, the move with the mouse and the removal.
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <filesystem>

#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/plans/form_plan.h"
#include "zozivezo/pages/plans/images_defaut.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

using P = ParametresPlan;
using plans::GenreIcone;
using plans::ImageDefaut;

// These patterns name the controls in construitIcones, find them again in Icone, and are undone by
// genreDuNom, which cuts two characters. The three must change together: %02d gives "IconeEtat07"
// for 7, so the number keeps two digits up to 99.
const char* formatNom(GenreIcone genre)
{
    switch (genre) {
    case GenreIcone::Camera:
        return "IconeCam%02d";
    case GenreIcone::Commande:
        return "IconeCde%02d";
    case GenreIcone::Etat:
        return "IconeEtat%02d";
    default:
        return "IconeBouton%02d";
    }
}

// The kind of an icon control from its name without its two digits.
GenreIcone genreDuNom(const QString& nom)
{
    const QString racine = nom.left(nom.size() - 2);
    if (racine == "IconeCam")
        return GenreIcone::Camera;
    if (racine == "IconeCde")
        return GenreIcone::Commande;
    if (racine == "IconeEtat")
        return GenreIcone::Etat;
    if (racine == "IconeBouton")
        return GenreIcone::Bouton;
    // Any other name gives Aucun, which makes iconeRelachee leave the buffer alone.
    return GenreIcone::Aucun;
}

// Binds the rules of plans::, which know nothing of the tables, to the current tables. The lookups
// run when the functions are called, so a target removed since then is seen as missing; a negative
// index means not found.
plans::CiblesPlan ciblesTables()
{
    return {[](int32_t id) { return ChercheCamera(id) >= 0; }, [](int32_t id) { return CherchePeripherique(id) >= 0; },
            [](int32_t id) { return CherchePlan(id) >= 0; }};
}

// Points into the shared table instead of copying the entry. Null means that the id is unknown,
// which callers have to test.
const ParametresCamera* camera(int32_t id)
{
    const int32_t i = ChercheCamera(id);
    return i < 0 ? nullptr : &Tables().ParametresCameras[std::size_t(i)];
}

// Stops at the first zero byte or at the field's width, so a name that fills its field without a
// terminator does not run on into the next field.
std::string texteEntree(const zr8::ListeEnregistrementConst& v, std::size_t i, std::size_t offset, std::size_t largeur)
{
    std::string t;
    for (std::size_t k = 0; k < largeur && v.octet(i, offset + k) != 0; ++k)
        t += char(v.octet(i, offset + k));
    return t;
}

} // namespace

void TFormPlan::construitIcones()
{
    // The array type is left generic because the kinds may have different numbers of controls.
    // Names and Tags count from 1 while the arrays and the buffer entries count from 0: Tag 3 is
    // tableau[2] and entry 2.
    auto cree = [this](GenreIcone genre, auto& tableau) {
        for (std::size_t n = 1; n <= tableau.size(); ++n) {
            auto* icone = new QLabel(ZonePlan);
            icone->setObjectName(QString::asprintf(formatNom(genre), int(n)));
            icone->setProperty("Tag", int(n));
            icone->resize(TailleIcone, TailleIcone);
            icone->setAttribute(Qt::WA_TranslucentBackground);
            // The menu is opened by iconePressee, after the icon has been selected, so the label
            // must not have a context menu of its own.
            icone->setContextMenuPolicy(Qt::NoContextMenu);
            // Without the filter the presses, moves and releases on the icon would not reach
            // eventFilter, and it could be neither selected nor dragged.
            icone->installEventFilter(this);
            icone->hide();
            tableau[n - 1] = icone;
        }
    };
    cree(GenreIcone::Bouton, IconesBoutons);
    cree(GenreIcone::Commande, IconesCommandes);
    cree(GenreIcone::Etat, IconesEtats);
    cree(GenreIcone::Camera, IconesCameras);
}

void TFormPlan::construitMenu()
{
    PopupMenuIcone = new QMenu(this);
    PopupMenuIcone->setObjectName("PopupMenuIcone");
    const std::pair<GenreIcone, const char*> sousMenus[] = {{GenreIcone::Camera, "Caméras"},
                                                            {GenreIcone::Commande, "Commandes"},
                                                            {GenreIcone::Etat, "Etats"},
                                                            {GenreIcone::Bouton, "Navigation plan / Preset"}};
    for (auto [genre, titre] : sousMenus) {
        QMenu* sousMenu = PopupMenuIcone->addMenu(QString::fromUtf8(titre));
        QAction* ajouter = sousMenu->addAction("Ajouter");
        // The kind's enum value serves as index, so entrees_ needs room for the highest of the
        // four values. The kept actions are the ones montreEntreesMenu shows or hides.
        EntreesGenre& e = entrees_[std::size_t(genre)];
        // genre is captured by value, since the loop variable is gone when the action is
        // triggered.
        e.supprimer = sousMenu->addAction("Supprimer", this, [this, genre] { SupprimeIcone(genre); });
        e.modifier = sousMenu->addAction(genre == GenreIcone::Camera ? "Modifier" : QString::fromUtf8("Propriétés"));
        if (genre == GenreIcone::Camera) {
            connect(ajouter, &QAction::triggered, this, [this] { AjouteCamera(); });
            connect(e.modifier, &QAction::triggered, this, [this] { ModifieCamera(); });
        } else if (genre == GenreIcone::Bouton) {
            connect(ajouter, &QAction::triggered, this, [this] { AjouteBouton(); });
            connect(e.modifier, &QAction::triggered, this, [this] { ModifieBouton(); });
        } else if (genre == GenreIcone::Commande) {
            connect(ajouter, &QAction::triggered, this, [this] { AjouteCommande(); });
            connect(e.modifier, &QAction::triggered, this, [this] { ModifieCommande(); });
        } else {
            connect(ajouter, &QAction::triggered, this, [this] { AjouteEtat(); });
            connect(e.modifier, &QAction::triggered, this, [this] { ModifieEtat(); });
        }
    }
    changerImage_ = PopupMenuIcone->addAction("Changer l'image", this, [this] {
        ArreteDeplacements();
        ChoisitImagePlan();
    });
}

// Searches by name among the direct children of ZonePlan; gives null when no control has that
// number, a case afficheGenre skips.
QLabel* TFormPlan::Icone(GenreIcone genre, int numero) const
{
    return ZonePlan->findChild<QLabel*>(QString::asprintf(formatNom(genre), numero), Qt::FindDirectChildrenOnly);
}

// Displaying a kind also writes the edit buffer: entries whose target no longer exists are erased
// and the count is recomputed before anything is drawn. Entry i is shown by control i + 1, so an
// icon keeps its control as long as its entry keeps its place.
void TFormPlan::afficheGenre(GenreIcone genre)
{
    plans::NettoieIcones(tampon_, genre, ciblesTables());
    const auto v = plans::Icones(std::as_const(tampon_), genre);
    for (std::size_t i = 0; i < v.capacite(); ++i) {
        QLabel* icone = Icone(genre, int(i) + 1);
        if (!icone)
            continue;
        // After the cleaning, an id under 1 marks a free entry. Its control may still hold the
        // picture of a removed icon, hence the clear.
        if (v.entier(i, P::IconeId) < 1) {
            icone->hide();
            icone->clear();
            continue;
        }
        afficheIcone(genre, i, icone);
    }
    // Comes after the cleaning because the warning depends on the counts the cleaning has just
    // set.
    AfficheAvertissement();
}

void TFormPlan::afficheIcone(GenreIcone genre, std::size_t i, QLabel* icone)
{
    const auto v = plans::Icones(std::as_const(tampon_), genre);
    // Positions are stored as percentages of the plan picture, so they hold at whatever size it is
    // shown: 33 on a width of 750 gives 247, the fraction being dropped.
    const int x = v.entier(i, P::IconeX) * ImagePlan->width() / 100;
    const int y = v.entier(i, P::IconeY) * ImagePlan->height() / 100;
    const QPixmap image = imageIcone(genre, i, x, y);
    icone->setPixmap(image);
    icone->resize(image.size());
    // x and y are relative to the picture, while the control is placed in ZonePlan, so the
    // picture's own offset is added.
    icone->move(ImagePlan->x() + x, ImagePlan->y() + y);
    icone->setToolTip(bulle(genre, i));
    icone->show();
    // The last icon displayed lies on top, so redisplaying one kind brings its icons above those
    // of the other kinds.
    icone->raise();
}

// Commands and states have fixed pictures. Cameras and buttons first try the file named in their
// entry, then fall back to a default picture; x and y serve to crop the file's picture.
QPixmap TFormPlan::imageIcone(GenreIcone genre, std::size_t i, int x, int y) const
{
    const auto v = plans::Icones(tampon_, genre);
    if (genre == GenreIcone::Commande || genre == GenreIcone::Etat) {
        const QPixmap defaut = plans::Defaut(genre == GenreIcone::Etat ? ImageDefaut::Etat : ImageDefaut::Interrupteur);
        QPixmap carre(TailleIcone, TailleIcone); // unscaled from the top-left, cut at the bottom
        carre.fill(Qt::transparent);
        // The painter is a temporary that ends with this statement, so the painting is finished
        // before the pixmap is returned.
        QPainter(&carre).drawPixmap(0, 0, defaut);
        return carre;
    }
    const bool camera_ = genre == GenreIcone::Camera;
    const std::string nom = camera_ ? texteEntree(v, i, P::IconeLibelle, P::LargeurIconeLibelle)
                                    : texteEntree(v, i, P::BoutonTexte, P::LargeurBoutonTexte);
    const auto fichier = plans::FichierIcone(Etat().Dossiers.RepBoutons, nom);
    std::error_code e;
    // With the error code, a folder that cannot be read counts as a missing file instead of
    // throwing.
    const bool existe = fichier && std::filesystem::is_regular_file(*fichier, e);
    QPixmap propre;
    if (existe && propre.load(QString::fromStdString(fichier->string())))
        return propre.copy(0, 0, std::min(propre.width(), ImagePlan->width() - x),
                           std::min(propre.height(), ImagePlan->height() - y));
    if (camera_) {
        const ParametresCamera* c = camera(v.entier(i, P::IconeId));
        return plans::Defaut(c && c->Pilotable() ? ImageDefaut::CamPtz : ImageDefaut::CamFixe);
    }
    // A button's picture that exists but does not load shows the plan button whatever its kind.
    const bool preset = !existe && v.octet(i, P::BoutonGenre) == 2;
    return plans::Defaut(preset ? ImageDefaut::Preset : ImageDefaut::Bouton);
}

QString TFormPlan::bulle(GenreIcone genre, std::size_t i) const
{
    const auto v = plans::Icones(tampon_, genre);
    const int32_t id = v.entier(i, P::IconeId);
    std::string texte;
    switch (genre) {
    case GenreIcone::Camera:
        texte = camera(id) ? camera(id)->Libelle() : std::string();
        break;
    case GenreIcone::Commande:
    case GenreIcone::Etat: {
        const int32_t p = CherchePeripherique(id);
        const std::string peripherique = p < 0 ? std::string() : Tables().ParametresPeripheriques[std::size_t(p)].Libelle();
        const std::string mot = genre == GenreIcone::Commande ? Libelle(101, "Sortie") : Libelle(293, zr8::depuisQString(QString::fromUtf8("Entrée")));
        texte = peripherique + ", " + mot + " " + std::to_string(v.entier(i, P::IconeNumero));
        break;
    }
    case GenreIcone::Bouton:
        // The button's kind decides which table its id belongs to: 1 is a plan, anything else is
        // looked up as a camera with a preset.
        if (v.octet(i, P::BoutonGenre) == 1) {
            const int32_t p = CherchePlan(id);
            texte = p < 0 ? std::string() : Tables().ParametresPlans[std::size_t(p)].Libelle();
        } else if (const ParametresCamera* c = camera(id)) {
            // Presets are stored from 1 and their names indexed from 0: preset 3 reads
            // NomPreset(2). A number out of range or an empty name shows " (preset 3)" instead.
            const int preset = v.octet(i, P::BoutonPreset);
            const std::string nomPreset =
                preset >= 1 && preset <= int(ParametresCamera::NbPresets) ? c->NomPreset(std::size_t(preset - 1)) : "";
            texte = c->Libelle() +
                    (nomPreset.empty() ? " (preset " + std::to_string(preset) + ")" : " (" + nomPreset + ")");
        }
        break;
    case GenreIcone::Aucun:
        break;
    }
    return zr8::versQString(texte);
}

// The warning shows when the counts of the four kinds are zero together, so one icon of any kind
// hides it.
void TFormPlan::AfficheAvertissement()
{
    bool vide = true;
    for (GenreIcone genre : plans::GenresIcones)
        vide = vide && plans::Icones(std::as_const(tampon_), genre).compte() == 0;
    ImageWarning->setVisible(vide);
    LabelNoCam->setVisible(vide);
}

// Disarming leaves the icon where it stands, and the release that follows no longer stores a
// position. The actions that open a dialog or remove an icon call this first.
void TFormPlan::ArreteDeplacements() { deplacementArme_ = false; }

void TFormPlan::SupprimeIcone(GenreIcone genre)
{
    ArreteDeplacements();
    // The menu's kind must match the selected icon, otherwise the index would point into the wrong
    // list. The whole kind is redrawn because the controls follow the entries by index.
    if (genreSelection_ == genre && indexSelection_ >= 0 && plans::SupprimeIcone(tampon_, genre, indexSelection_))
        afficheGenre(genre);
    VerifieModifications();
}

// Remove and modify appear for the clicked kind alone, and the change of picture when no icon was
// clicked. The "Ajouter" entries are not touched and stay available in each case.
void TFormPlan::montreEntreesMenu(GenreIcone genre)
{
    for (GenreIcone g : plans::GenresIcones) {
        entrees_[std::size_t(g)].supprimer->setVisible(g == genre);
        entrees_[std::size_t(g)].modifier->setVisible(g == genre);
    }
    changerImage_->setVisible(genre == GenreIcone::Aucun);
}

void TFormPlan::ImagePlanMouseDown() { montreEntreesMenu(GenreIcone::Aucun); }

// Whatever the button, a press selects the icon, which the menu's actions rely on later. A left
// press during an armed move keeps the first press's reference points.
void TFormPlan::iconePressee(QLabel* icone, Qt::MouseButton bouton, QPoint point)
{
    sourisEnfoncee_ = true;
    indexSelection_ = icone->property("Tag").toInt() - 1;
    genreSelection_ = genreDuNom(icone->objectName());
    if (bouton == Qt::LeftButton && !deplacementArme_) {
        pointPression_ = point;
        positionPression_ = icone->pos();
        dernierePosition_ = icone->pos();
        deplacementArme_ = true;
    } else if (bouton == Qt::RightButton) {
        // The entries are set before the menu opens, so that it appears with those of the icon
        // under the mouse.
        montreEntreesMenu(genreSelection_);
        PopupMenuIcone->popup(icone->mapToGlobal(point));
    }
}

void TFormPlan::iconeDeplacee(QLabel* icone, QPoint point)
{
    if (!sourisEnfoncee_ || !deplacementArme_)
        return;
    // point is relative to the icon, which itself moves. With the icon at 100, pressed at 10 and
    // the mouse now at 15, the new position is 15 + 100 - 10 = 105, keeping the grabbed spot under
    // the mouse.
    QPoint nouvelle = point + icone->pos() - pointPression_;
    if (nouvelle == dernierePosition_)
        return;
    nouvelle.setX(plans::BornePosition(nouvelle.x(), ImagePlan->x(), ImagePlan->width(), icone->width()));
    nouvelle.setY(plans::BornePosition(nouvelle.y(), ImagePlan->y(), ImagePlan->height(), icone->height()));
    icone->move(nouvelle);
    dernierePosition_ = nouvelle;
}

void TFormPlan::iconeRelachee(QLabel* icone)
{
    sourisEnfoncee_ = false;
    if (!deplacementArme_)
        return;
    deplacementArme_ = false;
    indexSelection_ = icone->property("Tag").toInt() - 1;
    // An icon that has not moved is not stored again, because the conversion rounds down: 33 % of
    // 750 is shown at 247, and 247 converts back to 32 %. A mere click would shift it.
    if (icone->pos() == positionPression_ || genreSelection_ == GenreIcone::Aucun)
        return;
    auto v = plans::Icones(tampon_, genreSelection_);
    v.fixeEntier(std::size_t(indexSelection_), P::IconeX,
                 plans::PourcentPosition(icone->x() - ImagePlan->x(), ImagePlan->width(), icone->width()));
    v.fixeEntier(std::size_t(indexSelection_), P::IconeY,
                 plans::PourcentPosition(icone->y() - ImagePlan->y(), ImagePlan->height(), icone->height()));
    // Redraws from the stored percentage, so the icon can settle slightly off the drop point:
    // dropped at 247 on a width of 750 it is stored as 32 and shown at 240.
    afficheGenre(genreSelection_);
    VerifieModifications();
}

// Receives the mouse for both the plan picture and the icons. Presses on the picture are noted but
// passed on, icon events are consumed, and the rest goes to the base class.
bool TFormPlan::eventFilter(QObject* objet, QEvent* evenement)
{
    const auto type = evenement->type();
    if (objet == ImagePlan && type == QEvent::MouseButtonDblClick) {
        AjouteCamera();
        return true;
    }
    const bool souris = type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    if (souris && objet == ImagePlan) {
        if (type == QEvent::MouseButtonPress) {
            ImagePlanMouseDown();
            if (static_cast<QMouseEvent*>(evenement)->button() == Qt::RightButton)
                PopupMenuIcone->popup(static_cast<QMouseEvent*>(evenement)->globalPosition().toPoint());
        }
        return false;
    }
    auto* icone = qobject_cast<QLabel*>(objet);
    // The picture is excluded by name because it passes the other tests as a label in the same
    // zone would.
    if (souris && icone && icone->parent() == ZonePlan && icone != ImagePlan) {
        auto* m = static_cast<QMouseEvent*>(evenement);
        if (type == QEvent::MouseButtonPress)
            iconePressee(icone, m->button(), m->position().toPoint());
        else if (type == QEvent::MouseMove)
            iconeDeplacee(icone, m->position().toPoint());
        else
            iconeRelachee(icone);
        return true;
    }
    return CadreFiche::eventFilter(objet, evenement);
}
