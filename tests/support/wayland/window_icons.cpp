// SPDX-License-Identifier: GPL-3.0-or-later
// window_icons (window_icons.cpp)
// window_icons APP_ID PIXELS
// Asks a KDE compositor for the icon it shows for the window of APP_ID, the way Plasma's task
// manager asks (org_kde_plasma_window_management), and prints it in one line:
//   named NAME            an icon of the desktop's icon theme (the one the desktop entry names);
//   drawn WxH...: HOW     one made of pixels (those the window gave with its own request), its
//                         largest size compared with PIXELS (raw 32-bit ARGB premultiplied by
//                         opacity, in the machine's byte order, as the app holds its icon):
//                         "the pixels given", "the pixels given, N unpremultiplied" (each pixel
//                         that differs is the given one with its colour divided by its opacity:
//                         sent as straight alpha in a premultiplied buffer), or "N pixel(s)
//                         differ(s)";
//   none.
// Exits 1 when no window has APP_ID, 2 when the compositor cannot be asked.

#include "plasma-window-management-client-protocol.h"

#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include <wayland-client.h>

namespace {

// What the compositor has said of one window so far.
struct Window {
    org_kde_plasma_window* proxy = nullptr;
    std::string appId;
    std::string iconName;
    bool iconDrawn = false;
    bool described = false; // its first state has been sent whole
};

struct Windows {
    org_kde_plasma_window_management* manager = nullptr;
    std::uint32_t version = 0;
    std::vector<std::unique_ptr<Window>> all;
};

// The connection and what was asked through it, let go at the end on every path (the tests run
// this client under LeakSanitizer too).
struct Session {
    wl_display* display = wl_display_connect(nullptr);
    wl_registry* registry = nullptr;
    Windows windows;

    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session()
    {
        for (const auto& window : windows.all) {
            wl_proxy_destroy(reinterpret_cast<wl_proxy*>(window->proxy));
        }
        if (windows.manager) {
            wl_proxy_destroy(reinterpret_cast<wl_proxy*>(windows.manager));
        }
        if (registry) {
            wl_registry_destroy(registry);
        }
        if (display) {
            wl_display_disconnect(display);
        }
    }
};

// Events are told apart by name, not by a listener's fixed table, so that a compositor speaking
// a newer version of the protocol than the one compiled in can send events unknown here.
bool named(const wl_message* message, const char* name)
{
    return std::strcmp(message->name, name) == 0;
}

int windowEvent(const void*, void* target, std::uint32_t, const wl_message* message,
                wl_argument* arguments)
{
    auto* window = static_cast<Window*>(wl_proxy_get_user_data(static_cast<wl_proxy*>(target)));
    if (named(message, "app_id_changed")) {
        window->appId = arguments[0].s;
    } else if (named(message, "themed_icon_name_changed")) {
        window->iconName = arguments[0].s;
    } else if (named(message, "icon_changed")) {
        window->iconDrawn = true;
    } else if (named(message, "initial_state")) {
        window->described = true;
    }
    return 0;
}

void follow(Windows& windows, org_kde_plasma_window* proxy)
{
    auto& window = windows.all.emplace_back(std::make_unique<Window>());
    window->proxy = proxy;
    wl_proxy_add_dispatcher(reinterpret_cast<wl_proxy*>(proxy), windowEvent, nullptr, window.get());
}

int managerEvent(const void*, void* target, std::uint32_t, const wl_message* message,
                 wl_argument* arguments)
{
    auto& windows = *static_cast<Windows*>(wl_proxy_get_user_data(static_cast<wl_proxy*>(target)));
    // From version 13 each window is announced twice, the second time with its uuid.
    if (named(message, "window_with_uuid")) {
        follow(windows, org_kde_plasma_window_management_get_window_by_uuid(windows.manager,
                                                                            arguments[1].s));
    } else if (named(message, "window") && windows.version < 13) {
        follow(windows,
               org_kde_plasma_window_management_get_window(windows.manager, arguments[0].u));
    }
    return 0;
}

void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t version)
{
    auto& windows = *static_cast<Windows*>(data);
    if (std::strcmp(interface, org_kde_plasma_window_management_interface.name) == 0) {
        windows.version = std::min<std::uint32_t>(
            version,
            static_cast<std::uint32_t>(org_kde_plasma_window_management_interface.version));
        windows.manager = static_cast<org_kde_plasma_window_management*>(wl_registry_bind(
            registry, name, &org_kde_plasma_window_management_interface, windows.version));
        wl_proxy_add_dispatcher(reinterpret_cast<wl_proxy*>(windows.manager), managerEvent, nullptr,
                                &windows);
    }
}

const wl_registry_listener kRegistryListener = {global, [](void*, wl_registry*, std::uint32_t) {}};

// The icon the compositor serves for `window`: a QIcon written with QDataStream into a pipe.
QIcon drawnIcon(wl_display* display, const Window& window)
{
    int ends[2];
    if (pipe(ends) != 0) {
        return {};
    }
    org_kde_plasma_window_get_icon(window.proxy, ends[1]);
    wl_display_flush(display);
    close(ends[1]);
    QByteArray data;
    char buffer[4096];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) {
        data.append(buffer, got);
    }
    close(ends[0]);
    QDataStream stream(data);
    QIcon icon;
    stream >> icon;
    return icon;
}

// Whether the pixel `shown` is the premultiplied pixel `given` with its colour divided by its
// opacity and taken as premultiplied again (each channel then clamped to the opacity, as a
// premultiplied pixel's are), give or take one in rounding.
bool unpremultiplied(QRgb shown, QRgb given)
{
    const int alpha = qAlpha(given);
    if (qAlpha(shown) != alpha || alpha == 0) {
        return false;
    }
    const auto matches = [&](int shownChannel, int givenChannel) {
        const int straight = std::min(alpha, (givenChannel * 255 + alpha / 2) / alpha);
        return std::abs(shownChannel - straight) <= 1;
    };
    return matches(qRed(shown), qRed(given)) && matches(qGreen(shown), qGreen(given)) &&
           matches(qBlue(shown), qBlue(given));
}

std::string comparison(const QImage& drawn, const QByteArray& given)
{
    const QImage shown = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (given.size() != qsizetype(shown.width()) * shown.height() * 4) {
        return "not the size of the pixels given";
    }
    const auto* givenPixels = reinterpret_cast<const QRgb*>(given.constData());
    int unpremultipliedCount = 0;
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb expected = givenPixels[y * shown.width() + x];
            if (row[x] != expected) {
                ++(unpremultiplied(row[x], expected) ? unpremultipliedCount : differing);
            }
        }
    }
    if (differing > 0) {
        return std::to_string(differing) + (differing == 1 ? " pixel differs" : " pixels differ");
    }
    return unpremultipliedCount == 0
               ? "the pixels given"
               : "the pixels given, " + std::to_string(unpremultipliedCount) + " unpremultiplied";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_icons APP_ID PIXELS\n");
        return 2;
    }
    const std::string appId = argv[1];
    // Qt only reads the icon's pixels here; the compositor is spoken to directly.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    const QGuiApplication application(argc, argv);

    Session session;
    wl_display* display = session.display;
    if (!display) {
        std::fprintf(stderr, "window_icons: cannot connect to the compositor\n");
        return 2;
    }
    Windows& windows = session.windows;
    session.registry = wl_display_get_registry(display);
    wl_registry_add_listener(session.registry, &kRegistryListener, &windows);
    wl_display_roundtrip(display);
    if (!windows.manager || windows.version < 7) {
        std::fprintf(stderr, "window_icons: the compositor offers no window management (7+)\n");
        return 2;
    }
    // The windows are announced on the first round trip, described on the next ones.
    for (int trip = 0; trip < 10; ++trip) {
        wl_display_roundtrip(display);
        if (!windows.all.empty() &&
            std::all_of(windows.all.begin(), windows.all.end(),
                        [](const auto& window) { return window->described; })) {
            break;
        }
    }
    const auto found = std::find_if(windows.all.begin(), windows.all.end(),
                                    [&](const auto& window) { return window->appId == appId; });
    if (found == windows.all.end()) {
        std::fprintf(stderr, "window_icons: no window has the app id %s\n", appId.c_str());
        return 1;
    }
    const Window& window = **found;
    if (!window.iconName.empty()) {
        std::printf("named %s\n", window.iconName.c_str());
        return 0;
    }
    const QIcon icon = window.iconDrawn ? drawnIcon(display, window) : QIcon();
    QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty()) {
        std::printf("none\n");
        return 0;
    }
    std::sort(sizes.begin(), sizes.end(),
              [](QSize a, QSize b) { return a.width() * a.height() < b.width() * b.height(); });
    std::string drawn = "drawn";
    for (const QSize size : sizes) {
        drawn += ' ' + std::to_string(size.width()) + 'x' + std::to_string(size.height());
    }
    QFile given(QString::fromLocal8Bit(argv[2]));
    if (!given.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "window_icons: cannot read %s\n", argv[2]);
        return 2;
    }
    drawn += ": " + comparison(icon.pixmap(sizes.last()).toImage(), given.readAll());
    std::printf("%s\n", drawn.c_str());
    return 0;
}
