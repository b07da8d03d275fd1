// What a window manager's close box does: WM_DELETE_WINDOW to a window (there is no window
// manager under Xvfb). "cierra ID" closes one window; "cierra dialogos" closes every mapped
// dialog window (the message windows, answered as their close box answers them) and prints
// how many it closed. Built by prepara_cierre (comun.sh).
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

static bool Cierra(Display* d, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    return XSendEvent(d, w, False, NoEventMask, &e) != 0;
}

static bool EsDialogo(Display* d, Window w) {
    Atom tipo = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
    Atom dialogo = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    Atom real;
    int formato;
    unsigned long n = 0, resto;
    unsigned char* datos = nullptr;
    bool es = false;
    if (XGetWindowProperty(d, w, tipo, 0, 16, False, XA_ATOM, &real, &formato, &n, &resto,
                           &datos) == Success &&
        datos) {
        for (unsigned long i = 0; i < n; ++i)
            if (reinterpret_cast<Atom*>(datos)[i] == dialogo) es = true;
        XFree(datos);
    }
    return es;
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 2;
    int resultado = 0;
    if (std::strcmp(argv[1], "dialogos") == 0) {
        Window raiz, padre, *hijas = nullptr;
        unsigned int n = 0, cerradas = 0;
        XQueryTree(d, DefaultRootWindow(d), &raiz, &padre, &hijas, &n);
        for (unsigned int i = 0; i < n; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(d, hijas[i], &a) && a.map_state == IsViewable &&
                EsDialogo(d, hijas[i]) && Cierra(d, hijas[i]))
                ++cerradas;
        }
        if (hijas) XFree(hijas);
        std::printf("%u\n", cerradas);
    } else {
        resultado = Cierra(d, std::strtoul(argv[1], nullptr, 0)) ? 0 : 1;
    }
    XSync(d, False);
    XCloseDisplay(d);
    return resultado;
}
