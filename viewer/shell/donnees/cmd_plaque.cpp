/*
 * Takes plate readings from hand-off files into a ring of lines and shows that ring in a list
 * widget. A registered message names the file; its lines go through normalisation and the repeat
 * filter, or straight to the list when the details box is ticked. The ring's place and the list's
 * row are the same number, so a selected row is looked up in the ring, both for the jump to
 * playback and for adding a plate. The constructor stores the shared design size, and a later
 * resize to another size starts a timer that puts it back.
 */
#include "viewer/shell/donnees/cmd_plaque.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QResizeEvent>
#include <chrono>

#include "controls/minuterie.h"
#include "controls/qjv_bouton.h"
#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "viewer/shell/donnees/ligne_neuve.h"
#include "viewer/shell/donnees/saut_plaque.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_visualisateur.h"
#include "libs/recordings/plaques.h"

namespace {

constexpr int LargeurFenetre = 227, HauteurFenetre = 432;
constexpr int HauteurLigneCmdPlaque = 39;
constexpr int DelaiResizeMs = 10;
constexpr char Legende[] = "quelvoZR8";

// The design size, shared by the eight windows: a resize is undone to it.
QSize& TailleGardee()
{
    // A default QSize is invalid, which is how resizeEvent knows that no window has stored the
    // design size yet.
    static QSize taille;
    return taille;
}

bool DroitAjout()
{
    // Either free access or the administrator right of the user's record is enough.
    const DroitsVisu& d = Droits();
    return d.AccesLibre || d.FicheUtilisateur.DroitAdministrer();
}

} // namespace

TCmdPlaque::TCmdPlaque(int numero, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), NumeroFenetre(numero)
{
    setObjectName(QString("CmdPlaque%1").arg(numero));
    setWindowTitle(zr8::versQString(zr8::ansi("Plaques d'immatriculation")));
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0xDF, 0xDF, 0xDF));
    setPalette(fond);
    setFont(QFont("Tahoma", 8));
    Liste = new QListWidget(this);
    Liste->setObjectName("Liste");
    QFont grande("Tahoma");
    grande.setPixelSize(32);
    grande.setBold(true);
    Liste->setFont(grande);
    Liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste->setTextElideMode(Qt::ElideNone); // the plate shows, the stamp stays out of sight
    Liste->setGeometry(0, 0, LargeurFenetre, HauteurLigneCmdPlaque * NombreLignesPlaques + 4);
    // The rows exist from the start, so a place in the ring can be written to its row at once; a
    // row without a reading can therefore be selected too.
    for (int i = 0; i < NombreLignesPlaques; ++i) {
        auto* item = new QListWidgetItem(Liste);
        item->setSizeHint(QSize(LargeurFenetre, HauteurLigneCmdPlaque));
    }
    FlagDetails = new QCheckBox(zr8::versQString(zr8::ansi("Afficher les détails")), this);
    FlagDetails->setObjectName("FlagDetails");
    // The box as wide as its caption needs, at least its design width; the button just right of it,
    // narrowed when needed so that it ends inside the window's design width.
    FlagDetails->setGeometry(4, HauteurFenetre - 30, std::max(120, FlagDetails->sizeHint().width()), 24);
    BoutonEnreg = new TQJBouton(this);
    BoutonEnreg->setObjectName("BoutonEnreg");
    BoutonEnreg->SetCaption("Ajout en BDD");
    const int gaucheBouton = FlagDetails->geometry().right() + 3;
    // With the box at x 4 and 120 wide, right() is 123, the button starts at 126 and takes its
    // full 96, ending at 222. A box 140 wide moves the start to 146 and leaves 227 - 2 - 146 = 79.
    BoutonEnreg->setGeometry(gaucheBouton, HauteurFenetre - 34, std::min(96, LargeurFenetre - 2 - gaucheBouton), 30);
    BoutonEnreg->OnClick = [this](QObject*) { BoutonEnregClick(); };
    TimerResize = zr8::Minuterie(this, DelaiResizeMs, true, [this] { TimerResizeTimer(); });
    connect(Liste, &QListWidget::itemDoubleClicked, this, [this] { ListeDblClick(); });
    // FormCreate: top left of the screen, the design size kept, the button only with local files.
    move(0, 0);
    resize(LargeurFenetre, HauteurFenetre);
    TailleGardee() = QSize(LargeurFenetre, HauteurFenetre);
    BoutonEnreg->setVisible(Visu().Mots.EnregistreurLocal != 0);
}

int64_t TCmdPlaque::Maintenant() const
{
    if (Horloge)
        return Horloge();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void TCmdPlaque::ApplicationEvents1Message(uint32_t id, uint32_t wParam, uint32_t lParam)
{
    // An id that is not registered gives an empty result, which differs from NEW_PLAQUE and so
    // returns here as well.
    if (Visu().Messages.trouve(id) != MessageZr8::NEW_PLAQUE)
        return;
    const auto numero = static_cast<int32_t>(wParam);
    // A number announced twice in a row is read once. FichierLu is needed because DernierFichier
    // starts at 0, which would otherwise hide a first file numbered 0.
    if (static_cast<int32_t>(lParam) != NumeroCamera || (FichierLu && numero == DernierFichier))
        return;
    LitFichierPlaque(numero);
    // Recorded even if the file gave nothing, so the same number is not tried again until another
    // one has come in between.
    DernierFichier = numero;
    FichierLu = true;
}

void TCmdPlaque::LitFichierPlaque(int32_t numero)
{
    const auto lignes = LitLecturesRemises(FichierPlaqueRemis(Visu().Dossiers.DossierDonnees, numero));
    if (!lignes)
        return;
    for (const std::string& ligne : *lignes) {
        // With the details on, the line is listed as it came: no minimum length, no normalising,
        // no repeat filter.
        if (FlagDetails->isChecked())
            Liste_(LigneLecture(ligne, Maintenant()));
        else
            AjouteLecturePlaque(ligne);
    }
}

void TCmdPlaque::AjouteLecturePlaque(std::string lecture)
{
    if (lecture.size() < 4)
        return;
    NormaliseLecture(lecture);
    // One moment serves both the repeat test and the stamp, so the two cannot disagree.
    const int64_t maintenant = Maintenant();
    if (!LectureRepetee(anneau_.Lignes(), lecture, maintenant))
        Liste_(LigneLecture(lecture, maintenant));
}

// The newest line, selected, with a beep.
void TCmdPlaque::Liste_(const std::string& ligne)
{
    // The ring is written first because it decides which row the list must update.
    const int place = anneau_.Ecrit(ligne);
    MontreLigneNeuve(*Liste, place, ligne, Bip);
}

void TCmdPlaque::ListeDblClick()
{
    const int ligne = Liste->currentRow();
    if (ligne < 0 || !Principale)
        return;
    // A row whose line yields no moment, such as one not yet filled, does nothing.
    if (const auto moment = MomentDeLigne(anneau_.Lignes()[static_cast<std::size_t>(ligne)]))
        SautLecturePlaque(*Principale, *moment, NomCamera);
}

void TCmdPlaque::Boite(const std::string& texte) const
{
    zr8::Boite(texte, Legende);
}

// Check, ask, then add under the file's lock, where the check is made again: the lock is never
// held while the question is open.
void TCmdPlaque::BoutonEnregClick()
{
    if (!Visu().Mots.EnregistreurLocal)
        return;
    if (!DroitAjout())
        return Boite(zr8::ansi("Opération non autorisée"));
    const int ligne = Liste->currentRow();
    const std::string plaque = ligne < 0 ? std::string() : PlaqueDeLigne(anneau_.Lignes()[static_cast<std::size_t>(ligne)]);
    if (plaque.empty())
        return Boite(zr8::ansi("Veuillez sélectionner une plaque"));
    const auto& donnees = Visu().Dossiers.DossierDonnees;
    // When the known plates cannot be consulted the question is still asked; AjoutePlaqueConnue
    // then gives the final answer.
    if (PlaqueConnue(donnees, plaque).value_or(false))
        return Boite(zr8::ansi("Cette plaque est déjà en BDD"));
    zr8::DemandeMessage question;
    // The cuts to 20 and 30 characters shorten the question alone; the whole plate is passed on to
    // be added.
    question.texte = zr8::ansi("Souhaitez-vous ajouter la plaque <") + plaque.substr(0, 20) +
                     zr8::ansi("> en BDD pour la caméra ") + NomCamera.substr(0, 30) + "?";
    question.titre = Legende;
    question.style = zr8::BoiteOuiNon;
    if (zr8::messageService().affiche(question) != zr8::ReponseOui)
        return;
    // DejaPresente can still come back here, since the plate may have been added while the
    // question was open.
    switch (AjoutePlaqueConnue(donnees, plaque, NumeroCamera, Renomme)) {
    case IssueAjoutPlaque::Ajoutee:
        return Boite(zr8::ansi("La plaque a été ajouté en BDD pour cette caméra"));
    case IssueAjoutPlaque::DejaPresente:
        return Boite(zr8::ansi("Cette plaque est déjà en BDD"));
    case IssueAjoutPlaque::Pleine:
        return Boite("La liste des plaques est pleine");
    case IssueAjoutPlaque::Echec:
        return Boite(zr8::ansi("La plaque n'a pas pu être ajoutée"));
    }
}

void TCmdPlaque::closeEvent(QCloseEvent* evenement)
{
    // Refusing the close keeps the object, its ring and its list, so the readings are still there
    // when the window is shown again.
    evenement->ignore();
    hide();
}

void TCmdPlaque::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    // The size is put back from a timer, not inside the event. start() on a running timer begins
    // the delay again, so a drag is undone 10 ms after its last step, and the resize to the design
    // size does not start it anew.
    if (TailleGardee().isValid() && evenement->size() != TailleGardee())
        TimerResize->start();
}

void TCmdPlaque::TimerResizeTimer()
{
    TimerResize->stop();
    resize(TailleGardee());
}
