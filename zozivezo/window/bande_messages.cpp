#include "zozivezo/window/bande_messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedLayout>

#include "controls/qjv_bouton.h"
#include "platform/cp1252.h"
#include "platform/fichier_octets.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/skin/applique_skin.h"
#include "libs/store/journal_programme.h"

namespace {

constexpr int HauteurBande = 80;
constexpr int LargeurBouton = 150, HauteurBouton = 22;
// The three rows of buttons and their gaps, centred in the band's height.
constexpr int Ecart = 4, Marge = (HauteurBande - 3 * HauteurBouton - 2 * Ecart) / 2;

// The data-modified picture: a page with a pencil over it, in the warning orange.
QPixmap imageDonneesModifiees()
{
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 170, 40), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}}));
    p.setPen(QPen(QColor(255, 170, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 12), QPointF(14, 4));
    return image;
}

// A memo that says what it holds while it is empty.
QPlainTextEdit* memo(QWidget* parent, const char* nom, const char* vide)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(nom);
    m->setPlaceholderText(QString::fromUtf8(vide));
    m->setReadOnly(true);
    m->setMaximumBlockCount(5000);
    QObject::connect(m, &QPlainTextEdit::textChanged, m, [m] {
        m->verticalScrollBar()->setValue(m->verticalScrollBar()->maximum());
    });
    return m;
}

// Every button of the bar as wide as the longest caption ("Archiver les données") and as high:
// two even columns.
TQJBouton* boutonBandeMessages(QWidget* parent, const char* nom, const char* texte)
{
    auto* b = new TQJBouton(parent);
    b->setObjectName(nom);
    b->SetCaption(QString::fromUtf8(texte));
    b->setFixedSize(LargeurBouton, HauteurBouton);
    b->setProperty("Tag", 0);
    return b;
}

} // namespace

BandeMessages::BandeMessages(QWidget* parent) : QWidget(parent)
{
    setObjectName("PanelLog");
    setFixedHeight(HauteurBande);
    auto* ligne = new QHBoxLayout(this);
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->setSpacing(0);
    PanelBoutons = new QWidget(this);
    PanelBoutons->setObjectName("PanelBoutons");
    // Three 22-pixel buttons fill the band's height: the archive button starts a second column.
    auto* grille = new QGridLayout(PanelBoutons);
    grille->setContentsMargins(Ecart, Marge, Ecart, Marge);
    grille->setSpacing(Ecart);
    ButtonMessages = boutonBandeMessages(PanelBoutons, "ButtonMessages", "Messages");
    ButtonAlarmes = boutonBandeMessages(PanelBoutons, "ButtonAlarmes", "Alarmes");
    ButtonHistorique = boutonBandeMessages(PanelBoutons, "ButtonHistorique", "Historique");
    BoutonArchiver = boutonBandeMessages(PanelBoutons, "BoutonArchiver", "Archiver les données");
    int ligneGrille = 0;
    for (TQJBouton* b : {ButtonMessages, ButtonAlarmes, ButtonHistorique})
        grille->addWidget(b, ligneGrille++, 0);
    grille->addWidget(BoutonArchiver, 0, 1, Qt::AlignTop);
    // The data-modified picture sits in the bar, under the archive button, not between the panels.
    ImageDataStatus = new QLabel(PanelBoutons);
    ImageDataStatus->setPixmap(imageDonneesModifiees());
    ImageDataStatus->setObjectName("ImageDataStatus");
    ImageDataStatus->setToolTip(QString::fromUtf8("Les données ont été modifiées"));
    ImageDataStatus->setFixedSize(16, 16);
    ImageDataStatus->hide();
    grille->addWidget(ImageDataStatus, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    auto* pile = new QWidget(this);
    auto* memos = new QStackedLayout(pile);
    MemoMessages = memo(pile, "MemoMessages", "Aucun message");
    MemoAlarmes = memo(pile, "MemoAlarmes", "Aucune alarme");
    MemoJournal = memo(pile, "MemoJournal", "Journal vide");
    for (QPlainTextEdit* m : {MemoMessages, MemoAlarmes, MemoJournal})
        memos->addWidget(m);
    ligne->addWidget(PanelBoutons);
    ligne->addWidget(pile, 1);
    ButtonMessages->OnClick = [this](QObject*) { ButtonMessagesClick(); };
    ButtonAlarmes->OnClick = [this](QObject*) { ButtonAlarmesClick(); };
    ButtonHistorique->OnClick = [this](QObject*) { ButtonHistoriqueClick(); };
}

void BandeMessages::ButtonMessagesClick() { montre(MemoMessages, ButtonMessages); }

void BandeMessages::ButtonAlarmesClick() { montre(MemoAlarmes, ButtonAlarmes); }

void BandeMessages::ButtonHistoriqueClick() { montre(MemoJournal, ButtonHistorique); }

void BandeMessages::montre(QPlainTextEdit* memo, TQJBouton* boutonBandeMessages)
{
    // The stack alone shows and hides its memos: it sizes only the one it shows, so a memo shown
    // by hand beside it would keep the size it was made with.
    if (auto* pile = qobject_cast<QStackedLayout*>(memo->parentWidget()->layout()))
        pile->setCurrentWidget(memo);
    for (TQJBouton* b : {ButtonMessages, ButtonAlarmes, ButtonHistorique})
        b->setProperty("Tag", b == boutonBandeMessages ? 1 : 0);
    AppliqueLookBoutons();
}

void BandeMessages::TraduitMessages(const TableMessages& avant)
{
    QStringList lignes = MemoMessages->toPlainText().split('\n');
    bool traduites = false;
    for (QString& ligne : lignes) {
        const QString dite =
            zr8::versQString(TraduitLigne(zr8::depuisQString(ligne), avant, Langue().MessagesLangue));
        traduites = traduites || dite != ligne;
        ligne = dite;
    }
    if (traduites)
        MemoMessages->setPlainText(lignes.join('\n'));
}

void BandeMessages::AppliqueLookBoutons()
{
    for (TQJBouton* b : {ButtonMessages, ButtonAlarmes, ButtonHistorique})
        AppliqueSkinBoutonMenu(b, b->property("Tag").toInt() != 0);
    AppliqueSkinBoutonMenu(BoutonArchiver, false);
    for (TQJBouton* b : {ButtonMessages, ButtonAlarmes, ButtonHistorique, BoutonArchiver})
        DetacheBoutonDuFond(b);
}

void BandeMessages::ChargeJournal()
{
    std::optional<std::string> contenu = zr8::readFileBytes(FichierProgramme(".log"));
    if (!contenu)
        return;
    std::erase(*contenu, '\r');
    MemoJournal->setPlainText(QString::fromStdString(zr8::utf8OrCp1252ToUtf8(*contenu)));
}
