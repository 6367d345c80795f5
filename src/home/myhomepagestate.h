// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phrase/os_random_source.h"
#include "phrase/wordlist.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vantre {

/// The home page's state: the phrase model. It holds the word list, the words of the latest
/// generation and their comma-joined phrase, which the page shows and the copy action copies.
class MyHomePageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString phrase READ phrase NOTIFY phraseChanged)

public:
    /// Draws from the operating system's random source.
    explicit MyHomePageState(QObject* parent = nullptr);
    /// Draws from `source`, which must outlive the state.
    explicit MyHomePageState(RandomSource& source, QObject* parent = nullptr);

    [[nodiscard]] std::span<const std::string_view, kWordCount> wordList() const
    {
        return m_wordList;
    }
    [[nodiscard]] const QStringList& pickedWords() const { return m_pickedWords; }
    [[nodiscard]] const QString& phrase() const { return m_phrase; }

    /// Draws a new phrase, replacing the words and the phrase together. When the random source
    /// fails, nothing changes: called from QML, the failure's text is printed (see
    /// runForScript()); called from C++, the RandomSourceError propagates.
    Q_INVOKABLE void _incrementCounter();

signals:
    void phraseChanged();

private:
    OsRandomSource m_systemSource;
    RandomSource& m_source;
    std::span<const std::string_view, kWordCount> m_wordList;
    QStringList m_pickedWords;
    QString m_phrase;
};

} // namespace vantre
