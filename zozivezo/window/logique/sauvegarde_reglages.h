#pragma once
// The saving steps of the settings window, without widgets: the save question at quit, the
// "Envoyer" command and the reload datagram to the first recorder's configuration port.
#include <functional>

#include "platform/clock.h"

// The save question at quit; true when the window may close. valideFiche commits the open page
// first (false: the window stays). With changes: Oui (1) keeps them for the save, Non or a
// closed box (2) stays, Annuler (3) asks whether to quit without saving and, on the first
// button, drops the changes and puts the camera pictures back.
bool DemandeSauvegarde(const std::function<bool()>& valideFiche);

// "Envoyer": nothing when the configuration is not modified; on Yes to the save question, saves
// every file, takes the new picture baseline, restarts the deferred-actions working file, waits
// 1 s and sends the reload datagram; the configuration is then no longer modified. True when
// the files were saved.
bool EnvoieConfiguration(zr8::Clock& horloge = zr8::clock());

// Every path that saves goes through here ("Envoyer", "Enregistrer et quitter"): saves every
// file, then the thumbnails and the devices' labels files follow the labels the saved files
// hold, and after a whole save the picture backup is taken afresh. True when the files were saved.
bool EnregistreConfiguration();

// The reload datagram to the first recorder's configuration port.
bool EnvoieReloadEnregistreur();

// The notice of a quit with nothing to save: a journal line only.
void EnvoieDisplay();
