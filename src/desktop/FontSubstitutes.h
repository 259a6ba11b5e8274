#pragma once
// The program's texts name the faces "Arial", "Arial Unicode MS" and "MS Sans Serif", which a Linux
// desktop rarely has. Each is resolved to an installed face of the same metrics where there is one,
// so that the text tool, the numbers and the font dialog all show the same face. Called once at the
// start of the program (and of the window tests), before any window exists.

#include <QFont>
#include <QStringList>

inline void SubstituteProgramFaces()
{
    // Liberation Sans and Arimo share Arial's metrics; DejaVu Sans is the last resort.
    const QStringList metricCompatible{"Liberation Sans", "Arimo", "DejaVu Sans"};
    for (const char* face : {"Arial", "Arial Unicode MS", "MS Sans Serif"})
        QFont::insertSubstitutions(face, metricCompatible);
}
