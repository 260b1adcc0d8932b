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

CodeSortie code(CURLcode resultat)
{
    switch (resultat) {
    case CURLE_OK:
        return MessageAccepte;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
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

} // namespace

CodeSortie EnvoieSmtp(const Envoi& envoi, const std::string& motDePasse, const std::string& message,
                      const DelaisSmtp& delais)
{
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return AutreErreur;
    CURL* c = curl.get();
    const std::string url = "smtp://" + envoi.serveur + ":" + std::to_string(envoi.port);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, delais.connexionSecondes);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, delais.totalSecondes);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // STARTTLS whenever offered; required before a password leaves this machine.
    const bool motDePasseDistant = envoi.login && !loopback(envoi.serveur);
    curl_easy_setopt(c, CURLOPT_USE_SSL, motDePasseDistant ? long(CURLUSESSL_ALL) : long(CURLUSESSL_TRY));
    if (envoi.login) {
        curl_easy_setopt(c, CURLOPT_USERNAME, envoi.login->c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, motDePasse.c_str());
    }
    const std::string de = "<" + envoi.expediteur + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.c_str());
    const std::string a = "<" + envoi.destinataire + ">";
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> destinataires(curl_slist_append(nullptr, a.c_str()),
                                                                     curl_slist_free_all);
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinataires.get());
    Lecture lecture{message};
    curl_easy_setopt(c, CURLOPT_READFUNCTION, litMessage);
    curl_easy_setopt(c, CURLOPT_READDATA, &lecture);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    return code(curl_easy_perform(c));
}

} // namespace cmail
