#include "screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

namespace {

XErrorHandler default_handler = nullptr;

// The programs under test make and destroy windows while a test looks at
// them: a window gone between being listed and being asked about is no
// error. Any other error ends the program, as Xlib's own handler does.
int ignore_vanished_windows(Display* dpy, XErrorEvent* error) {
  if (error->error_code == BadWindow)
    return 0;
  return default_handler(dpy, error);
}

Display* open_test_display() {
  Display* dpy = XOpenDisplay(nullptr);
  if (dpy != nullptr)
    default_handler = XSetErrorHandler(ignore_vanished_windows);
  return dpy;
}

}  // namespace

// One connection for the whole test program: opening and closing connections
// in quick succession makes Xvfb now and then refuse another client's.
Display* test_display() {
  static Display* dpy = open_test_display();
  return dpy;
}

bool screen_pixel(int x, int y, unsigned char rgb[3]) {
  Display* dpy = test_display();
  if (dpy == nullptr)
    return false;
  XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), x, y, 1, 1, AllPlanes, ZPixmap);
  bool ok = image != nullptr;
  if (ok) {
    const unsigned long p = XGetPixel(image, 0, 0);
    rgb[0] = (p >> 16) & 0xFF;
    rgb[1] = (p >> 8) & 0xFF;
    rgb[2] = p & 0xFF;
    XDestroyImage(image);
  }
  return ok;
}

// The window with the title among the children of parent and, a window
// manager's frames being in between, their children.
static Window titled_below(Display* dpy, Window parent, const char* title, int depth) {
  Window root_return, parent_return;
  Window* children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (!XQueryTree(dpy, parent, &root_return, &parent_return, &children, &count))
    return 0;
  for (unsigned int i = 0; i < count && found == 0; i++) {
    char* name = nullptr;
    if (XFetchName(dpy, children[i], &name) && name != nullptr) {
      if (strcmp(name, title) == 0)
        found = children[i];
      XFree(name);
    }
  }
  for (unsigned int i = 0; i < count && found == 0 && depth > 0; i++)
    found = titled_below(dpy, children[i], title, depth - 1);
  if (children != nullptr)
    XFree(children);
  return found;
}

Window window_titled(const char* title) {
  Display* dpy = test_display();
  if (dpy == nullptr)
    return 0;
  return titled_below(dpy, DefaultRootWindow(dpy), title, 2);
}

bool close_window_titled(const char* title) {
  Display* dpy = test_display();
  const Window window = window_titled(title);
  if (window == 0)
    return false;
  XEvent ev = {};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = window;
  ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(dpy, window, False, NoEventMask, &ev) != 0;
  XSync(dpy, False);
  return sent;
}
