#pragma once

#include <QFuture>
#include <QString>

#include <stdexcept>

namespace vantre {

/// Thrown (through the future) when the clipboard did not take the text.
class ClipboardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The system clipboard as the copy action uses it.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// Replaces the clipboard's content with `text` as plain text, unchanged. Completes once
    /// the platform has taken it, or fails with ClipboardError when it did not.
    [[nodiscard]] virtual QFuture<void> setText(const QString& text) = 0;

protected:
    Clipboard() = default;
    Clipboard(const Clipboard&) = default;
    Clipboard& operator=(const Clipboard&) = default;
};

/// The system clipboard through QClipboard. QClipboard reports nothing of a write, so it is
/// checked right after it as the platform allows: the selection's owner asked of the X server,
/// ownership once the Wayland compositor has answered, Windows' own answer, or the text read
/// back where ownership cannot be known.
class SystemClipboard final : public Clipboard {
public:
    [[nodiscard]] QFuture<void> setText(const QString& text) override;
};

} // namespace vantre
