/*
 * Turns the environment's language setting into a list of candidates, finds the folder of
 * translation files and installs the first candidate whose file loads. The translators are
 * members, so the object must live as long as its translations are wanted; its destructor takes
 * them out of the application.
 */
#include "ProgramTranslations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#ifndef JIGSAW_TRANSLATION_FOLDER
#define JIGSAW_TRANSLATION_FOLDER "../share/jigsaw/translations"
#endif

namespace {

// "de_DE.UTF-8@euro" → "de_DE".
QString BareLanguage(QString name)
{
    for (const QChar stop : {QChar('.'), QChar('@')})
        if (const qsizetype at = name.indexOf(stop); at >= 0)
            name.truncate(at);
    return name.trimmed();
}

bool IsEnglish(const QString& language)
{
    return language == "C" || language == "POSIX" || language == "en" || language.startsWith("en_");
}

}  // namespace

QStringList DesktopLanguages()
{
    QByteArray asked;
    // A variable set to nothing counts as unset. The first one with a value decides alone; the
    // lists are not merged.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        asked = qgetenv(variable);
        if (!asked.isEmpty())
            break;
    }
    QStringList languages;
    for (const QString& entry : QString::fromLocal8Bit(asked).split(':', Qt::SkipEmptyParts)) {
        const QString language = BareLanguage(entry);
        // English ends the list, because what follows is wanted less than the untranslated
        // program: "de:en:fr" gives only "de".
        if (IsEnglish(language))
            break;
        if (!language.isEmpty())
            languages << language;
    }
    return languages;
}

QString ProgramTranslationFolder()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString beside = programFolder + "/translations";
    if (QFileInfo(beside).isDir())
        return beside;
    return QFileInfo(programFolder + "/" JIGSAW_TRANSLATION_FOLDER).absoluteFilePath();
}

QString ProgramTranslations::Install(const QStringList& languages, const QString& folder)
{
    for (const QString& language : languages) {
        // QTranslator also tries shorter names, so "de_DE" can be served by jigsaw_de.qm.
        if (!program_.load("jigsaw_" + language, folder))
            continue;
        // Qt's own dialogs and buttons in the same language, where Qt has it.
        if (qt_.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt_);
        // Qt asks the translator installed last first, so the program's own texts win over Qt's.
        QCoreApplication::installTranslator(&program_);
        installed_ = true;
        QLocale::setDefault(QLocale(language));
        return language;
    }
    return {};
}

ProgramTranslations::~ProgramTranslations()
{
    if (!installed_)
        return;
    QCoreApplication::removeTranslator(&program_);
    // Qt's translator may not have been installed; removing it then does nothing.
    QCoreApplication::removeTranslator(&qt_);
}
