#pragma once
// The main window's state of the pane mouse: selection, double-click, zone frame, zoom drag,
// click-to-centre and marks. Main thread only, but for the two bytes the joystick thread sets.
#include <QPoint>
#include <QSize>
#include <atomic>
#include <cstdint>
#include <limits>

struct EtatSourisVoies {
    int64_t DernierDoubleClic = std::numeric_limits<int64_t>::min() / 2; // steady ms
    uint8_t IgnorePtzSuivant = 0;  // the next click-to-centre tick does nothing
    uint8_t AnnuleCadreZone = 0;   // a double-click drops the frame of its first press
    uint8_t IgnoreCaseAjuster = 0; // the next "Ajuster" click is ignored
    int32_t SourisX = 0, SourisY = 0;
    std::atomic<uint8_t> ZoomJoystickSens{0}; // 1 in, 0 out
    std::atomic<uint8_t> DemandeZoomJoystick{0};
    int32_t VoieAppui = 0;
    uint8_t CadreZoneEnCours = 0, CadreZoneTermine = 0;
    int32_t AppuiX = 0, AppuiY = 0;
    QPoint CadreDebut, CadreFin; // mosaic-area coordinates
    int32_t RelacheX = 0, RelacheY = 0;
    QSize TaillePanneauCadre;
    uint8_t GlisserZoom = 0;
    QPoint PointZoomPrecedent, PointZoomCourant;
    QPoint RepereDernierPoint;
};
