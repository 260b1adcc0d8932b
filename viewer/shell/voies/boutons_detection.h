#pragma once
// The three "Visualisation des détections" radio buttons of PanelDetection: the motion display
// mode the recorder applies to the stream of the selected pane ("Normale", "Masquer les mvt",
// "Montrer les mvt"); the pane's transport thread sends the command on its next turn.
class QRadioButton;
class QWidget;

struct BoutonsDetection {
    QRadioButton* FlagVisuNormale;
    QRadioButton* FlagVisuMasquer;
    QRadioButton* FlagVisuMontrer;
};

// Finds the buttons in `panneau`, making the missing ones ("Normale" checked), and connects them.
BoutonsDetection CreeBoutonsDetection(QWidget* panneau);

// Mode requests of the pane selected by the playback position, under its lock; nothing when the
// selection is not a pane of the mosaic.
void FlagVisuNormaleClick();
void FlagVisuMasquerClick();
void FlagVisuMontrerClick();
