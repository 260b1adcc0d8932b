#pragma once
// The site data download dialogs asked at the start of a remote viewer, shown modally.

class QWidget;

// The single-recorder download dialog.
void AfficheTelechargementSite(QWidget* parent);
// The multi-recorder download dialog.
void AfficheTelechargementMulti(QWidget* parent);
