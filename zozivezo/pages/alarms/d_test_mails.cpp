/*
 * Shows a small dialog that sends one test mail through an outside program and reports the
 * outcome. A click goes from BoutonTestMailClick through EnvoieMailTest to lanceMailer on the main
 * thread, so the dialog does not respond until the mailer ends or its time runs out. The mailer's
 * result is written in LabelInfo; only a lack of memory comes back as a return value and opens the
 * error box.
 */
#include "zozivezo/pages/alarms/d_test_mails.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <new>

#include "controls/qjv_bouton.h"
#include "controls/tcolor.h"
#include "libs/store/etat_programme.h"
#include "platform/boite_message.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/process.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/alarms/commande_mail_test.h"
#include "zozivezo/skin/panneau.h"
#include "zozivezo/skin/polices_skin.h"

namespace {

// The dialog's own background, RGB (14, 211, 255); it takes no skin.
constexpr TColor CouleurDialogue = 0xFFD30E;

TQJBouton* boutonDTestMails(QWidget* parent, const char* nom, const char* texte)
{
    auto* b = new TQJBouton(parent);
    b->setObjectName(nom);
    b->SetCaption(QString::fromUtf8(texte));
    b->setFixedSize(90, 25);
    return b;
}

} // namespace

TDTestMails::TDTestMails(QWidget* proprietaire) : QDialog(proprietaire, Qt::Dialog)
{
    setObjectName("DTestMails");
    setWindowTitle(QStringLiteral("Test Mails"));
    FixeCouleurFond(this, CouleurDialogue);
    auto* champs = new QFormLayout(this);
    EditSmtpExpeEmail = new QLineEdit(this);
    EditSmtpExpeEmail->setObjectName("EditSmtpExpeEmail");
    EditSmtpExpeEmail->setMinimumWidth(260);
    champs->addRow(QStringLiteral("Adresse destinataire"), EditSmtpExpeEmail);
    LabelInfo = new QLabel(this);
    LabelInfo->setObjectName("LabelInfo");
    QPalette bleu = LabelInfo->palette();
    bleu.setColor(QPalette::WindowText, Qt::blue);
    LabelInfo->setPalette(bleu);
    champs->addRow(LabelInfo);
    BoutonTestMail = boutonDTestMails(this, "BoutonTestMail", "Test Mails");
    QJBouton1 = boutonDTestMails(this, "QJBouton1", "Fermer");
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BoutonTestMail);
    boutons->addWidget(QJBouton1);
    champs->addRow(boutons);
    // The handlers capture this; the buttons are children of the dialog and do not outlive it.
    BoutonTestMail->OnClick = [this](QObject*) { BoutonTestMailClick(); };
    QJBouton1->OnClick = [this](QObject*) { QJBouton1Click(); };
}

// Example: an owner centred on (960, 540) and a dialog of 400 by 200, whose own centre is (199,
// 99), give a top left corner at (761, 441). Without a parent the position is left as it is.
void TDTestMails::showEvent(QShowEvent* evenement)
{
    // Centred on the main window.
    if (const QWidget* proprietaire = parentWidget())
        move(proprietaire->window()->frameGeometry().center() - rect().center());
    QDialog::showEvent(evenement);
}

void TDTestMails::BoutonTestMailClick()
{
    LabelInfo->setText(QStringLiteral("Envoi en cours ..."));
    LabelInfo->repaint(); // the mailer holds the main thread: show the text before it starts
    if (EnvoieMailTest() != 0) {
        zr8::Boite(zr8::ansi("Erreur général d'envoi"), "Erreur", zr8::BoiteOk);
    }
}

int TDTestMails::EnvoieMailTest()
{
    int resultat = 0;
    try {
        resultat = lanceMailer();
    } catch (const std::bad_alloc&) {
        LabelInfo->setText(QStringLiteral("Erreur Mémoire"));
        return -1;
    }
    zr8::clock().sleepMs(AttenteApresEnvoiMs);
    // A mailer that was not found or ran too long arrives here as -1 and is shown as "Erreur :
    // -1". The attempt still returns 0, so no box opens for it.
    LabelInfo->setText(resultat == 0 ? QStringLiteral("Mail envoyé") : QStringLiteral("Erreur : %1").arg(resultat));
    return 0;
}

int TDTestMails::lanceMailer()
{
    // Built anew at each click from the current settings and address.
    const CommandeMail commande = CommandeMailTest(
        Etat().ParametresSmtpTest, zr8::depuisQString(EditSmtpExpeEmail->text()), Etat().Look.TitreLook);
    const std::optional<std::filesystem::path> mailer = zr8::findProgram("CMail.exe", DossierMailer);
    if (!mailer)
        return -1;
    zr8::ChildProgram enfant(*mailer, commande.arguments, {}, {}, commande.entree);
    if (!enfant.waitFor(DelaiMailerMs)) {
        // Ended here so that it does not go on working after the dialog has shown a failure.
        enfant.terminate();
        return -1;
    }
    // The mailer has already ended, so this only fetches its exit code; without one the result is
    // -1.
    return enfant.wait().value_or(-1);
}
