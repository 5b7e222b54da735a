/*
 * Starts an Xvfb server, opens an Xlib connection to it, and through that connection finds
 * windows, sends input and reads pixels. The constructor has to run in order: server up, display
 * number read from its output file, connection opened, XTest confirmed. Windows are looked up by
 * title afresh on each call, so no handle is kept that could go stale. Requests that change
 * something end in XSync, which returns once the server has processed them; a client may still
 * react later, so callers have to wait for the effect.
 */
#include "tests/window/VirtualScreen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <bit>
#include <cstdio>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Format.h"

namespace orchard::testing {

namespace {

constexpr auto kServerStartTimeout = std::chrono::seconds(15);
constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr unsigned int kLeftButton = 1;

// A 540 by 960 screen gives "540x960x24", the last number being the colour depth. With -noreset
// the server keeps its state when its last client disconnects.
std::vector<std::string> ServerArguments(int width, int height) {
    // The display number comes back on standard output; TCP stays shut, so only this machine's
    // local socket reaches the server.
    return {"-displayfd", "1", "-screen", "0", std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-noreset"};
}

/// The display number the server wrote once it was ready for clients.
std::string AwaitDisplayNumber(RunningChild& server, const std::filesystem::path& file, const std::filesystem::path& log) {
    const auto deadline = std::chrono::steady_clock::now() + kServerStartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string text = FileText(file);
        // The newline marks the number as complete; text without one may be half written and is
        // read again at the next poll.
        if (const std::size_t end = text.find('\n'); end != std::string::npos) return text.substr(0, end);
        // A server that has already exited will write nothing more, so this ends the wait early
        // and reports its log at once.
        if (!server.Running()) break;
        std::this_thread::sleep_for(kPollInterval);
    }
    throw std::runtime_error("Xvfb did not start (scripts/setup installs it): " + FileText(log));
}

/// One colour channel of an X pixel as 8 bits, by the visual's mask of that channel.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    // With mask 0xf800 the shift is 11 and the largest value 31, so a channel value of 16 becomes
    // 16 * 255 / 31 = 131 and 31 becomes 255. An 8-bit channel passes through unscaled.
    const int shift = std::countr_zero(mask);
    const unsigned long bits = (pixel & mask) >> shift;
    const unsigned long largest = mask >> shift;
    return static_cast<std::uint8_t>(largest == 0xff ? bits : bits * 255 / largest);
}

// An XImage and its pixel data are freed together by XDestroyImage, not by delete.
struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

/// Windows come and go while the tree is read (the game makes and drops windows as it starts and
/// ends), so a window gone by the time it is asked about fails only that call: Xlib's own handler
/// would end the tests. Other errors are told on the error stream and fail their call too.
int KeepGoingOnError(Display* connection, XErrorEvent* error) {
    if (error->error_code == BadWindow) return 0;
    char text[256] = {};
    XGetErrorText(connection, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error on the virtual screen: %s (request %d)\n", text, error->request_code);
    return 0;
}

// Gives an empty string for a window without a name. Xlib allocates the name, so it is copied and
// then released with XFree.
std::string TitleOf(Display* connection, Window window) {
    char* name = nullptr;
    if (XFetchName(connection, window, &name) == 0 || name == nullptr) return {};
    std::string title(name);
    XFree(name);
    return title;
}

}  // namespace

VirtualScreen::VirtualScreen(int width, int height, const std::filesystem::path& folder)
    : server_("Xvfb", ServerArguments(width, height), folder / "xvfb_display.txt", folder / "xvfb.log") {
    displayName_ = engine::Format(":{0}", AwaitDisplayNumber(server_, folder / "xvfb_display.txt", folder / "xvfb.log"));
    // The handler is global to the process, not tied to one connection.
    XSetErrorHandler(KeepGoingOnError);
    connection_ = XOpenDisplay(displayName_.c_str());
    if (connection_ == nullptr) throw std::runtime_error("cannot reach the X server at " + displayName_);
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(connection_, &eventBase, &errorBase, &major, &minor)) {
        // The destructor does not run when a constructor throws, so the connection is closed by
        // hand here.
        XCloseDisplay(connection_);
        throw std::runtime_error("the X server at " + displayName_ + " has no XTest extension");
    }
}

// The body runs before members are destroyed, so the connection closes while the server object
// still exists.
VirtualScreen::~VirtualScreen() {
    if (connection_ != nullptr) XCloseDisplay(connection_);
}

unsigned long VirtualScreen::WindowTitled(std::string_view title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Without a window manager to reparent them, the clients' top-level windows are direct
    // children of the root. They are listed from the bottom of the stack up, so of two shown
    // windows with the same title the lower one is found.
    if (XQueryTree(connection_, DefaultRootWindow(connection_), &root, &parent, &children, &count) == 0) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(connection_, children[i], &attributes) != 0 && attributes.map_state == IsViewable &&
            TitleOf(connection_, children[i]) == title) {
            found = children[i];
        }
    }
    if (children != nullptr) XFree(children);
    return found;
}

std::optional<engine::PixelRect> VirtualScreen::FindWindow(std::string_view title) {
    const Window window = WindowTitled(title);
    if (window == 0) return std::nullopt;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(connection_, window, &attributes) == 0) return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    // Translates the window's own origin into root coordinates. The window may vanish after the
    // lookup, so each query that fails gives nothing.
    if (XTranslateCoordinates(connection_, window, DefaultRootWindow(connection_), 0, 0, &x, &y, &child) == 0) return std::nullopt;
    return engine::PixelRect{x, y, attributes.width, attributes.height};
}

void VirtualScreen::AskToClose(std::string_view title) {
    const Window window = WindowTitled(title);
    if (window == 0) return;
    // The WM_DELETE_WINDOW message of the window manager protocol: 32-bit data with the protocol
    // atom first and a timestamp second. It only asks; the client decides how to end.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window.
    XSendEvent(connection_, window, False, NoEventMask, &event);
    XSync(connection_, False);
}

void VirtualScreen::ResizeWindow(std::string_view title, int width, int height) {
    const Window window = WindowTitled(title);
    if (window == 0) return;
    XResizeWindow(connection_, window, static_cast<unsigned int>(width), static_cast<unsigned int>(height));
    XSync(connection_, False);
}

void VirtualScreen::MoveWindow(std::string_view title, int x, int y) {
    const Window window = WindowTitled(title);
    if (window == 0) return;
    XMoveWindow(connection_, window, x, y);
    XSync(connection_, False);
}

void VirtualScreen::TapKey(const char* keyName) {
    // An unknown name has no keysym, which maps to keycode 0, as does a key missing from the
    // keyboard map; both throw.
    const KeyCode key = XKeysymToKeycode(connection_, XStringToKeysym(keyName));
    if (key == 0) throw std::runtime_error(std::string("the X server has no key ") + keyName);
    XTestFakeKeyEvent(connection_, key, True, CurrentTime);
    XSync(connection_, False);
    XTestFakeKeyEvent(connection_, key, False, CurrentTime);
    XSync(connection_, False);
}

void VirtualScreen::MovePointer(int x, int y) {
    // Screen -1 means the one the pointer is already on.
    XTestFakeMotionEvent(connection_, -1, x, y, CurrentTime);
    XSync(connection_, False);
}

// The button stays down until ReleaseButton, so pointer moves made in between become a drag.
void VirtualScreen::PressButton() {
    XTestFakeButtonEvent(connection_, kLeftButton, True, CurrentTime);
    XSync(connection_, False);
}

void VirtualScreen::ReleaseButton() {
    XTestFakeButtonEvent(connection_, kLeftButton, False, CurrentTime);
    XSync(connection_, False);
}

// Reads the root window, so the result includes whatever windows cover the box. The box must lie
// within the screen; otherwise the server refuses, the error handler prints the reason and the
// null image throws.
engine::Bitmap VirtualScreen::Capture(const engine::PixelRect& box) {
    const std::unique_ptr<XImage, ImageDeleter> image(
        XGetImage(connection_, DefaultRootWindow(connection_), box.x, box.y, static_cast<unsigned int>(box.width), static_cast<unsigned int>(box.height),
                  AllPlanes, ZPixmap));
    if (!image) throw std::runtime_error("cannot read the screen of " + displayName_);
    // Four bytes a pixel, in rows from the top without padding: 540 by 960 takes 2,073,600 bytes.
    // The loop below fills them in that same order through one advancing pointer.
    engine::Bitmap pixels{box.width, box.height, std::vector<std::uint8_t>(static_cast<std::size_t>(box.width) * box.height * 4)};
    std::uint8_t* out = pixels.rgba.data();
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            *out++ = Channel(pixel, image->red_mask);
            *out++ = Channel(pixel, image->green_mask);
            *out++ = Channel(pixel, image->blue_mask);
            *out++ = 255;
        }
    }
    return pixels;
}

}  // namespace orchard::testing
