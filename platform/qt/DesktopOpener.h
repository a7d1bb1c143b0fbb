#pragma once
// Opening a file or web page with the desktop's default program, the stand-in
// for the Windows shell's "open" verb. Tests replace the opener so nothing starts.

#include <QUrl>
#include <functional>

namespace trov::qt {

using UrlOpener = std::function<bool(const QUrl&)>;

// Opens the URL (a local file path becomes a file URL); false when it could not
// be handed over, after a box naming the file or page (so no caller stays silent).
bool openWithDesktop(const QUrl& url);
bool openFileWithDesktop(const QString& path);

// Replaces the opener (an empty function restores the desktop's); returns the previous one.
UrlOpener setUrlOpener(UrlOpener opener);

}  // namespace trov::qt
