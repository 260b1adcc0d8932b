/*
 * Keeps a numbered list of measures per pane, one memo for live and one for playback. A guarded
 * message leads to a hand-off file, whose path comes from the pane's camera in live and from the
 * pane and file number in playback. The line it names is edited into the memo's current text, then
 * the file is deleted. The overlay, not a place file, positions the pair.
 */
#include "viewer/shell/donnees/d_mesures.h"

#include <QVBoxLayout>
#include <system_error>

#include "platform/fichier_octets.h"
#include "platform/qt/texte_qt.h"
#include "viewer/panes/table_voies.h"
#include "viewer/shell/donnees/lignes_mesures.h"
#include "viewer/shell/donnees/style_donnees.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"
#include "controls/tcolor.h"

namespace {

constexpr int32_t CouleurFondDMesures = 0x0A1700;
constexpr int32_t CouleurMemoDMesures = 14671839;
constexpr int LargeurClientDMesures = 488, HauteurClientDMesures = 281;

} // namespace

// No path function is handed to the base, unlike the keypad window, because the overlay decides
// the place. The clock is held by reference and must outlive the window.
TDMesures::TDMesures(int numero, zr8::Clock* horloge)
    : FenetrePaire("DMesures", numero, nullptr, zr8::versQColor(CouleurFondDMesures)), horloge_(horloge ? *horloge : zr8::clock())
{
    Garde.DernierTraitement = horloge_.nowMs();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFont(QFont("Tahoma"));
    ColoreControle(this, CouleurFondDMesures);
    resize(LargeurClientDMesures, HauteurClientDMesures);
    auto* pile = new QVBoxLayout(this);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);
    // The overlay sizes the window over the pane's lower third, however low.
    pile->setSizeConstraint(QLayout::SetNoConstraint);
    // The branding marker takes the scroll bars away.
    std::error_code erreur;
    // A failed lookup gives false through the error code, so the scroll bars then stay available.
    const bool sansBarres = std::filesystem::exists(Visu().Dossiers.DossierBase / "varnok.ini", erreur);
    const Qt::ScrollBarPolicy barres = sansBarres ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    Memo1 = MemoDonnees(this, "Memo1", CouleurMemoDMesures);
    Memo2 = MemoDonnees(this, "Memo2", CouleurMemoDMesures);
    MemoTmp = MemoDonnees(this, "MemoTmp", CouleurMemoDMesures);
    for (QPlainTextEdit* memo : {Memo1, Memo2, MemoTmp}) {
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setVerticalScrollBarPolicy(barres);
        memo->setHorizontalScrollBarPolicy(barres);
        pile->addWidget(memo);
    }
    // MontreJeu never touches MemoTmp, so this single hide keeps the scratch memo out of the
    // layout for good.
    MemoTmp->hide();
    MontreJeu(true);
}

void TDMesures::MontreJeu(bool live)
{
    Memo1->setVisible(live);
    Memo2->setVisible(!live);
}

void TDMesures::AppliqueCouleurCle()
{
    ColoreControle(Memo1, CouleurFondDMesures);
    ColoreControle(Memo2, CouleurFondDMesures);
}

void TDMesures::LitFichierMesures(bool lecture, int32_t numero)
{
    if (!EstTexte())
        return;
    // Window 1 serves pane 0 and window 16 pane 15. The EstTexte test has to come first, since
    // background window 17 would give index 16.
    const int voie = NumeroFenetre - 1;
    const auto& donnees = Visu().Dossiers.DossierDonnees;
    std::filesystem::path fichier;
    if (lecture) {
        fichier = CheminMesuresLecture(donnees, voie, numero);
    } else {
        // The guard lives only to the end of this branch: the camera number is read under it,
        // while the slower file access below runs without it.
        GardeSectionUnitaire garde(voie);
        fichier = CheminMesuresLive(donnees, TableVoies[voie].NumeroCamera);
    }
    const auto contenu = zr8::readFileBytes(fichier);
    if (!contenu)
        return;
    const LigneMesures ligne = LitFichierMesuresTexte(*contenu);
    // A file that names no line or no text leaves the memo as it is.
    if (ligne.Ligne && ligne.Texte) {
        QPlainTextEdit* memo = lecture ? Memo2 : Memo1;
        const std::string actuel = zr8::depuisQString(memo->toPlainText());
        // The whole text is rebuilt in the hidden memo and then copied in one step, so the visible
        // memo goes straight from the old lines to the new ones.
        MemoTmp->setPlainText(
            zr8::versQString(EditeLigneMesures(actuel, *ligne.Ligne, *ligne.Texte)));
        memo->setPlainText(MemoTmp->toPlainText());
        if (!TimerInit->isActive())
            MasqueCle();
    }
    // Once read, the file goes even if it named no line or text; the keypad window, by contrast,
    // leaves a file it does not show.
    std::error_code erreur;
    std::filesystem::remove(fichier, erreur);
}

void TDMesures::ApplicationEvents1Message(uint32_t id, uint32_t, uint32_t lParam)
{
    const auto message = Visu().Messages.trouve(id);
    if (!message || (*message != MessageZr8::NEW_MESURES && *message != MessageZr8::MAG_MESURES))
        return;
    // The file number in lParam counts only in playback; the live path is found from the camera
    // instead.
    if (Garde.Accepte(horloge_.nowMs()))
        LitFichierMesures(*message == MessageZr8::MAG_MESURES, static_cast<int32_t>(lParam));
}

void AspectMesures(std::vector<std::unique_ptr<TDMesures>>& fenetres, bool live)
{
    for (auto& fenetre : fenetres)
        fenetre->MontreJeu(live);
}
