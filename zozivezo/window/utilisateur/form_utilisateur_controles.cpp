// The users page's controls and their layout.
#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "zozivezo/pages/grille_hebdo.h"
#include "libs/store/mots_de_passe.h"
#include "zozivezo/pages/frame/boutons_panneau.h"
#include "zozivezo/window/utilisateur/form_utilisateur.h"

namespace {

// The rows stand close: the account, the rights and the weekly grid fit the window together.
constexpr int EcartLignes = 2;

// The rights cells of the data rows: the cell's text, then a check box drawn DecalageCoche
// pixels to the left, checked when the text is a number other than 0.
class DelegueDroits final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Lets the base class draw the cell's text and background first, then lays the check box over
    // them. The box only shows the cell's value: a click changes nothing here, the text is
    // switched by basculeDroit.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(p, option, index);
        // Row 0 holds the titles, and the label, address and ID columns are plain text, so none of
        // them gets a box.
        if (index.row() < 1 || index.column() < TFormUtilisateur::PremiereColonneDroit ||
            index.column() >= TFormUtilisateur::ColonneId)
            return;
        bool nombre = false;
        // An empty or non-numeric text leaves nombre false and draws an unchecked box, as in the
        // row of a camera that was not found.
        const int valeur = index.data().toString().toInt(&nombre);
        const QWidget* vue = option.widget;
        QStyle* style = vue ? vue->style() : QApplication::style();
        const int cote = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, vue);
        QStyleOptionButton coche;
        coche.rect = QRect(0, 0, cote, cote);
        // The box is centred on the cell, then moved left. For a 60 pixel cell starting at x =
        // 300, the centre is 329 and the box is centred on 307.
        coche.rect.moveCenter(option.rect.translated(-TFormUtilisateur::DecalageCoche, 0).center());
        coche.state = QStyle::State_Enabled | (nombre && valeur != 0 ? QStyle::State_On : QStyle::State_Off);
        p->save();
        // The shift could push the box over the neighbouring cell when a column is narrow; the
        // clip keeps it inside its own.
        p->setClipRect(option.rect);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &coche, p, vue);
        p->restore();
    }
};

// The texts are UTF-8 literals with accents in some of them, hence fromUtf8. The parent owns the
// box.
QCheckBox* coche(QWidget* parent, const char* nom, const char* texte)
{
    auto* c = new QCheckBox(QString::fromUtf8(texte), parent);
    c->setObjectName(nom);
    return c;
}

QLabel* libelle(QWidget* parent, const char* nom, const char* texte)
{
    auto* l = new QLabel(QString::fromUtf8(texte), parent);
    l->setObjectName(nom);
    return l;
}

// A panel under its title label, in a block of their own.
struct BlocTitre {
    QWidget* bloc;
    QLabel* titre;
    TPanel* panneau;
};

// With etire the panel takes all the spare height of the block. Without it a stretch below takes
// that height, so the panel stays at the top at its natural size.
BlocTitre blocTitre(QWidget* parent, const char* nomTitre, const char* texte, const char* nomPanneau, bool etire)
{
    auto* bloc = new QWidget(parent);
    auto* colonne = new QVBoxLayout(bloc);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(EcartLignes);
    QLabel* titre = libelle(bloc, nomTitre, texte);
    auto* panneau = new TPanel(bloc);
    panneau->setObjectName(nomPanneau);
    colonne->addWidget(titre);
    colonne->addWidget(panneau, etire ? 1 : 0);
    if (!etire)
        colonne->addStretch(1);
    return {bloc, titre, panneau};
}

} // namespace

// Builds the account and rights blocks side by side, the schedule under them and the buttons last.
// The member pointers are set here and in the functions it calls, so nothing may use them earlier.
void TFormUtilisateur::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    auto* colonnes = new QHBoxLayout;
    colonnes->addWidget(construitCompte(contenu));
    // The stretch of 1 gives the spare width to the rights grid; the account block keeps the width
    // it needs.
    colonnes->addWidget(construitDroits(contenu), 1);
    auto* disposition = new QVBoxLayout(contenu);
    disposition->setContentsMargins(4, 4, 4, 0);
    disposition->setSpacing(EcartLignes);
    // The layout was made without a parent and gets its owner here. Its stretch of 1 sends spare
    // height to the two blocks rather than to the schedule.
    disposition->addLayout(colonnes, 1);
    cbPlanning = coche(contenu, "cbPlanning", "Gestion d'un planning");
    disposition->addWidget(cbPlanning);
    PanelPlanning = new GrilleHebdo(this, OptionsGrilleHebdo::Utilisateurs(), contenu);
    PanelPlanning->setObjectName("PanelPlanning");
    disposition->addWidget(PanelPlanning);
    PlaceContenu(contenu);
    construitBoutons();
}

QWidget* TFormUtilisateur::construitCompte(QWidget* parent)
{
    const BlocTitre b = blocTitre(parent, "LabelPanelLogin", "Login", "PanelLogin", false);
    LabelPanelLogin = b.titre;
    PanelLogin = b.panneau;
    auto* grille = new QGridLayout(PanelLogin);
    grille->setVerticalSpacing(EcartLignes);
    LabelLogin = libelle(PanelLogin, "LabelLogin", "Login");
    EditLogin = new QLineEdit(PanelLogin);
    EditLogin->setObjectName("EditLogin");
    EditLogin->setMaxLength(LongueurLoginUtilisateur);
    LabelPwd = libelle(PanelLogin, "LabelPwd", "Mot de passe");
    EditMdp = new QLineEdit(PanelLogin);
    EditMdp->setObjectName("EditMdp");
    // One less than the size of the password field. The edit counts characters of the typed text,
    // not bytes of a stored form.
    EditMdp->setMaxLength(int(TailleChampMotDePasse) - 1);
    EditMdp->setEchoMode(QLineEdit::Password);
    grille->addWidget(LabelLogin, 0, 0);
    grille->addWidget(EditLogin, 0, 1);
    grille->addWidget(LabelPwd, 1, 0);
    grille->addWidget(EditMdp, 1, 1);
    // The table holds the addresses of the members, so the loop can create each box and store it
    // in one step. The order of the entries is the order on screen.
    const std::pair<QCheckBox**, std::pair<const char*, const char*>> coches[] = {
        {&cbQuit, {"cbQuit", "Quitter"}},
        {&cbAdministrer, {"cbAdministrer", "Administrer"}},
        {&cbAccesDistant, {"cbAccesDistant", "Interface Web"}},
        {&cbMontrerAlarmes, {"cbMontrerAlarmes", "Montrer les alarmes"}},
        {&cbMasquerCommandes, {"cbMasquerCommandes", "Masquer les commandes"}},
        {&cbVerrouillerMosaiques, {"cbVerrouillerMosaiques", "Seulement écrans prédéfinis en Monitoring"}},
        {&cbHistorique, {"cbHistorique", "Historique"}},
        {&cbLoginAutomatique, {"cbLoginAutomatique", "LOGIN AUTOMATIQUE"}},
        {&cbMultiSites, {"cbMultiSites", "Multi-sites"}},
        {&cbAdministrerPlaques, {"cbAdministrerPlaques", "Administrer les plaques"}},
    };
    // Rows 0 and 1 hold the login and the password. The boxes follow, each across both columns:
    // cbQuit in row 2, down to cbAdministrerPlaques in row 11.
    int ligne = 2;
    for (const auto& [membre, noms] : coches)
        grille->addWidget(*membre = coche(PanelLogin, noms.first, noms.second), ligne++, 0, 1, 2);
    return b.bloc;
}

// Creates the grid without rows or columns; InitialiseGrilleDroits gives it its titles and widths.
QWidget* TFormUtilisateur::construitDroits(QWidget* parent)
{
    const BlocTitre b = blocTitre(parent, "LabelPanelDroits", "Autorisations Live / Lecteur", "PanelDroits", true);
    LabelPanelDroits = b.titre;
    PanelDroits = b.panneau;
    GridDroits = new QTableWidget(PanelDroits);
    GridDroits->setObjectName("GridDroits");
    GridDroits->horizontalHeader()->hide();
    GridDroits->verticalHeader()->hide();
    // The cells can't be typed into. Their texts are read back as rights and camera ids, so they
    // change through code only.
    GridDroits->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridDroits->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view doesn't take ownership of a delegate; the grid as parent is what frees it.
    GridDroits->setItemDelegate(new DelegueDroits(GridDroits));
    auto* cadre = new QVBoxLayout(PanelDroits);
    cadre->addWidget(GridDroits);
    return b.bloc;
}

void TFormUtilisateur::construitBoutons()
{
    PlaceBoutonsPanneau(PanelBoutons, {
        {&ButtonSelect, "ButtonSelect", "Ajout Cam"},
        {&ButtonSelectAll, "ButtonSelectAll", "Ajout toutes"},
        {&ButtonSuppr, "ButtonSuppr", "Suppr. Cam"},
        {&ButtonSupprAll, "ButtonSupprAll", "Suppr. Toutes"},
    });
}
