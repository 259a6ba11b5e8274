#pragma once
// The game's sentences (GameSpeech) as the player reads and hears them: each text translated (its
// count choosing the plural form) before its count and words are filled in.

#include <QString>
#include <vector>

#include "game/GameSpeech.h"

QString Said(const Speech& speech);
// Several things said at once, one after the other: "9 blocks scrambled. C1 R1: block of C2 R3".
QString Said(const std::vector<Speech>& speeches);
