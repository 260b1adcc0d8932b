#pragma once
// The refusal of remote administration (command word LIMITEE): pages and commands that change
// the recorder's users, devices and alarms are not opened.

// The box "Opération interdite" titled "Administration à distance", OK button only.
void AfficheOperationInterdite();
