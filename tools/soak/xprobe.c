/* The X side of the soak and the benchmark: it sees a program only as a user does, through
 * its windows, and knows nothing of its screens.
 *
 *   xprobe monkey PID EVENTS SEED   random clicks inside the topmost window of PID and random
 *                                   keys; after each event the program must answer a ping
 *                                   (_NET_WM_PING, answered by its event loop) within 5 s.
 *                                   Prints "events N", "rss EVENT KB", "hang EVENT MS" and
 *                                   "screen CAPTION" (a window come on top) lines;
 *                                   exits 0 when PID ended (by design or not: the caller
 *                                   looks), 3 when it stopped answering for 60 s.
 *                                   What a user knows and chance does not, the caller may
 *                                   tell through the environment: XPROBE_KEYS_ON (a caption)
 *                                   and XPROBE_KEYS (key names, or click:X,Y with X and Y
 *                                   fractions of the window: "click:0.5,0.9 Return"): while
 *                                   that window is on top, one event in four is those;
 *                                   XPROBE_TYPE_ON and XPROBE_TYPE (words, "a.txt b.txt"):
 *                                   while that window is on top, one event in two types one
 *                                   of the words and Return. A caption is matched by what it
 *                                   contains, and *_ON may name several, separated by "|".
 *                                   Key names may hold modifiers ("ctrl+shift+s");
 *                                   XPROBE_KEYS_ONE_OF (key names) makes a guided event one of
 *                                   them at random instead of the whole of XPROBE_KEYS.
 *                                   XPROBE_DROP_ON and XPROBE_DROP (paths): while that window
 *                                   is on top, one event in eight drops one of the files at a
 *                                   random point of it, as a file manager does (XDND).
 *                                   XPROBE_CLOSE_KEYS (key names) answers a dialog of "close"
 *                                   before it is closed ("Tab space": the button after the
 *                                   default one).
 *   xprobe first-paint CMD ARGS...  starts CMD and prints the milliseconds from its start to
 *                                   the first frame of it on the screen.
 *   xprobe ping PID                 waits until PID has a window that answers a ping.
 *   xprobe click PID X Y            clicks at X, Y inside PID's topmost window; prints the
 *                                   CLOCK_MONOTONIC time of the click in ns.
 *   xprobe drop PID X Y PATH        drags the file at PATH onto PID's topmost window and drops
 *                                   it at X, Y inside it, as a file manager does.
 *   xprobe close PID                closes PID's windows from the top, as a user would with
 *                                   their close boxes (dialogs first, then the main window,
 *                                   which ends the program).
 */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <ctype.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static Display* dpy;
static Window root;
static Atom atomPid, atomProtocols, atomPing;

static double nowMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int ignoreErrors(Display* d, XErrorEvent* e)
{
    (void)d;
    (void)e;
    return 0; /* windows come and go while they are looked at */
}

static long windowPid(Window w)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, atomPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success
        && data && count == 1 && format == 32)
        pid = (long)*(unsigned long*)data;
    if (data)
        XFree(data);
    return pid;
}

static int answersPing(Window w)
{
    Atom* protocols = NULL;
    int count = 0, found = 0;
    if (XGetWMProtocols(dpy, w, &protocols, &count)) {
        for (int i = 0; i < count; ++i)
            found |= protocols[i] == atomPing;
        XFree(protocols);
    }
    return found;
}

/* The topmost viewable window of pid (popups included), and the topmost one that answers
 * pings; 0 when there is none. Without a window manager the top-level windows are children of
 * the root, listed bottom to top. */
static int topWindows(long pid, Window* top, Window* pingable, XWindowAttributes* topAttributes)
{
    Window rootReturn, parent, *children = NULL;
    unsigned int count = 0;
    *top = *pingable = 0;
    if (!XQueryTree(dpy, root, &rootReturn, &parent, &children, &count))
        return 0;
    for (int i = (int)count - 1; i >= 0 && !(*top && *pingable); --i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(dpy, children[i], &a) || a.map_state != IsViewable || windowPid(children[i]) != pid)
            continue;
        if (!*top) {
            *top = children[i];
            *topAttributes = a;
        }
        if (!*pingable && answersPing(children[i]))
            *pingable = children[i];
    }
    if (children)
        XFree(children);
    return *top != 0;
}

static int alive(long pid) { return kill((pid_t)pid, 0) == 0 || errno != ESRCH; }

/* A WM_PROTOCOLS message for w: protocol, with data as its second field. */
static XEvent protocolMessage(Window w, Atom protocol, long data)
{
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = atomProtocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)protocol;
    e.xclient.data.l[1] = data;
    return e;
}

/* Sends a ping to w and waits for its answer on the root window; the milliseconds it took,
 * or -1 after limitMs. */
static double ping(Window w, double limitMs)
{
    static long serial = 1;
    const long id = ++serial;
    XEvent e = protocolMessage(w, atomPing, id);
    e.xclient.data.l[2] = (long)w;
    const double start = nowMs();
    XSendEvent(dpy, w, False, NoEventMask, &e);
    XFlush(dpy);
    for (;;) {
        while (XPending(dpy)) {
            XNextEvent(dpy, &e);
            if (e.type == ClientMessage && e.xclient.message_type == atomProtocols
                && (Atom)e.xclient.data.l[0] == atomPing && e.xclient.data.l[1] == id)
                return nowMs() - start;
        }
        const double left = limitMs - (nowMs() - start);
        if (left <= 0)
            return -1;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(dpy), &fds);
        struct timeval tv = {(time_t)(left / 1000), (suseconds_t)((long)left % 1000) * 1000};
        select(ConnectionNumber(dpy) + 1, &fds, NULL, NULL, &tv);
    }
}

static long rssKb(long pid)
{
    char path[64], line[256];
    long kb = -1;
    snprintf(path, sizeof path, "/proc/%ld/status", pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmRSS: %ld", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

static void click(int x, int y)
{
    XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XFlush(dpy);
}

static void key(KeySym sym)
{
    const KeyCode code = XKeysymToKeycode(dpy, sym);
    if (!code)
        return;
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    XFlush(dpy);
}

/* A key by its name with the modifiers before it ("Return", "ctrl+o", "ctrl+shift+s", "alt+n"). */
static void keyNamed(const char* name)
{
    static const struct
    {
        const char* prefix;
        KeySym sym;
    } modifiers[] = {{"ctrl+", XK_Control_L}, {"shift+", XK_Shift_L}, {"alt+", XK_Alt_L}};
    KeyCode held[3];
    int count = 0;
    for (int found = 1; found;) {
        found = 0;
        for (size_t m = 0; m < sizeof modifiers / sizeof modifiers[0]; ++m) {
            const size_t length = strlen(modifiers[m].prefix);
            if (strncmp(name, modifiers[m].prefix, length) == 0 && count < 3) {
                held[count] = XKeysymToKeycode(dpy, modifiers[m].sym);
                XTestFakeKeyEvent(dpy, held[count++], True, CurrentTime);
                name += length;
                found = 1;
            }
        }
    }
    key(XStringToKeysym(name));
    while (count > 0)
        XTestFakeKeyEvent(dpy, held[--count], False, CurrentTime);
    XFlush(dpy);
}

/* A character typed as on a keyboard: a capital with Shift held. */
static void typeChar(char c)
{
    const int capital = c >= 'A' && c <= 'Z';
    const KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
    if (capital)
        XTestFakeKeyEvent(dpy, shift, True, CurrentTime);
    key(capital ? (KeySym)(c - 'A' + 'a') : (KeySym)(unsigned char)c);
    if (capital)
        XTestFakeKeyEvent(dpy, shift, False, CurrentTime);
    XFlush(dpy);
}

/* The n-th of the words separated by white space in list (0 when there are fewer), copied to out. */
static int nthWord(const char* list, int n, char* out, size_t size)
{
    int at = 0;
    while (*list) {
        while (isspace((unsigned char)*list))
            ++list;
        const char* end = list;
        while (*end && !isspace((unsigned char)*end))
            ++end;
        if (end > list && at++ == n) {
            snprintf(out, size, "%.*s", (int)(end - list), list);
            return 1;
        }
        list = end;
    }
    return 0;
}

static int countWords(const char* list)
{
    char word[256];
    int n = 0;
    while (nthWord(list, n, word, sizeof word))
        ++n;
    return n;
}

/* Whether caption holds one of the captions of list, separated by "|". */
static int captionIsOneOf(const char* caption, const char* list)
{
    if (!list || !*caption)
        return 0;
    char one[256];
    for (const char* at = list; *at;) {
        const char* end = strchr(at, '|');
        const size_t length = end ? (size_t)(end - at) : strlen(at);
        snprintf(one, sizeof one, "%.*s", (int)length, at);
        if (*one && strstr(caption, one))
            return 1;
        at += length + (end ? 1 : 0);
    }
    return 0;
}

/* --- Drag and drop, as a file manager does it (XDND, version 5) --- */

static Atom atomXdndAware, atomXdndEnter, atomXdndPosition, atomXdndStatus, atomXdndLeave, atomXdndDrop,
    atomXdndFinished, atomXdndSelection, atomXdndActionCopy, atomUriList, atomTargets;
static Window dndSource;

static void dndMessage(Window target, Atom type, long l1, long l2, long l3, long l4)
{
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = target;
    e.xclient.message_type = type;
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)dndSource;
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    e.xclient.data.l[4] = l4;
    XSendEvent(dpy, target, False, NoEventMask, &e);
    XFlush(dpy);
}

/* Gives the file's URL to the window that asks for the dragged data. */
static void answerSelection(const XSelectionRequestEvent* request, const char* uri)
{
    XEvent reply;
    memset(&reply, 0, sizeof reply);
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request->requestor;
    reply.xselection.selection = request->selection;
    reply.xselection.target = request->target;
    reply.xselection.time = request->time;
    reply.xselection.property = None;
    if (request->target == atomUriList) {
        XChangeProperty(dpy, request->requestor, request->property, atomUriList, 8, PropModeReplace,
                        (const unsigned char*)uri, (int)strlen(uri));
        reply.xselection.property = request->property;
    } else if (request->target == atomTargets) {
        XChangeProperty(dpy, request->requestor, request->property, XA_ATOM, 32, PropModeReplace,
                        (const unsigned char*)&atomUriList, 1);
        reply.xselection.property = request->property;
    }
    XSendEvent(dpy, request->requestor, False, NoEventMask, &reply);
    XFlush(dpy);
}

/* Waits up to limitMs for the XDND message of that type to the source, answering requests for
 * the data meanwhile; its second field, or -1. */
static long awaitDnd(Atom type, const char* uri, double limitMs)
{
    const double start = nowMs();
    XEvent e;
    while (nowMs() - start < limitMs) {
        while (XPending(dpy)) {
            XNextEvent(dpy, &e);
            if (e.type == SelectionRequest && e.xselectionrequest.selection == atomXdndSelection)
                answerSelection(&e.xselectionrequest, uri);
            else if (e.type == ClientMessage && e.xclient.message_type == type)
                return e.xclient.data.l[1];
        }
        usleep(1000);
    }
    return -1;
}

/* Drags the file at path over target and drops it at (x, y) of the screen, where the program
 * takes it or not. */
static void dropFile(Window target, int x, int y, const char* path)
{
    if (!dndSource)
        dndSource = XCreateSimpleWindow(dpy, root, -10, -10, 1, 1, 0, 0, 0);
    char uri[1024];
    snprintf(uri, sizeof uri, "file://%s\r\n", path);
    XSetSelectionOwner(dpy, atomXdndSelection, dndSource, CurrentTime);
    XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
    dndMessage(target, atomXdndEnter, 5L << 24, (long)atomUriList, 0, 0);
    dndMessage(target, atomXdndPosition, 0, ((long)x << 16) | y, CurrentTime, (long)atomXdndActionCopy);
    const long status = awaitDnd(atomXdndStatus, uri, 2000);
    if (status < 0 || !(status & 1)) {
        dndMessage(target, atomXdndLeave, 0, 0, 0, 0);
        return;
    }
    dndMessage(target, atomXdndDrop, 0, CurrentTime, 0, 0);
    awaitDnd(atomXdndFinished, uri, 5000);
}

/* The guided events of XPROBE_KEYS_ON / XPROBE_TYPE_ON / XPROBE_DROP_ON, when the window on
 * top is theirs and chance picks them; 0 when this event is left to chance. */
static int guidedEvent(const char* caption, Window top, const XWindowAttributes* a)
{
    const char *keysOn = getenv("XPROBE_KEYS_ON"), *keys = getenv("XPROBE_KEYS");
    const char* oneOf = getenv("XPROBE_KEYS_ONE_OF");
    const char *typeOn = getenv("XPROBE_TYPE_ON"), *words = getenv("XPROBE_TYPE");
    const char *dropOn = getenv("XPROBE_DROP_ON"), *drops = getenv("XPROBE_DROP");
    char word[256];
    const int keysHere = (keys || oneOf) && captionIsOneOf(caption, keysOn);
    const int typeHere = words && captionIsOneOf(caption, typeOn);
    const int dropHere = drops && countWords(drops) > 0 && captionIsOneOf(caption, dropOn);
    if (keysHere || typeHere || dropHere)
        XSetInputFocus(dpy, top, RevertToParent, CurrentTime);
    if (dropHere && rand() % 8 == 0) {
        nthWord(drops, rand() % countWords(drops), word, sizeof word);
        dropFile(top, a->x + rand() % (a->width > 0 ? a->width : 1), a->y + rand() % (a->height > 0 ? a->height : 1),
                 word);
        return 1;
    }
    if (keysHere && rand() % 4 == 0) {
        if (oneOf && countWords(oneOf) > 0) {
            nthWord(oneOf, rand() % countWords(oneOf), word, sizeof word);
            keyNamed(word);
            return 1;
        }
        for (int n = 0; nthWord(keys, n, word, sizeof word); ++n) {
            double fx, fy;
            if (sscanf(word, "click:%lf,%lf", &fx, &fy) == 2)
                click(a->x + (int)(fx * a->width), a->y + (int)(fy * a->height));
            else
                keyNamed(word);
        }
        return 1;
    }
    if (typeHere && rand() % 2 == 0 && countWords(words) > 0) {
        nthWord(words, rand() % countWords(words), word, sizeof word);
        for (const char* c = word; *c; ++c)
            typeChar(*c);
        key(XK_Return);
        return 1;
    }
    return 0;
}

static KeySym randomKey(void)
{
    static const KeySym special[] = {XK_Return, XK_Escape, XK_Tab,   XK_Left,     XK_Right,
                                     XK_Up,     XK_Down,   XK_space, XK_BackSpace};
    const int r = rand() % 100;
    if (r < 45)
        return XK_a + rand() % 26;
    if (r < 55)
        return XK_0 + rand() % 10;
    return special[rand() % (int)(sizeof special / sizeof special[0])];
}

/* How long pid takes to answer a ping, sent first to w and then, a second at a time, to
 * whichever window of pid is there to answer (the first may close meanwhile); -1 after
 * limitMs, or when pid ends. A slow answer is shown to a developer as it happens: with
 * XPROBE_HANG_DIR set, the stack of the program is written there once it passes 5 s. */
static double answerTime(long pid, Window w, double limitMs)
{
    const double start = nowMs();
    int traced = 0;
    while (nowMs() - start < limitMs) {
        if (w && ping(w, 1000) >= 0)
            return nowMs() - start;
        if (!alive(pid))
            return -1;
        const char* dir = getenv("XPROBE_HANG_DIR");
        if (dir && !traced && nowMs() - start > 5000) {
            char command[512];
            snprintf(command, sizeof command,
                     "gdb -p %ld -batch -ex 'thread apply all bt 40' > '%s/hang-%ld-%.0f.txt' 2>&1", pid, dir, pid,
                     start);
            if (system(command) != 0)
                fprintf(stderr, "xprobe: could not trace %ld\n", pid);
            traced = 1;
        }
        Window top;
        XWindowAttributes a;
        topWindows(pid, &top, &w, &a);
    }
    return -1;
}

/* Waits for a window of pid that answers a ping; 0 when pid ends or limitMs passes first. */
static int waitForWindow(long pid, double limitMs, Window* top, Window* pingable, XWindowAttributes* a)
{
    const double start = nowMs();
    while (nowMs() - start < limitMs) {
        if (!alive(pid))
            return 0;
        if (topWindows(pid, top, pingable, a) && *pingable && ping(*pingable, 1000) >= 0)
            return 1;
        usleep(50 * 1000);
    }
    return 0;
}

/* The caption of w: its name in Latin-1 when it has one so (WM_NAME), else in UTF-8
 * (_NET_WM_NAME, as a caption with a dash or a quote mark beyond Latin-1 is given). */
static void windowCaption(Window w, char* caption, size_t size)
{
    char* name = NULL;
    caption[0] = 0;
    if (XFetchName(dpy, w, &name) && name) {
        snprintf(caption, size, "%s", name);
        XFree(name);
        return;
    }
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    if (XGetWindowProperty(dpy, w, XInternAtom(dpy, "_NET_WM_NAME", False), 0, 256, False,
                           XInternAtom(dpy, "UTF8_STRING", False), &type, &format, &count, &after, &data)
            == Success
        && data && format == 8)
        snprintf(caption, size, "%.*s", (int)count, (const char*)data);
    if (data)
        XFree(data);
}

static int monkey(long pid, long events, unsigned seed)
{
    const double hangMs = 5000, stuckMs = 60000;
    srand(seed);
    Window top, pingable;
    XWindowAttributes a;
    if (!waitForWindow(pid, stuckMs, &top, &pingable, &a))
        return alive(pid) ? 3 : 0;
    long done = 0;
    Window lastTop = 0;
    char caption[256] = "";
    for (; done < events; ++done) {
        if (!topWindows(pid, &top, &pingable, &a) || !pingable) {
            /* Between two windows (a dialog closing, the program ending). */
            if (!waitForWindow(pid, stuckMs, &top, &pingable, &a))
                break;
        }
        if (top != lastTop) {
            /* Which screens the walk reaches: the caption of each window that comes on top. */
            windowCaption(top, caption, sizeof caption);
            if (*caption)
                printf("screen %s\n", caption);
            lastTop = top;
        }
        if (guidedEvent(caption, top, &a)) {
            /* counted as one event */
        } else if (rand() % 100 < 60) {
            click(a.x + rand() % (a.width > 0 ? a.width : 1), a.y + rand() % (a.height > 0 ? a.height : 1));
        } else {
            /* As a window manager would: the window on top has the keyboard. */
            XSetInputFocus(dpy, top, RevertToParent, CurrentTime);
            key(randomKey());
        }
        const double waited = answerTime(pid, pingable, stuckMs);
        if (waited < 0 && !alive(pid))
            break;
        if (waited < 0 || waited > hangMs) {
            printf("hang %ld %.0f\n", done + 1, waited < 0 ? stuckMs : waited);
            fflush(stdout);
            if (waited < 0) {
                printf("events %ld\n", done + 1);
                return 3;
            }
        }
        /* A breath between events, so that the program's timers tick amid them too. */
        usleep((useconds_t)(rand() % 10) * 1000);
        if ((done + 1) % 100 == 0) {
            printf("rss %ld %ld\n", done + 1, rssKb(pid));
            fflush(stdout);
        }
    }
    printf("events %ld\n", done);
    return 0;
}

static unsigned long pixelAt(int x, int y)
{
    XImage* image = XGetImage(dpy, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

/* Milliseconds from the start of argv[0] to the first frame it shows: the first moment a
 * window of it is on the screen and one of nine points spread over it is no longer black, as
 * the empty screen of Xvfb is (the window's own background is left to the program to draw). */
static int firstPaint(char** argv)
{
    const int screenW = DisplayWidth(dpy, DefaultScreen(dpy)), screenH = DisplayHeight(dpy, DefaultScreen(dpy));
    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        /* Its output is not ours: the caller reads ours to its end. */
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[0], argv);
        _exit(127);
    }
    while (nowMs() - start < 60000) {
        Window top, pingable;
        XWindowAttributes a;
        if (topWindows(child, &top, &pingable, &a)) {
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) {
                    const int x = a.x + a.width * (i + 1) / 4, y = a.y + a.height * (j + 1) / 4;
                    if (x < screenW && y < screenH && pixelAt(x, y) != 0) {
                        printf("%.1f\n", nowMs() - start);
                        /* The program goes on running for the caller's other measures. */
                        fprintf(stderr, "%d\n", (int)child);
                        return 0;
                    }
                }
        }
        usleep(1000);
    }
    fprintf(stderr, "%d\n", (int)child);
    return 1;
}

static void closeWindow(Window w)
{
    XEvent e = protocolMessage(w, XInternAtom(dpy, "WM_DELETE_WINDOW", False), CurrentTime);
    XSendEvent(dpy, w, False, NoEventMask, &e);
    XFlush(dpy);
}

static int closeAll(long pid)
{
    Window answered = 0;
    for (int attempt = 0; attempt < 40 && alive(pid); ++attempt) {
        Window top, pingable;
        XWindowAttributes a;
        if (!topWindows(pid, &top, &pingable, &a)) {
            usleep(100 * 1000);
            continue;
        }
        Window owner = 0;
        const char* answer = getenv("XPROBE_CLOSE_KEYS");
        if (top != pingable) {
            /* A popup or a tool tip: Escape takes it away. */
            XSetInputFocus(dpy, top, RevertToParent, CurrentTime);
            key(XK_Escape);
        } else if (answer && top != answered && XGetTransientForHint(dpy, top, &owner)) {
            /* A dialog: first the answer that lets the program end, when the caller knows it;
             * a dialog still there after it is closed. */
            char word[256];
            XSetInputFocus(dpy, top, RevertToParent, CurrentTime);
            XSync(dpy, False);
            /* Its keys count only once it knows it has the focus. */
            answerTime(pid, pingable, 5000);
            for (int n = 0; nthWord(answer, n, word, sizeof word); ++n)
                keyNamed(word);
            XSync(dpy, False);
            answered = top;
        } else {
            closeWindow(top);
            /* The window goes, or a question comes over it (unsaved changes): closing it again
             * meanwhile would ask a second time. */
            Window now = top, nowPingable;
            XWindowAttributes nowAttributes;
            for (int wait = 0; wait < 40 && alive(pid) && now == top; ++wait) {
                answerTime(pid, pingable, 5000);
                usleep(50 * 1000);
                topWindows(pid, &now, &nowPingable, &nowAttributes);
            }
        }
        answerTime(pid, pingable, 5000);
    }
    return alive(pid) ? 1 : 0;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: xprobe monkey PID EVENTS SEED | first-paint CMD... | ping PID | click PID X Y\n");
        return 2;
    }
    dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "xprobe: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    root = DefaultRootWindow(dpy);
    atomPid = XInternAtom(dpy, "_NET_WM_PID", False);
    atomProtocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
    atomPing = XInternAtom(dpy, "_NET_WM_PING", False);
    atomXdndAware = XInternAtom(dpy, "XdndAware", False);
    atomXdndEnter = XInternAtom(dpy, "XdndEnter", False);
    atomXdndPosition = XInternAtom(dpy, "XdndPosition", False);
    atomXdndStatus = XInternAtom(dpy, "XdndStatus", False);
    atomXdndLeave = XInternAtom(dpy, "XdndLeave", False);
    atomXdndDrop = XInternAtom(dpy, "XdndDrop", False);
    atomXdndFinished = XInternAtom(dpy, "XdndFinished", False);
    atomXdndSelection = XInternAtom(dpy, "XdndSelection", False);
    atomXdndActionCopy = XInternAtom(dpy, "XdndActionCopy", False);
    atomUriList = XInternAtom(dpy, "text/uri-list", False);
    atomTargets = XInternAtom(dpy, "TARGETS", False);
    /* A client answers a ping by sending it on to the root window. */
    XSelectInput(dpy, root, StructureNotifyMask);
    setvbuf(stdout, NULL, _IOLBF, 0);

    if (!strcmp(argv[1], "monkey") && argc == 5)
        return monkey(atol(argv[2]), atol(argv[3]), (unsigned)strtoul(argv[4], NULL, 10));
    if (!strcmp(argv[1], "first-paint"))
        return firstPaint(argv + 2);
    if (!strcmp(argv[1], "ping")) {
        Window top, pingable;
        XWindowAttributes a;
        return waitForWindow(atol(argv[2]), 60000, &top, &pingable, &a) ? 0 : 1;
    }
    if (!strcmp(argv[1], "close"))
        return closeAll(atol(argv[2]));
    if (!strcmp(argv[1], "drop") && argc == 6) {
        Window top, pingable;
        XWindowAttributes a;
        if (!topWindows(atol(argv[2]), &top, &pingable, &a))
            return 1;
        dropFile(top, a.x + atoi(argv[3]), a.y + atoi(argv[4]), argv[5]);
        return 0;
    }
    if (!strcmp(argv[1], "click") && argc == 5) {
        Window top, pingable;
        XWindowAttributes a;
        if (!topWindows(atol(argv[2]), &top, &pingable, &a))
            return 1;
        struct timespec t;
        clock_gettime(CLOCK_MONOTONIC, &t);
        click(a.x + atoi(argv[3]), a.y + atoi(argv[4]));
        printf("%lld\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
        return 0;
    }
    fprintf(stderr, "xprobe: unknown command\n");
    return 2;
}
