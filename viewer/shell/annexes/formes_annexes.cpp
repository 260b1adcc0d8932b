/*
 * Builds the instruction viewer, the playback photo and the information box on a common base whose
 * close event only hides the window, so their contents outlast a close. All three are tool windows
 * kept on top. CentreSurPrincipale places the instruction viewer at its first showing and the
 * information box at each notice. AfficheFenetreInfo looks for the box among the top-level
 * windows, so its callers need no pointer to it.
 */
#include "viewer/shell/annexes/formes_annexes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QScreen>
#include <QVBoxLayout>

#include "controls/tcolor.h"
#include "platform/qt/texte_qt.h"
#include "viewer/panes/habillage_lecteur.h"
#include "viewer/shell/annexes/image_ajustee.h"

namespace {

// TColor holds blue in the high byte and red in the low one: 0x0000FF is pure red, and 16777175 is
// 0xFFFFD7, full blue and green with a little less red.
constexpr TColor Bordeaux = 0x000080;
constexpr TColor Rouge = 0x0000FF;
constexpr TColor CyanClair = 16777175;

void Fond(QWidget& fenetre, QColor couleur)
{
    QPalette p = fenetre.palette();
    p.setColor(QPalette::Window, couleur);
    fenetre.setPalette(p);
    fenetre.setAutoFillBackground(true);
}

} // namespace

void FormeAnnexe::closeEvent(QCloseEvent* evenement)
{
    // Ignoring the event stops Qt from carrying out the close; the window is then hidden by hand.
    evenement->ignore();
    hide();
}

QFont PoliceSegoe(int pixels, bool gras)
{
    QFont police;
    police.setFamilies({"Segoe UI", "sans-serif"});
    police.setStyleHint(QFont::SansSerif);
    // A size in pixels, not points, keeps the text in proportion to windows of fixed pixel size
    // whatever the screen's DPI.
    police.setPixelSize(pixels);
    police.setBold(gras);
    return police;
}

void CentreSurPrincipale(QWidget& fenetre)
{
    // The screen's available area is only the starting value: a visible main window replaces it, a
    // hidden one does not.
    QRect zone = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            zone = w->frameGeometry();
    // The frame's rectangle, title bar included, is the right one to centre, because move() places
    // the frame's corner too.
    QRect r = fenetre.frameGeometry();
    r.moveCenter(zone.center());
    fenetre.move(r.topLeft());
}

TDConsigne::TDConsigne() : FormeAnnexe("DConsigne")
{
    setWindowTitle("Consignes ");
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("Memo1");
    Memo->setReadOnly(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BoutonAcquitter = new TQJBouton(this);
    BoutonAcquitter->setObjectName("BoutonAcquitter");
    BoutonAcquitter->SetCaption("Acquitter");
    BoutonAcquitter->setMinimumSize(100, 28);
    BoutonAcquitter->SetColorFrom(Bordeaux);
    BoutonAcquitter->SetColorTo(Rouge);
    // A light red outline: the dark red top of the face would not show on a dark look.
    BoutonAcquitter->SetBorderColor(0x8080FF);
    BoutonAcquitter->SetBorderVisible(true);
    AppliqueCouleursLook(*this);
    BoutonAcquitter->OnClick = [this](QObject*) { hide(); };
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(Memo);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(BoutonAcquitter);
    colonne->addLayout(bas);
    resize(480, 300);
}

void TDConsigne::showEvent(QShowEvent* evenement)
{
    // Centring once keeps the place the user has since moved the window to when it is shown again.
    if (!centree_)
        CentreSurPrincipale(*this);
    centree_ = true;
    FormeAnnexe::showEvent(evenement);
}

TPhotoMagneto::TPhotoMagneto() : FormeAnnexe("PhotoMagneto")
{
    setWindowTitle("Photo");
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    Fond(*this, Qt::black);
    Image1 = new ImageAjustee(this);
    Image1->setObjectName("Image1");
    (new QVBoxLayout(this))->addWidget(Image1);
    layout()->setContentsMargins(0, 0, 0, 0);
    setGeometry(0, 0, 160, 120);
}

void TPhotoMagneto::AffichePhoto(const QImage& image)
{
    Image1->setPixmap(QPixmap::fromImage(image));
    // The layout has no margins, so the label's hint is also the right inner size for the window:
    // a 640x480 picture that fits the screen opens at 640x480.
    resize(Image1->sizeHint());
}

TFenetreInfo::TFenetreInfo(int dureeMs) : FormeAnnexe("FenetreInfo")
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    Fond(*this, zr8::versQColor(CyanClair));
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setFont(PoliceSegoe(27, true));
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(p);
    (new QVBoxLayout(this))->addWidget(Label1);
    setFixedSize(488, 219);
    Timer1 = new QTimer(this);
    Timer1->setInterval(dureeMs);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // The timer repeats by default; without this stop it would go on firing and could hide a
        // later notice too early.
        Timer1->stop();
        hide();
    });
}

void TFenetreInfo::AfficheInfo(const std::string& texte)
{
    Label1->setText(zr8::versQString(texte));
    // Starting a running timer restarts it: with 5000 ms, a second notice arriving at 2000 stays
    // until 7000.
    Timer1->start();
    CentreSurPrincipale(*this);
    show();
}

void AfficheFenetreInfo(const std::string& texte)
{
    // The class declares no Q_OBJECT, so qobject_cast cannot pick it out and dynamic_cast is used.
    // With no such window the text is dropped.
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (auto* info = dynamic_cast<TFenetreInfo*>(fenetre))
            info->AfficheInfo(texte);
}
