/*
 * Hands one composed message to an SMTP server through a libcurl easy handle and turns the outcome
 * into an exit code. EnvoieSmtp sets up the handle, then curl_easy_perform runs the whole dialogue
 * and pulls the text piece by piece through litMessage, which keeps its place in a Lecture. The
 * result, with the connect time read from the same handle, then goes through code. The recipient
 * list and the Lecture are held by libcurl as pointers and must live until the transfer ends.
 */
#include "services/mail/envoi_smtp.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <memory>

namespace cmail {

namespace {

struct Lecture {
    const std::string& texte;
    std::size_t position = 0;
};

// libcurl calls this until it returns 0, which ends the message. With a 16-byte buffer a 20-byte
// text goes as 16, 4, then 0; position never passes the end, so the subtraction cannot wrap.
std::size_t litMessage(char* tampon, std::size_t taille, std::size_t nombre, void* donnees)
{
    auto& l = *static_cast<Lecture*>(donnees);
    const std::size_t n = std::min(taille * nombre, l.texte.size() - l.position);
    l.texte.copy(tampon, n, l.position);
    l.position += n;
    return n;
}

bool loopback(const std::string& serveur)
{
    in_addr adresse{};
    return serveur == "localhost" || (inet_pton(AF_INET, serveur.c_str(), &adresse) == 1 &&
                                      (ntohl(adresse.s_addr) >> 24) == 127);
}

// A time-out before the connection was made is an unreachable server.
CodeSortie code(CURLcode resultat, bool connecte)
{
    switch (resultat) {
    case CURLE_OK:
        return MessageAccepte;
    case CURLE_OPERATION_TIMEDOUT:
        return connecte ? DelaiDepasse : ServeurInjoignable;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return ServeurInjoignable;
    case CURLE_LOGIN_DENIED:
        return AuthentificationRefusee;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
        return MessageRefuse;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return TlsImpossible;
    default:
        return AutreErreur;
    }
}

bool connecte(CURL* c)
{
    curl_off_t temps = 0;
    // The connect time stays 0 until a connection is made, so ask after the transfer and before
    // the handle is freed.
    return curl_easy_getinfo(c, CURLINFO_CONNECT_TIME_T, &temps) == CURLE_OK && temps > 0;
}

constexpr int PortSmtps = 465;

} // namespace

std::string UrlSmtp(const Envoi& envoi)
{
    return (envoi.port == PortSmtps ? "smtps://" : "smtp://") + envoi.serveur + ":" + std::to_string(envoi.port);
}

CodeSortie EnvoieSmtp(const Envoi& envoi, const std::string& motDePasse, const std::string& message,
                      const DelaisSmtp& delais)
{
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return AutreErreur;
    CURL* c = curl.get();
    const std::string url = UrlSmtp(envoi);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, delais.connexionMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, delais.totalMs);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // STARTTLS whenever offered; required before a password leaves this machine.
    const bool motDePasseDistant = envoi.login && !loopback(envoi.serveur);
    // ALL makes the transfer fail when TLS cannot be had, which code reports as TlsImpossible; TRY
    // goes on in clear.
    curl_easy_setopt(c, CURLOPT_USE_SSL, motDePasseDistant ? long(CURLUSESSL_ALL) : long(CURLUSESSL_TRY));
    if (envoi.login) {
        curl_easy_setopt(c, CURLOPT_USERNAME, envoi.login->c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, motDePasse.c_str());
    }
    const std::string de = "<" + envoi.adresseExpediteur + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.c_str());
    const std::string a = "<" + envoi.destinataire + ">";
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> destinataires(curl_slist_append(nullptr, a.c_str()),
                                                                     curl_slist_free_all);
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinataires.get());
    Lecture lecture{message};
    curl_easy_setopt(c, CURLOPT_READFUNCTION, litMessage);
    curl_easy_setopt(c, CURLOPT_READDATA, &lecture);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    const CURLcode resultat = curl_easy_perform(c);
    return code(resultat, connecte(c));
}

} // namespace cmail
