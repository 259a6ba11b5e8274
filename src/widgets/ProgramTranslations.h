#pragma once
// The program in the desktop's language: the languages asked for, read from the environment as
// gettext reads them (LANGUAGE, a colon-separated list, then LC_ALL, LC_MESSAGES and LANG; the first
// that is set decides), and the program's own translation with Qt's for the first of them that has
// one. English needs no translation: with none asked for or none found nothing is loaded.

#include <QString>
#include <QStringList>
#include <QTranslator>

// The languages the environment asks for, most wanted first, each without its encoding and modifier
// ("de_DE.UTF-8" → "de_DE"); none for English ("C", "POSIX", "en…") or when nothing is set.
QStringList DesktopLanguages();

// Where the program's .qm files are: translations/ beside an uninstalled program, the installed
// folder from an installed one's.
QString ProgramTranslationFolder();

class ProgramTranslations {
public:
    // Installs into the application the program's translation (jigsaw_xx.qm in `folder`) for the first
    // of `languages` that has one, then Qt's own for that language (qtbase_xx.qm from Qt's
    // translations folder), and makes that language the locale of numbers and dates. Installed after
    // the program's English plurals, they are asked before them. Returns the language taken, or an
    // empty string for English.
    QString Install(const QStringList& languages, const QString& folder);
    ~ProgramTranslations();

private:
    QTranslator program_;
    QTranslator qt_;
    bool installed_ = false;
};
