#pragma once
// Outputs of the decoder entry points: a caller may pass no pointer for one it does not read.

template <typename T>
void Donne(T* sortie, T valeur)
{
    if (sortie)
        *sortie = valeur;
}
