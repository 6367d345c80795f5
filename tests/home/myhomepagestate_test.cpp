// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/myhomepagestate.h"
#include "phrase/scripted_source.h"
#include "support/freed_blocks.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <string>
#include <vector>

using namespace vantre;
using vantre::testing::ScriptedSource;

class MyHomePageStateTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheWholeListAndNoPhrase()
    {
        MyHomePageState state;
        QCOMPARE(state.wordList().front(), "abandon");
        QCOMPARE(state.wordList().back(), "zoo");
        QVERIFY(state.pickedWords().isEmpty());
        QCOMPARE(state.phrase(), QString());
    }

    void eachGenerationReplacesWordsAndPhraseTogether()
    {
        // All-ones words draw r = i every time: the first twelve words of the list.
        ScriptedSource source({std::byte{0xff}});
        MyHomePageState state(source);
        // Counts from here on, so the single signal expected below covers words and phrase
        // together.
        QSignalSpy changed(&state, &MyHomePageState::phraseChanged);
        QVERIFY(changed.isValid());

        state._incrementCounter();

        const QStringList firstTwelve{"abandon", "ability", "able",   "about",
                                      "above",   "absent",  "absorb", "abstract",
                                      "absurd",  "abuse",   "access", "accident"};
        QCOMPARE(state.pickedWords(), firstTwelve);
        QCOMPARE(state.phrase(), firstTwelve.join(QLatin1Char(',')));
        QCOMPARE(changed.size(), 1);
    }

    void realSourceGivesTwelveDistinctListWords()
    {
        MyHomePageState state;
        state._incrementCounter();
        // Copied before the second call, which replaces the phrase in the state.
        const QString first = state.phrase();
        state._incrementCounter();

        QCOMPARE(state.pickedWords().size(), 12);
        // A set drops duplicates, so a repeated word would leave fewer than 12.
        QCOMPARE(QSet<QString>(state.pickedWords().begin(), state.pickedWords().end()).size(), 12);
        QCOMPARE(state.phrase(), state.pickedWords().join(QLatin1Char(',')));
        // Two phrases alike would take a 1 in 2048-choose-12 (about 10^29) chance.
        QVERIFY(state.phrase() != first);
    }

    void failedSourceChangesNothing()
    {
        // The 0xff entry serves the first call, and the empty one makes the second throw.
        ScriptedSource source({std::byte{0xff}, std::nullopt});
        MyHomePageState state(source);
        state._incrementCounter();
        const QStringList words = state.pickedWords();
        const QString phrase = state.phrase();
        // Created after the successful call, so its signal is not counted and zero speaks for the
        // failed call alone.
        QSignalSpy changed(&state, &MyHomePageState::phraseChanged);

        QVERIFY_THROWS_EXCEPTION(RandomSourceError, state._incrementCounter());

        QCOMPARE(state.pickedWords(), words);
        QCOMPARE(state.phrase(), phrase);
        QCOMPARE(changed.size(), 0);
    }

    // The words drawn and the text joined from them are wiped before the state lets them go:
    // no block it frees holds them (freed blocks looked at as they go, whatever the allocator).
    void generationFreesNoWordOrPhraseUnwiped()
    {
        ScriptedSource source({std::byte{0xff}});
        MyHomePageState state(source);
        // The first twelve words: as the joined text begins, and each as a string holds it.
        std::vector<std::string> needles{"abandon,ability"};
        for (const char* word : {"abandon", "ability", "able", "about", "above", "absent", "absorb",
                                 "abstract", "absurd", "abuse", "access", "accident"}) {
            needles.emplace_back(word, std::strlen(word) + 1);
        }

        const testing::FreedBlocks freed(needles);
        state._incrementCounter();

        QVERIFY(freed.freed() > 0);
        for (std::size_t needle = 0; needle < needles.size(); ++needle) {
            QVERIFY2(freed.holding(needle) == 0,
                     qPrintable(QStringLiteral("%1 freed block(s) held '%2'")
                                    .arg(freed.holding(needle))
                                    .arg(QString::fromUtf8(needles[needle].c_str()))));
        }
        QCOMPARE(state.phrase().left(15), QStringLiteral("abandon,ability"));
    }

    // The failure stops at the script's boundary: printed as its text alone, and the calling
    // script goes on.
    void failureCalledFromScriptIsPrintedAsItsTextAndTheScriptGoesOn()
    {
        ScriptedSource source({std::nullopt});
        MyHomePageState state(source);
        QQmlEngine engine;
        QQmlEngine::setContextForObject(&state, engine.rootContext());
        // Set before newQObject(), which would otherwise let the script engine's garbage collector
        // delete an object that lives on the stack.
        QJSEngine::setObjectOwnership(&state, QJSEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("homeState"), engine.newQObject(&state));

        // Must precede the call; the test also fails if this exact warning never arrives.
        QTest::ignoreMessage(QtWarningMsg, ScriptedSource::kFailure);
        // An exception reaching the script would come back as "thrown: ..." instead of "went on".
        const QJSValue result = engine.evaluate(
            QStringLiteral("(function() { try { homeState._incrementCounter(); return 'went on'; }"
                           " catch (error) { return 'thrown: ' + error; } })()"));

        QCOMPARE(result.toString(), QStringLiteral("went on"));
        QCOMPARE(state.phrase(), QString());
    }
};

QTEST_GUILESS_MAIN(MyHomePageStateTest)
#include "myhomepagestate_test.moc"
