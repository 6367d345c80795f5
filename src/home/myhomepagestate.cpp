#include "home/myhomepagestate.h"

#include "phrase/join.h"
#include "phrase/sampler.h"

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
    std::vector<std::string> words;
    try {
        words = getList(m_wordList, m_source);
    } catch (const std::exception& error) {
        // An exception must not unwind through the QML engine; hand the script its text.
        if (QJSEngine* engine = qjsEngine(this)) {
            engine->throwError(engine->toScriptValue(QString::fromUtf8(error.what())));
            return;
        }
        throw;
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
