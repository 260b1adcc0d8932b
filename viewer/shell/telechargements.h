#pragma once
// The site data download dialogs asked at the start of a remote viewer. The download from the
// recorder is not built yet: both return at once without downloading, and the files on disk
// stay as they are.

class QWidget;

// The single-recorder download dialog.
void AfficheTelechargementSite(QWidget* parent);
// The multi-recorder download dialog.
void AfficheTelechargementMulti(QWidget* parent);
