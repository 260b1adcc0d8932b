#pragma once
// One cycle of the HTTP camera client: its connection, its log-in steps, the request and the
// read loop that hands the received bytes to the camera buffer. The connection lives for the
// cycle only and is closed when the cycle ends, whatever way it ends.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tcp_client.h"
#include "zozivezo/acquisition/http/entetes_fournisseur.h"
#include "zozivezo/acquisition/http/fin_photo.h"

class TH_RecupVideo;

// Fault codes of the HTTP client.
constexpr int32_t CodeConnexionHttp = 7;
constexpr int32_t CodeEcritureRequete = 8;
constexpr int32_t CodeLectureHttp = 9;
constexpr int32_t CodeSilenceHttp = 10;
constexpr int32_t CodeEchecHttp = 11;
constexpr int32_t CodeEcritureSession = 75;
constexpr int32_t CodeConnexionSession = 77;
constexpr int32_t CodeEcritureLoginJson = 208;

// Waits of the HTTP client (none of those marked "unless photo" in photo mode).
constexpr int64_t PauseApresEcritureMs = 250;
constexpr int64_t PauseApresDefautMs = 2500;
constexpr int64_t PauseApresLectureMs = 500;
// Longest silence of a camera, in seconds of HeureDerniereDonnee.
constexpr int32_t SilenceMaxS = 10;

class CycleHttp {
public:
    CycleHttp(TH_RecupVideo& objet, std::string identifiants);

    // The connection sequence: connect, log in when the model asks, write the stream request,
    // read. Returns when the cycle is over (its fault code and wait done).
    void Execute();

private:
    // --- connection (cycle_http.cpp) ---
    void deroule();
    // Any failure that the steps do not handle: journal line, code 11.
    void echecImprevu(const std::string& message);
    bool connecte(int32_t port);
    bool ecrit(std::string_view octets);
    void ferme() { socket_.close(); }
    // A coded failure: fault state, EnvoieEtat, TamponEntree emptied, connection closed.
    void defaut(int32_t code);
    // Sleeps unless in photo mode; false when the thread was told to stop.
    bool pauseHorsPhoto(int64_t ms);
    void effaceIdentifiantSession();
    // A journal line about the camera (never a credential: only the failure's message).
    void journal(const char* action, const std::string& message);
    bool silenceDepasse() const;
    // Code 10 with its pause: the camera has said nothing for too long.
    void defautSilence();

    // --- log-in steps (login_http.cpp) ---
    // The JSON log-in; false when its write failed and the cycle ends.
    bool loginJson();
    // The SESSION kind's three steps; false when the cycle ends there.
    bool sequenceSession();
    std::string lisLigneSession();

    // --- read loop (lecture_http.cpp) ---
    void boucleLecture();
    // One read and what follows it; false when the loop ends.
    bool tourLecture();
    bool tourFluxPousse();
    void repondDigest(std::string_view defi);
    void remetOctets(int32_t n);
    void remetSansEnteteMjpg(int32_t n);
    void remetSansEnteteH264(int32_t n);
    // Hands bytes to the camera buffer.
    RemiseOctets remise();

    TH_RecupVideo& o_;
    const std::string identifiants_;
    const bool photo_;
    zr8::TcpClient socket_;
    int64_t heureConnexionMs_ = 0;
    int lecturesVides_ = 0;
    bool testAutorisationFait_ = false;
    FinPhoto finPhoto_;
};
