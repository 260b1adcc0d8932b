/*
 * Runs each download dialog as a local object through exec(), so the caller waits until it is
 * closed and the dialog is destroyed on return.
 */
#include "viewer/shell/telechargement/telechargements.h"

#include "viewer/shell/telechargement/d_telechargement.h"
#include "viewer/shell/telechargement/d_telechargement_multi.h"

void AfficheTelechargementSite(QWidget* parent)
{
    TDTelechargement dialogue(parent);
    dialogue.exec();
}

void AfficheTelechargementMulti(QWidget* parent)
{
    TDTelechargementMulti dialogue(parent);
    dialogue.exec();
}
