#pragma once
// Process-wide values of the settings program, kept in one place.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/timed_lock.h"
#include "libs/store/resultats_dialogues.h"
#include "libs/store/valeurs_programme.h"
#include "libs/store/choix_plan.h"
#include "libs/store/parametres_ip_camera.h"
#include "libs/store/parametres_smtp_test.h"

// Receives one text line (Windows-1252); set by the main window to add lines to its memos.
// It may be called from any thread: the window hands the line to its own thread.
using CibleMemo = std::function<void(const std::string& ligne)>;

struct EtatProgramme {
    std::atomic<uint8_t> ModeLimite{0};
    std::atomic<uint8_t> ModeDebug{0};
    std::atomic<uint8_t> FlagFinApplication{0};
    std::atomic<uint8_t> UtilisateurConnecte{0};
    std::atomic<int32_t> IndexVoieApercu{-1};
    std::atomic<int32_t> TailleMaxJournalKo{1000};
    int32_t MessageZozivezoGetFocus = 0;

    // Locks of the preview chain (1 s) and of the shared data (60 s); null when not created.
    std::unique_ptr<zr8::TimedLock> SemaphoreSectionCritique;
    std::unique_ptr<zr8::TimedLock> SemaphoreSectionCritiqueDonnees;

    CibleMemo MemoMessagesCible; // the main window's message memo
    CibleMemo MemoJournalCible;  // the main window's journal memo

    // Name of the program file, from which the trace and journal names are made
    // (the executable's name unless set).
    std::string NomProgramme;

    // Set at start by VerifieRepertoires and the INI and look files; main thread only.
    DossiersProgramme Dossiers;
    ReglagesProgramme Reglages;
    ValeursLook Look;

    // Passages the preview counted on the circulation page since the page last reset it
    // (main thread only).
    int32_t TotalPassagesApercu = 0;

    // Label of the device whose input/output names the labels dialog edits, as the device
    // page's label edit holds it (main thread only).
    std::string LibellePeripheriqueES;
    // Exchange values of the plans page's button and camera dialogs (main thread only).
    ChoixIconeBouton ChoixBoutonPlan;
    ChoixIconeCamera ChoixCameraPlan;
    // The choices of the output-command and input-state dialogs (main thread only).
    ResultatCommande ResultatDlgCommande;
    ResultatEtat ResultatDlgEtat;
    // How the preview shows the objects page's picture: 2 the analysis view, 0 the camera.
    std::atomic<int32_t> ModeAffichageApercu{0};
    // The duplicate dialog's answer: the number of copies, 0 when cancelled (main thread only).
    int32_t NombreDuplicata = 0;
    // The camera IP dialog's block, filled by its caller (main thread only).
    ParametresIpCameraBloc ParametresIpCamera;
    // The test-mail dialog's block, filled by the alarm transmitter page (main thread only).
    ParametresSmtpTestBloc ParametresSmtpTest;
};

EtatProgramme& Etat();
