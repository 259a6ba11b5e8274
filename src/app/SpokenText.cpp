/*
 * Turns speeches into translated text, sentence by sentence; the overload for several speeches
 * joins the results of the first.
 */
#include "SpokenText.h"

#include <QCoreApplication>
#include <QStringList>

QString Said(const Speech& speech)
{
    QString text;
    for (const Sentence& sentence : speech) {
        const QString translated = QCoreApplication::translate("GameSpeech", sentence.text, nullptr, sentence.count);
        // Sentences are appended without a separator, so any space between them must come from
        // their texts.
        text += QString::fromStdString(FillIn(translated.toStdString(), sentence.count, sentence.words));
    }
    return text;
}

QString Said(const std::vector<Speech>& speeches)
{
    QStringList said;
    for (const Speech& speech : speeches)
        said << Said(speech);
    return said.join(". ");
}
