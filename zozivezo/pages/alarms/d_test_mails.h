#pragma once
// TDTestMails ("Test Mails"): sends one test e-mail with the mail settings the alarm transmitter
// page put into Etat().ParametresSmtpTest, to the address typed here, through the outside mailer
// "CMail" (beside the executable, then in PATH), and shows the mailer's exit code. The password
// reaches the mailer on its standard input; nothing of the command is traced.
#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <optional>

class QLabel;
class QLineEdit;
class TQJBouton;

class TDTestMails final : public QDialog {
public:
    explicit TDTestMails(QWidget* proprietaire);

    QLineEdit* EditSmtpExpeEmail; // the recipient's address
    QLabel* LabelInfo;
    TQJBouton* BoutonTestMail;
    TQJBouton* QJBouton1;

    // Where the mailer is looked for first (the executable's folder when unset), the wait
    // after it ends (on zr8::clock()), and how long the mailer may run (real time): its own
    // 30 s limit and a margin; past it the mailer is ended and the dialog shows -1.
    std::optional<std::filesystem::path> DossierMailer;
    int64_t AttenteApresEnvoiMs = 1000;
    int64_t DelaiMailerMs = 35000;

    void BoutonTestMailClick();
    void QJBouton1Click() { reject(); }
    // Runs the mailer and waits for it: 0 once it ran (whatever its exit code), -1 when the
    // command could not be made.
    int EnvoieMailTest();

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    // The mailer's exit code; -1 when it was not found, did not start, did not end normally or
    // had to be ended.
    int lanceMailer();
};
