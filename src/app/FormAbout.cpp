/*
 * Supplies the title and the text of the "About" window and leaves the showing to TextWindow, its
 * base class.
 */
#include "FormAbout.h"

#include <QCoreApplication>

namespace {

// The version is put in after the translation, so a translated text has to keep the %1. It is read
// when the window is made, and has to be set on the application by then.
QString AboutText()
{
    return QCoreApplication::translate(
               "TfrmAbout",
               "Jigsaw puzzle game for memory exercise\n"
               "Version %1\n"
               "\n"
               "A picture is cut into blocks, the blocks are scrambled, and you restore the picture from "
               "memory by swapping and turning blocks.\n"
               "\n"
               "This program is free software under the GNU General Public License, version 2 or later. "
               "It comes with no warranty.\n"
               "\n"
               "The built-in picture is a crop of \"LadyBird\" by Charles Barbin (2008), from the MATE "
               "desktop backgrounds, under the GNU General Public License, version 2 or later.")
        .arg(QCoreApplication::applicationVersion());
}

}  // namespace

TfrmAbout::TfrmAbout()
    : TextWindow("frmAbout", QCoreApplication::translate("TfrmAbout", "About"),
                 QCoreApplication::translate("TfrmAbout", "About"), AboutText(), {440, 300})
{
}
