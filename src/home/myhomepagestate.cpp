// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/myhomepagestate.h"

#include "home/scriptcall.h"
#include "phrase/join.h"
#include "phrase/sampler.h"
#include "phrase/wipe.h"
#include "protection/freedmemory.h"

#include <QJSEngine>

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
    // From the first phrase on, what the program frees may hold one.
    wipeFreedMemoryFromNowOn();
    std::vector<std::string> words;
    if (!runForScript(*this, [this, &words] { words = getList(m_wordList, m_source); })) {
        return;
    }

    std::string phrase = joinPhrase(words);
    QStringList pickedWords;
    pickedWords.reserve(static_cast<qsizetype>(words.size()));
    for (std::string& word : words) {
        pickedWords.append(QString::fromLatin1(word));
        wipe(word);
    }
    m_pickedWords = std::move(pickedWords);
    m_phrase = QString::fromLatin1(phrase);
    wipe(phrase);
    emit phraseChanged();
    // The engine keeps what it made of the old phrase (the row's text, the name a screen reader
    // reads) until it next collects, which can be a hundred presses away; collected now, those
    // strings are freed, and freed memory is wiped (protection/wipingfree.cpp).
    if (QJSEngine* engine = qjsEngine(this)) {
        engine->collectGarbage();
    }
}

} // namespace vantre
