#pragma once
// The test-mail dialog with the mail settings of the transmitter page in its block, the look
// title, a clock that does not wait, and the mailer looked for in a folder of the test's own.
#include <QLabel>
#include <QLineEdit>
#include <filesystem>
#include <string>

#include "controls/qjv_bouton.h"
#include "libs/store/etat_programme.h"
#include "platform/clock.h"
#include "tests/support/fake_clock.h"
#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/pages/alarms/d_test_mails.h"

namespace zr8::test {

struct FixtureTestMails {
    FixtureTestMails()
    {
        setClock(&horloge);
        Etat().ParametresSmtpTest = {};
        Etat().Look.TitreLook = "Site Nord";
        dialogue.DossierMailer = dossier.path();
    }
    ~FixtureTestMails()
    {
        setClock(nullptr);
        Etat().ParametresSmtpTest = {};
        Etat().Look.TitreLook.clear();
    }
    // Clicks "Test Mails" with `destinataire` typed: the label it shows then.
    QString envoie(const std::string& destinataire)
    {
        dialogue.EditSmtpExpeEmail->setText(QString::fromStdString(destinataire));
        dialogue.BoutonTestMailClick();
        return dialogue.LabelInfo->text();
    }

    QApplication& application = guiApp();
    FakeClock horloge;
    ScriptedMessages boites;
    TempFolder dossier;
    TDTestMails dialogue{nullptr};
};

} // namespace zr8::test
