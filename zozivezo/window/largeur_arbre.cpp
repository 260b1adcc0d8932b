/*
 * Computes and applies the width of the tree panel inside its splitter. The constructor reads the
 * width kept in the settings file, then watches the splitter: a drag replaces the choice, and a
 * resize calls Ajuste, which measures the labels, derives the panel width and hands the remaining
 * pixels to the pages. The choice lives only in memory until Retient is called, so a caller that
 * wants it kept must call Retient.
 */
#include "zozivezo/window/largeur_arbre.h"

#include <QEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <system_error>

#include "libs/store/ini/fichier_ini.h"
#include "platform/user_settings.h"

namespace {

constexpr const char* Section = "Zozivezo";
constexpr const char* CleLargeur = "LargeurArbre";
constexpr int LargeurMinimaleArbre = 80;
// The room the widest pages need beside the tree: the weekly grids at their narrowest cells.
constexpr int LargeurPages = 880;

int profondeur(const QTreeWidgetItem* n)
{
    // Counts ancestors: a top-level item gives 0, its child 1.
    int p = 0;
    for (n = n->parent(); n; n = n->parent())
        ++p;
    return p;
}

std::optional<int> litChoix()
{
    const auto fichier = zr8::userSettingsFile();
    if (!fichier)
        return std::nullopt;
    const int32_t largeur = FichierIni(*fichier).LitEntier(Section, CleLargeur, 0);
    // A missing key reads as 0 and falls under the minimum, so it means no choice, just like a
    // stored width below 80.
    return largeur >= LargeurMinimaleArbre ? std::optional<int>(largeur) : std::nullopt;
}

} // namespace

int LargeurLibellesArbre(const QTreeWidget& arbre)
{
    const QFontMetrics fm(arbre.font());
    const int icone = arbre.iconSize().isValid() ? arbre.iconSize().width() : arbre.style()->pixelMetric(QStyle::PM_SmallIconSize);
    // Beside the text: the item's margins and focus frame, the icon and its spacing.
    const int bords = 2 * (arbre.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &arbre) + 1) + 6;
    // A decorated root shifts every item by one more indentation: at depth 2 with an indentation
    // of 20, the text starts after 60 pixels.
    const int racine = arbre.rootIsDecorated() ? 1 : 0;
    int plusLarge = 0;
    // The iterator wants a non-const tree; the loop only reads items.
    for (QTreeWidgetItemIterator i(const_cast<QTreeWidget*>(&arbre)); *i; ++i) {
        const QTreeWidgetItem* n = *i;
        const int texte = fm.horizontalAdvance(n->text(0)) + (n->icon(0).isNull() ? 0 : icone + 4);
        plusLarge = std::max(plusLarge, (profondeur(n) + racine) * arbre.indentation() + texte + bords);
    }
    const int barre = arbre.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, arbre.verticalScrollBar());
    return plusLarge + barre + 2 * arbre.frameWidth();
}

int LargeurPanneauArbre(int besoin, int largeurTotale, std::optional<int> choixUtilisateur)
{
    if (choixUtilisateur)
        return *choixUtilisateur;
    // The minimum is applied last and wins over both limits. With a need of 350 and a total of
    // 1200, the limits are 400 and 320, giving 320; with a total of 900 the pages leave only 20,
    // giving 80.
    return std::max(std::min({besoin, largeurTotale / 3, largeurTotale - LargeurPages}), LargeurMinimaleArbre);
}

LargeurArbre::LargeurArbre(QSplitter* separateur, QTreeWidget* arbre, std::function<int()> marges)
    : QObject(separateur), separateur_(separateur), arbre_(arbre), marges_(std::move(marges)), choix_(litChoix())
{
    // Only the user's drags move the splitter this way; the program's own sizing does not.
    connect(separateur_, &QSplitter::splitterMoved, this, [this] { choix_ = separateur_->sizes().value(0); });
    separateur_->installEventFilter(this);
}

void LargeurArbre::Ajuste()
{
    const int total = separateur_->width() - separateur_->handleWidth();
    if (total <= 0)
        return;
    const int gauche = LargeurPanneauArbre(LargeurLibellesArbre(*arbre_) + marges_(), total, choix_);
    if (separateur_->sizes().value(0) != gauche)
        separateur_->setSizes({gauche, std::max(total - gauche, 0)});
}

void LargeurArbre::Retient() const
{
    const auto fichier = zr8::userSettingsFile();
    if (!choix_ || !fichier)
        return;
    std::error_code erreur;
    std::filesystem::create_directories(fichier->parent_path(), erreur);
    FichierIni ini(*fichier);
    // A file that cannot be read is left as it is rather than rewritten.
    if (!ini.Lisible())
        return;
    ini.EcritEntier(Section, CleLargeur, *choix_);
    ini.Enregistre();
}

bool LargeurArbre::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == separateur_ && evenement->type() == QEvent::Resize)
        Ajuste();
    return QObject::eventFilter(objet, evenement);
}
