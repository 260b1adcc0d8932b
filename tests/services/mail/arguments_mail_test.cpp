// The mailer's command line read into a sending, and the message text it hands to the server.
#include <gtest/gtest.h>

#include "services/mail/arguments_mail.h"
#include "services/mail/envoi_smtp.h"
#include "services/mail/message_mail.h"

namespace {

using cmail::Envoi;
using cmail::LitArguments;

// One command line and what it must give. No serveur means that the line is refused, and the other
// fields are then not compared. A login of nullopt (none given) differs from an empty one (given,
// but blank).
struct Cas {
    const char* nom;
    std::vector<std::string_view> arguments;
    std::optional<std::string> serveur;
    int port = 25;
    std::optional<std::string> login;
};

TEST(ArgumentsMail, HostPiecesSenderAndRecipient)
{
    // A valid tail shared by the host cases, so that the host argument alone decides whether the
    // line is accepted. By itself it is the "no host" case.
    const std::vector<std::string_view> fin = {"-from:zr8", "-to:bob@example.com", "-subject:TEST", "-body:b"};
    auto avec = [&fin](std::string_view hote) {
        std::vector<std::string_view> a{hote};
        a.insert(a.end(), fin.begin(), fin.end());
        return a;
    };
    const Cas cas[] = {
        {"server alone", avec("-host:smtp.example.com"), "smtp.example.com", 25, std::nullopt},
        {"server and port", avec("-host:127.0.0.1:2525"), "127.0.0.1", 2525, std::nullopt},
        {"login, empty password place", avec("-host:alice:@127.0.0.1:2525"), "127.0.0.1", 2525, "alice"},
        {"login up to the first colon, server after the last @", avec("-host:al:ice:x@y@mail.example.com"),
         "mail.example.com", 25, "al"},
        {"empty login", avec("-host::@mail.example.com"), "mail.example.com", 25, ""},
        {"port 0", avec("-host:mail.example.com:0"), std::nullopt, 25, std::nullopt},
        {"port too large", avec("-host:mail.example.com:65536"), std::nullopt, 25, std::nullopt},
        {"port not a number", avec("-host:mail.example.com:25x"), std::nullopt, 25, std::nullopt},
        {"empty server", avec("-host:alice:@"), std::nullopt, 25, std::nullopt},
        {"no host", fin, std::nullopt, 25, std::nullopt},
        {"no sender", {"-host:h", "-to:bob@example.com"}, std::nullopt, 25, std::nullopt},
        {"empty recipient", {"-host:h", "-from:zr8", "-to:"}, std::nullopt, 25, std::nullopt},
        {"a line break in a header", {"-host:h", "-from:zr8", "-to:b@e", "-subject:a\r\nBcc: x@y"}, std::nullopt, 25, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::optional<Envoi> e = LitArguments(c.arguments);
        // Accepted or refused must match before any field is read: both optionals are dereferenced
        // below.
        ASSERT_EQ(e.has_value(), c.serveur.has_value());
        if (!e)
            continue;
        EXPECT_EQ(e->serveur, *c.serveur);
        EXPECT_EQ(e->port, c.port);
        // Compared as optionals, so that nullopt and "" do not pass for each other.
        EXPECT_EQ(e->login, c.login);
        EXPECT_EQ(e->nomExpediteur, "zr8");
        // "zr8" holds no "@", so it is taken as the name and the address stays empty.
        EXPECT_EQ(e->adresseExpediteur, "");
        EXPECT_EQ(e->destinataire, "bob@example.com");
    }
}

TEST(ArgumentsMail, TheSendersAddressIsItsFirstPieceWhenThatHoldsAnAt)
{
    struct CasExpediteur {
        const char* de;
        const char* adresse;
        const char* nom;
    };
    const CasExpediteur cas[] = {
        {"alarmes@site.fr:Site demo", "alarmes@site.fr", "Site demo"},
        {"alarmes@site.fr", "alarmes@site.fr", ""},
        {"alarmes@site.fr:", "alarmes@site.fr", ""},
        {"alarmes@site.fr:Site: nord", "alarmes@site.fr", "Site: nord"},
        {"Site demo", "", "Site demo"},
        {"Site: alarmes@site.fr", "", "Site: alarmes@site.fr"},
    };
    for (const CasExpediteur& c : cas) {
        SCOPED_TRACE(c.de);
        const std::string de = std::string("-from:") + c.de;
        const std::optional<Envoi> e = LitArguments({"-host:h", de, "-to:b@e"});
        ASSERT_TRUE(e);
        EXPECT_EQ(e->adresseExpediteur, c.adresse);
        EXPECT_EQ(e->nomExpediteur, c.nom);
    }
}

TEST(ArgumentsMail, TextsArriveUnchangedAndThePasswordLosesItsLineEnd)
{
    // Quotes, backquotes and "$(id)" must come through as plain characters: nothing on the way may
    // expand or unquote them.
    const std::optional<Envoi> e =
        LitArguments({"-host:h", "-from:zr8", "-to:b@e", "-subject:TEST \"q\"; $(id) `x`", "-body:Essai quelvoZR8"});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->sujet, "TEST \"q\"; $(id) `x`");
    EXPECT_EQ(e->corps, "Essai quelvoZR8");
    // Only the line end goes; the space, the colon and the "@" belong to the password.
    EXPECT_EQ(cmail::MotDePasseLu("s3 cr:et@\r\n"), "s3 cr:et@");
    EXPECT_EQ(cmail::MotDePasseLu(""), "");
}

TEST(MessageMail, HeadersThenTheBodyAndNonAsciiHeadersEncoded)
{
    Envoi e;
    e.adresseExpediteur = "zr8";
    e.destinataire = "bob@example.com";
    e.sujet = "TEST Site";
    e.corps = "Essai quelvoZR8";
    // The time is passed in, so 0 gives the fixed 1970 date checked below.
    const std::string texte = cmail::TexteMessage(e, 0);
    // 56 characters: 11 for the From line, 21 for To, 20 for Subject, then the 4 of "Date". This
    // fixes the order of the headers, and a sender without a name stands there without angle
    // brackets.
    EXPECT_EQ(texte.substr(0, 56), "From: zr8\r\nTo: bob@example.com\r\nSubject: TEST Site\r\nDate");
    EXPECT_NE(texte.find("Date: Thu, 01 Jan 1970 00:00:00 +0000\r\n"), std::string::npos);
    // 21 characters: the line end and the blank line that close the headers (4), the body (15) and
    // its own line end (2).
    EXPECT_EQ(texte.substr(texte.size() - 21), "\r\n\r\nEssai quelvoZR8\r\n");
    e.sujet = "TEST \xC9t\xE9"; // "TEST Été" in Windows-1252
    // One accented letter is enough to encode the whole subject, its ASCII part included.
    EXPECT_NE(cmail::TexteMessage(e, 0).find("Subject: =?windows-1252?B?VEVTVCDJdOk=?=\r\n"), std::string::npos);
}

TEST(MessageMail, TheSendersNameIsShownBeforeItsAddress)
{
    Envoi e;
    e.adresseExpediteur = "alarmes@site.fr";
    e.destinataire = "bob@example.com";
    // A plain name is quoted, with its own quotes escaped by a backslash; the quotes also keep the
    // comma from being read as the end of one address. A non-ASCII name becomes an encoded word,
    // which stands outside quotes because it would not be decoded inside them.
    const std::pair<std::string, std::string> cas[] = {
        {"Site demo", "From: \"Site demo\" <alarmes@site.fr>\r\n"},
        {"Site \"A\", B", "From: \"Site \\\"A\\\", B\" <alarmes@site.fr>\r\n"},
        {"\xC9t\xE9", "From: =?windows-1252?B?yXTp?= <alarmes@site.fr>\r\n"},
    };
    for (const auto& [nom, ligne] : cas) {
        e.nomExpediteur = nom;
        EXPECT_TRUE(cmail::TexteMessage(e, 0).starts_with(ligne)) << cmail::TexteMessage(e, 0);
    }
}

TEST(EnvoiSmtp, Port465SpeaksTlsFromTheFirstByte)
{
    Envoi e;
    e.serveur = "smtp.example.com";
    e.port = 465;
    // The port alone picks the scheme: 465 gives smtps, while 587 keeps smtp, whose connection
    // opens in clear text. The port is written out in both.
    EXPECT_EQ(cmail::UrlSmtp(e), "smtps://smtp.example.com:465");
    e.port = 587;
    EXPECT_EQ(cmail::UrlSmtp(e), "smtp://smtp.example.com:587");
}

} // namespace
