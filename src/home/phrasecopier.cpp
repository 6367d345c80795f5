#include "home/phrasecopier.h"

#include "shell/errorguard.h"

namespace vantre {
namespace {

Clipboard* replacementClipboard = nullptr;

Clipboard& clipboard()
{
    static SystemClipboard system;
    return replacementClipboard ? *replacementClipboard : system;
}

} // namespace

PhraseCopier::PhraseCopier(QObject* parent)
    : QObject(parent)
{
}

void PhraseCopier::useClipboard(Clipboard* clipboard)
{
    replacementClipboard = clipboard;
}

void PhraseCopier::copy(const QString& phrase)
{
    clipboard()
        .setText(phrase)
        .then(this, [this] { emit copied(); })
        .onFailed(this, [](const std::exception& error) {
            reportUncaughtError(QString::fromUtf8(error.what()));
        });
}

} // namespace vantre
