// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/myhomepagestate.h"

#include "home/scriptcall.h"
#include "phrase/join.h"
#include "phrase/sampler.h"

namespace vantre {

MyHomePageState::MyHomePageState(QObject* parent)
    : MyHomePageState(m_systemSource, parent)
{
}

MyHomePageState::MyHomePageState(RandomSource& source, QObject* parent)
    : QObject(parent)
    , m_source(source)
    , m_wordList(bip39EnglishWords())
{
}

void MyHomePageState::_incrementCounter()
{
    std::vector<std::string> words;
    if (!runForScript(*this, [this, &words] { words = getList(m_wordList, m_source); })) {
        return;
    }

    QStringList pickedWords;
    pickedWords.reserve(static_cast<qsizetype>(words.size()));
    for (const std::string& word : words) {
        pickedWords.append(QString::fromLatin1(word));
    }
    m_pickedWords = std::move(pickedWords);
    m_phrase = QString::fromLatin1(joinPhrase(words));
    emit phraseChanged();
}

} // namespace vantre
