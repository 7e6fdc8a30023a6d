// A small X client the smoke test drives the real program with: it finds top-level
// windows by title and closes them the way a window manager's close button does.
// There is no window manager under Xvfb, so nothing else would send these messages.
//
//   xwin wait-title SUBSTRING TIMEOUT_S   wait for a mapped window whose title contains
//                                         SUBSTRING, print its id; exit 1 on timeout
//   xwin close-title SUBSTRING            send WM_DELETE_WINDOW to that window
//   xwin close-id ID                      send WM_DELETE_WINDOW to window ID
//   xwin title ID                         print the window's title (UTF-8)
//   xwin type ID                          print its _NET_WM_WINDOW_TYPE atom names
//   xwin class ID                         print its WM_CLASS: instance, a tab, class
//   xwin list                             print every mapped window: id, type, title
//
// Exit codes: 0 success, 1 not found / timed out, 2 usage or X error.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

Display* g_dpy = nullptr;

// Windows come and go while we walk the tree; a vanished window is not an error here.
int ignoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

Atom atom(const char* name)
{
    return XInternAtom(g_dpy, name, False);
}

std::string latin1ToUtf8(const unsigned char* s, unsigned long n)
{
    std::string out;
    for (unsigned long i = 0; i < n; ++i) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Reads an 8-bit property whole; nullopt when the window lacks it.
std::optional<std::string> textProperty(Window w, Atom prop, Atom* typeOut)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(g_dpy, w, prop, 0, 1 << 20, False, AnyPropertyType, &type, &format,
            &count, &after, &data)
        != Success)
        return std::nullopt;
    std::optional<std::string> result;
    if (type != None && format == 8 && data)
        result = std::string(reinterpret_cast<const char*>(data), count);
    if (data)
        XFree(data);
    if (typeOut)
        *typeOut = type;
    return result;
}

// The title as UTF-8: the EWMH name when the client set one, else the ICCCM name.
std::optional<std::string> windowTitle(Window w)
{
    Atom type = None;
    if (auto s = textProperty(w, atom("_NET_WM_NAME"), &type); s && type == atom("UTF8_STRING"))
        return s;
    auto s = textProperty(w, XA_WM_NAME, &type);
    if (!s)
        return std::nullopt;
    if (type == atom("UTF8_STRING"))
        return s;
    if (type == XA_STRING)
        return latin1ToUtf8(reinterpret_cast<const unsigned char*>(s->data()), s->size());
    // Compound text: let Xlib convert it.
    XTextProperty tp {};
    tp.value = reinterpret_cast<unsigned char*>(s->data());
    tp.encoding = type;
    tp.format = 8;
    tp.nitems = s->size();
    char** list = nullptr;
    int n = 0;
    std::optional<std::string> out;
    if (Xutf8TextPropertyToTextList(g_dpy, &tp, &list, &n) >= Success && list) {
        out = std::string();
        for (int i = 0; i < n; ++i)
            *out += list[i];
        XFreeStringList(list);
    }
    return out;
}

std::string windowTypes(Window w)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string out;
    if (XGetWindowProperty(g_dpy, w, atom("_NET_WM_WINDOW_TYPE"), 0, 64, False, XA_ATOM, &type,
            &format, &count, &after, &data)
            == Success
        && type == XA_ATOM && format == 32 && data) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            char* name = XGetAtomName(g_dpy, atoms[i]);
            if (!out.empty())
                out += ',';
            out += name ? name : "?";
            if (name)
                XFree(name);
        }
    }
    if (data)
        XFree(data);
    return out.empty() ? std::string("-") : out;
}

bool isViewable(Window w)
{
    XWindowAttributes a {};
    return XGetWindowAttributes(g_dpy, w, &a) && a.map_state == IsViewable;
}

void collect(Window w, std::vector<Window>& out)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(g_dpy, w, &root, &parent, &children, &n))
        return;
    for (unsigned int i = 0; i < n; ++i) {
        out.push_back(children[i]);
        collect(children[i], out);
    }
    if (children)
        XFree(children);
}

std::vector<Window> mappedWindows()
{
    std::vector<Window> all, mapped;
    XGrabServer(g_dpy); // a consistent snapshot of the tree
    collect(DefaultRootWindow(g_dpy), all);
    for (Window w : all)
        if (isViewable(w))
            mapped.push_back(w);
    XUngrabServer(g_dpy);
    XSync(g_dpy, False);
    return mapped;
}

std::optional<Window> findMapped(const std::string& sub)
{
    for (Window w : mappedWindows())
        if (auto t = windowTitle(w); t && t->find(sub) != std::string::npos)
            return w;
    return std::nullopt;
}

bool parseId(const char* s, Window* out)
{
    char* end = nullptr;
    const unsigned long v = std::strtoul(s, &end, 0);
    if (!*s || *end || v == 0)
        return false;
    *out = static_cast<Window>(v);
    return true;
}

int closeWindow(Window w)
{
    const Atom protocols = atom("WM_PROTOCOLS");
    const Atom del = atom("WM_DELETE_WINDOW");
    Atom* list = nullptr;
    int n = 0;
    bool supported = false;
    if (XGetWMProtocols(g_dpy, w, &list, &n)) {
        for (int i = 0; i < n; ++i)
            supported = supported || list[i] == del;
        XFree(list);
    }
    if (!supported) {
        std::fprintf(stderr, "xwin: window 0x%lx does not take WM_DELETE_WINDOW\n", w);
        return 2;
    }
    XEvent ev {};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = protocols;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(del);
    ev.xclient.data.l[1] = CurrentTime;
    // ICCCM: the window manager sends it to the client window with an empty event mask.
    if (!XSendEvent(g_dpy, w, False, NoEventMask, &ev)) {
        std::fprintf(stderr, "xwin: XSendEvent failed\n");
        return 2;
    }
    XSync(g_dpy, False);
    std::printf("0x%lx\n", w);
    return 0;
}

int usage()
{
    std::fprintf(stderr,
        "usage: xwin wait-title SUBSTRING TIMEOUT_S | close-title SUBSTRING |\n"
        "            close-id ID | title ID | type ID | class ID | list\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    const std::string cmd = argv[1];

    g_dpy = XOpenDisplay(nullptr);
    if (!g_dpy) {
        std::fprintf(stderr, "xwin: cannot open display '%s'\n",
            std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 2;
    }
    XSetErrorHandler(ignoreXErrors);

    int rc = 2;
    Window w = 0;
    if (cmd == "wait-title" && argc == 4) {
        char* end = nullptr;
        const double seconds = std::strtod(argv[3], &end);
        if (*end || seconds < 0) {
            rc = usage();
        } else {
            const auto deadline
                = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            rc = 1;
            for (;;) {
                if (auto found = findMapped(argv[2])) {
                    std::printf("0x%lx\n", *found);
                    rc = 0;
                    break;
                }
                if (std::chrono::steady_clock::now() >= deadline)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            if (rc)
                std::fprintf(
                    stderr, "xwin: no mapped window titled '*%s*' within %s s\n", argv[2], argv[3]);
        }
    } else if (cmd == "close-title" && argc == 3) {
        if (auto found = findMapped(argv[2])) {
            rc = closeWindow(*found);
        } else {
            std::fprintf(stderr, "xwin: no mapped window titled '*%s*'\n", argv[2]);
            rc = 1;
        }
    } else if (cmd == "close-id" && argc == 3 && parseId(argv[2], &w)) {
        rc = closeWindow(w);
    } else if (cmd == "title" && argc == 3 && parseId(argv[2], &w)) {
        if (auto t = windowTitle(w)) {
            std::printf("%s\n", t->c_str());
            rc = 0;
        } else {
            rc = 1;
        }
    } else if (cmd == "type" && argc == 3 && parseId(argv[2], &w)) {
        std::printf("%s\n", windowTypes(w).c_str());
        rc = 0;
    } else if (cmd == "class" && argc == 3 && parseId(argv[2], &w)) {
        XClassHint hint {};
        rc = 1;
        if (XGetClassHint(g_dpy, w, &hint)) {
            std::printf("%s\t%s\n", hint.res_name ? hint.res_name : "",
                hint.res_class ? hint.res_class : "");
            rc = 0;
            if (hint.res_name)
                XFree(hint.res_name);
            if (hint.res_class)
                XFree(hint.res_class);
        }
    } else if (cmd == "list" && argc == 2) {
        for (Window m : mappedWindows())
            std::printf(
                "0x%lx\t%s\t%s\n", m, windowTypes(m).c_str(), windowTitle(m).value_or("").c_str());
        rc = 0;
    } else {
        rc = usage();
    }
    std::fflush(stdout);
    XCloseDisplay(g_dpy);
    return rc;
}
