/*
 * Turns a face message into list rows and a picture. The message handler drops repeats, the file
 * reader writes each recognition into the ring and then into the list row of the same number, and
 * a single-shot timer loads the picture of the current row. Ring and list share their row numbers,
 * so the picture path is looked up in the ring by the list's current row. All of it touches
 * widgets, so it must run on the GUI thread.
 */
#include "viewer/shell/donnees/d_recoface.h"

#include <QApplication>
#include <QVBoxLayout>

#include "controls/minuterie.h"
#include "platform/recorder_path.h"
#include "viewer/shell/donnees/ligne_neuve.h"
#include "viewer/base/etat_visualisateur.h"

namespace {

constexpr int LargeurFenetreDRecoface = 271, HauteurFenetreDRecoface = 624;
constexpr int HauteurListe = 432, HauteurLigneDRecoface = 39, HauteurPanel = 26;
constexpr int DelaiResizeMsDRecoface = 10, DelaiAfficheMs = 250;
// A second message within this many ms of the last one handled (and not in the same ms) is a
// copy of the same broadcast.
constexpr int64_t GardeMs = 20;

QFont PoliceDRecoface(int pixels, bool gras)
{
    QFont police("Tahoma");
    police.setPixelSize(pixels);
    police.setBold(gras);
    return police;
}

} // namespace

TD_RecoFace::TD_RecoFace(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName("D_RecoFace");
    setWindowTitle("Reconnaissance faciale");
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0xDF, 0xDD, 0xDF)); // 14671839
    setPalette(fond);
    setFont(QFont("Tahoma", 8));
    Liste = new QListWidget(this);
    Liste->setObjectName("Liste");
    Liste->setFont(PoliceDRecoface(32, true));
    Liste->setFixedHeight(HauteurListe);
    Liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste->setTextElideMode(Qt::ElideNone); // the name shows, the path stays out of sight
    // The rows exist from the start because new lines are written in place, at the number the ring
    // gives. At 39 pixels each, about 11 fit in the 432 of the list.
    for (int i = 0; i < NombreLignesRecoFace; ++i)
        (new QListWidgetItem(Liste))->setSizeHint(QSize(LargeurFenetreDRecoface, HauteurLigneDRecoface));
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setScaledContents(true);
    // An explicit minimum replaces the one QLabel derives from its pixmap, so a large picture
    // cannot force the window to grow.
    Image1->setMinimumSize(1, 1);
    Panel1 = new QLabel(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(HauteurPanel);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFont(PoliceDRecoface(13, true));
    Panel1->setStyleSheet("color: blue");
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(Liste);
    disposition->addWidget(Image1, 1);
    disposition->addWidget(Panel1);
    TimerResize = zr8::Minuterie(this, DelaiResizeMsDRecoface, true, [this] { resize(tailleCreation_); });
    TimerAffiche = zr8::Minuterie(this, DelaiAfficheMs, true, [this] { AffichePhotoVisage(); });
    connect(Liste, &QListWidget::itemClicked, this, [this] { ListeClick(); });
    // FormCreate: top left of the screen; the size is kept but the window may be resized freely.
    move(0, 0);
    // With the list at 432 and the panel at 26, the stretching picture gets the remaining 166 of
    // the 624 pixels.
    resize(LargeurFenetreDRecoface, HauteurFenetreDRecoface);
    tailleCreation_ = size();
    DernierTraitement = Maintenant();
}

int64_t TD_RecoFace::Maintenant() const { return (Horloge ? *Horloge : zr8::clock()).nowMs(); }

void TD_RecoFace::ApplicationEvents1Message(uint32_t id, uint32_t, uint32_t)
{
    const auto message = Visu().Messages.trouve(id);
    if (message != MessageZr8::NEW_RECO_FACE && message != MessageZr8::MAG_RECO_FACE)
        return;
    const int64_t maintenant = Maintenant();
    // With the last message handled at 1000 ms, one at 1000 passes, those from 1001 to 1019 are
    // dropped and one at 1020 passes. A dropped message does not move the reference time.
    const int64_t ecart = maintenant - DernierTraitement;
    if (ecart >= 1 && ecart < GardeMs)
        return;
    DernierTraitement = maintenant;
    LitFichierRecoFace();
}

void TD_RecoFace::LitFichierRecoFace()
{
    for (const Reconnaissance& r : LitReconnaissancesRemises(FichierRecoFace(Visu().Dossiers.DossierDonnees))) {
        const std::string ligne = LigneRecoFace(r);
        const int place = anneau_.Ecrit(ligne);
        MontreLigneNeuve(*Liste, place, ligne, Bip);
    }
    // Starting a running timer begins its delay again, so messages in quick succession load one
    // picture.
    TimerAffiche->start();
}

void TD_RecoFace::ListeClick() { AffichePhotoVisage(); }

void TD_RecoFace::AffichePhotoVisage()
{
    // A click shows the picture at once, and stopping the timer saves a second load.
    TimerAffiche->stop();
    const int ligne = Liste->currentRow();
    if (ligne < 0)
        return;
    const std::string chemin = CheminDeLigne(anneau_.Contenu()[static_cast<std::size_t>(ligne)]);
    if (chemin.empty())
        return;
    // The engine's path never reaches the file system as given.
    const auto local = zr8::localPathOfRecorderPath(chemin);
    if (!local)
        return;
    // Loading into a local pixmap leaves the picture on screen untouched when the file cannot be
    // read.
    QPixmap photo;
    if (!photo.load(QString::fromStdString(local->string())))
        return;
    Image1->setPixmap(photo);
    if (const auto heure = HeureDeChemin(chemin))
        Panel1->setText(QString::fromStdString(*heure));
}

// Clears ring and texts together so that they stay in step; the items themselves remain for later
// lines.
void TD_RecoFace::VideListe()
{
    anneau_.Vide();
    for (int i = 0; i < Liste->count(); ++i)
        Liste->item(i)->setText(QString());
}
