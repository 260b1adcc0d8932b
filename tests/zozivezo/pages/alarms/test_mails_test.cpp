// The test-mail dialog offscreen, with the recording stand-in in the mailer's place: the
// arguments as one table, the password on the mailer's standard input only, the mailer's exit
// code in the label, a missing mailer, two clicks, and the one-second wait after the mailer.
#include <gtest/gtest.h>
#include <sstream>

#include "fixture_test_mails.h"

namespace {

using namespace zr8;
using namespace zr8::test;

// Ten characters over the limit of 50, with C50 as what must remain after the cut.
const std::string C60(60, 'c');
const std::string C50(50, 'c');

class TestMails : public ::testing::Test, public FixtureTestMails {
protected:
    TestMails()
    {
        std::filesystem::copy_file(std::filesystem::path(ZR8_TEST_BIN_DIR) / "zr8_record_args", dossier / "CMail");
    }
    // The mailer's starts: its arguments (after the working folder) and its standard input.
    std::vector<std::string> arguments(std::size_t appel) const
    {
        std::vector<std::string> lignes;
        std::istringstream flux(readFile(fichierArguments));
        for (std::string ligne; std::getline(flux, ligne);)
            lignes.push_back(ligne);
        std::vector<std::string> a;
        // at() throws when there were fewer starts than asked for, so a mailer that did not run
        // fails the test instead of reading past the end.
        std::istringstream champs(lignes.at(appel));
        for (std::string champ; std::getline(champs, champ, '|');)
            a.push_back(champ);
        // The first field is the working folder; without it, index 0 is the -host argument and
        // index 2 the -to argument.
        a.erase(a.begin());
        return a;
    }

    // The processes running this test's mailer.
    int MailersVivants() const
    {
        int n = 0;
        // With an error code, a /proc that cannot be opened gives an empty loop instead of an
        // exception.
        std::error_code erreur;
        for (const auto& entree : std::filesystem::directory_iterator("/proc", erreur)) {
            const std::string ligne = readFile(entree.path() / "cmdline");
            // Arguments in cmdline end with a zero byte. Including it in the prefix makes the
            // whole program path match, and the test's own folder in that path keeps the mailers
            // of other tests out of the count.
            n += ligne.starts_with((dossier / "CMail").string() + '\0');
        }
        return n;
    }

    // The order of these members matters: the two paths are built first because the environment
    // variables below take their values from them. The base class has created `dossier` by then.
    std::filesystem::path fichierArguments = dossier / "arguments.txt";
    std::filesystem::path fichierEntree = dossier / "entree.txt";
    ScopedEnv enregistre{"ZR8_RECORD_FILE", fichierArguments.string()};
    ScopedEnv entree{"ZR8_RECORD_STDIN", fichierEntree.string()};
};

TEST_F(TestMails, ArgumentsAndInputOfTheMailer)
{
    struct Cas {
        const char* nom;
        ParametresSmtpTestBloc parametres;
        std::string titre;
        std::string destinataire;
        std::vector<std::string> attendus;
        std::string entreeAttendue;
    };
    // The fields are the server, the login, the sender's name and address, the reply address, the
    // password, the forced-port switch and the port. With no password, the login "alice" is left
    // out of the expected -host.
    const ParametresSmtpTestBloc sansMotDePasse{"smtp.example.com", "alice", "zr8", "", "", "", 0, 0};
    // Port 587 is set but not forced, so the expected server keeps its 2525. The password contains
    // a blank, ":" and "@", two of which are separators in -host, and must still reach the input
    // unchanged.
    const ParametresSmtpTestBloc avecMotDePasse{"127.0.0.1:2525", "alice", "zr8", "", "", "s3 cr:et@", 0, 587};
    const ParametresSmtpTestBloc portForce{"smtp.example.com", "alice", "Site demo", "alarmes@site.fr", "", "m0t-de-passe", 1, 587};
    // The address has 20 + 8 = 28 characters and the name 30; joined by ":" they make 59, over the
    // limit of 50, so the name is dropped rather than cut.
    const ParametresSmtpTestBloc pairesLongue{"h", "", std::string(30, 'n'), std::string(20, 'a') + "@site.fr", "", "", 0, 0};
    const ParametresSmtpTestBloc adresseSeule{"h", "", "", "alarmes@site.fr", "", "", 1, 25};
    const ParametresSmtpTestBloc longs{C60, C60, C60, C60, C60, std::string(60, 'p'), 0, 0};
    const ParametresSmtpTestBloc hostiles{"h", "", "a\"b;c", "", "", "", 0, 0};
    const Cas cas[] = {
        {"no password: the server alone, nothing on the input", sansMotDePasse, "Site Nord", "bob@example.com",
         {"-host:smtp.example.com", "-from:zr8", "-to:bob@example.com", "-subject:TEST Site Nord",
          "-body:Essai quelvoZR8"},
         ""},
        {"a password: login and server, the password on the input only", avecMotDePasse, "Site Nord", "b@e",
         {"-host:alice:@127.0.0.1:2525", "-from:zr8", "-to:b@e", "-subject:TEST Site Nord", "-body:Essai quelvoZR8"},
         "s3 cr:et@"},
        {"the forced port after the server, the sender's address then its name", portForce, "Site Nord", "b@e",
         {"-host:alice:@smtp.example.com:587", "-from:alarmes@site.fr:Site demo", "-to:b@e",
          "-subject:TEST Site Nord", "-body:Essai quelvoZR8"},
         "m0t-de-passe"},
        {"a pair longer than 50 characters: the address alone", pairesLongue, "T", "b@e",
         {"-host:h", "-from:" + std::string(20, 'a') + "@site.fr", "-to:b@e", "-subject:TEST T",
          "-body:Essai quelvoZR8"},
         ""},
        {"no name: the address alone", adresseSeule, "T", "b@e",
         {"-host:h:25", "-from:alarmes@site.fr", "-to:b@e", "-subject:TEST T", "-body:Essai quelvoZR8"}, ""},
        {"an empty title and an empty recipient", sansMotDePasse, "", "",
         {"-host:smtp.example.com", "-from:zr8", "-to:", "-subject:TEST ", "-body:Essai quelvoZR8"}, ""},
        {"texts cut to 50 characters", longs, C60, C60,
         {"-host:" + C50 + ":@" + C50, "-from:" + C50, "-to:" + C50, "-subject:TEST " + C50, "-body:Essai quelvoZR8"},
         std::string(50, 'p')},
        {"quotes, semicolons and substitutions arrive unchanged", hostiles, "$(touch x) `id`", "'x'; rm -rf /",
         {"-host:h", "-from:a\"b;c", "-to:'x'; rm -rf /", "-subject:TEST $(touch x) `id`", "-body:Essai quelvoZR8"},
         ""},
    };
    std::string entrees;
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        const Cas& c = cas[i];
        SCOPED_TRACE(c.nom);
        Etat().ParametresSmtpTest = c.parametres;
        Etat().Look.TitreLook = c.titre;
        EXPECT_EQ(envoie(c.destinataire), QString::fromUtf8("Mail envoyé"));
        EXPECT_EQ(arguments(i), c.attendus);
        entrees += c.entreeAttendue + "--\n";
        EXPECT_EQ(readFile(fichierEntree), entrees);
        // Searching for an empty text succeeds at position 0, so cases without a password have to
        // be skipped. The search covers the arguments of all starts so far.
        if (!c.entreeAttendue.empty()) {
            EXPECT_EQ(readFile(fichierArguments).find(c.entreeAttendue), std::string::npos)
                << "the password is never an argument";
        }
    }
    // One title contains "$(touch x)": a shell would have run it and left a file named x.
    EXPECT_FALSE(std::filesystem::exists(dossier / "x")) << "no shell ran";
    EXPECT_TRUE(boites.shown.empty());
}

TEST_F(TestMails, TheMailersExitCodeAndAMissingMailerAreShown)
{
    Etat().ParametresSmtpTest.SmtpServeur = "h";
    {
        // The block ends the variable's life before the next send, so the -1 below comes from the
        // missing mailer and not from a forced exit code.
        ScopedEnv code{"ZR8_RECORD_EXIT", "3"};
        EXPECT_EQ(envoie("b@e"), "Erreur : 3");
    }
    std::filesystem::remove(dossier / "CMail");
    EXPECT_EQ(envoie("b@e"), "Erreur : -1");
    EXPECT_TRUE(boites.shown.empty()) << "the label tells, no box";
}

TEST_F(TestMails, AMailerThatDoesNotEndWithinItsBoundIsEndedAndShown)
{
    Etat().ParametresSmtpTest.SmtpServeur = "h";
    ScopedEnv reste{"ZR8_RECORD_STAY", "1"};
    dialogue.DelaiMailerMs = 300;
    EXPECT_EQ(envoie("b@e"), "Erreur : -1");
    EXPECT_EQ(arguments(0).at(2), "-to:b@e") << "the mailer ran";
    EXPECT_EQ(MailersVivants(), 0) << "and was ended";
}

TEST_F(TestMails, EachClickSendsOnceThenWaitsOneSecond)
{
    Etat().ParametresSmtpTest.SmtpServeur = "h";
    // The test clock moves forward when the dialog waits, without real delay, so the second can be
    // checked exactly: 1000 after one click, 2000 after two.
    const int64_t debut = horloge.nowMs();
    envoie("a@e");
    EXPECT_EQ(horloge.nowMs() - debut, 1000);
    envoie("b@e");
    EXPECT_EQ(arguments(0).at(2), "-to:a@e");
    EXPECT_EQ(arguments(1).at(2), "-to:b@e");
    EXPECT_EQ(horloge.nowMs() - debut, 2000);
}

TEST_F(TestMails, TheDialogsTexts)
{
    EXPECT_EQ(dialogue.windowTitle(), "Test Mails");
    EXPECT_EQ(dialogue.LabelInfo->text(), "");
    EXPECT_EQ(dialogue.QJBouton1->Caption(), "Fermer");
    EXPECT_EQ(dialogue.BoutonTestMail->Caption(), "Test Mails");
}

} // namespace
