// Starts the program: the application, its title and icon, the one window
// Form1, and the event loop until the window closes.
#include <QIcon>

#include "Fensterplatz.h"
#include "TAnwendung.h"
#include "TForm1.h"

int main(int argc, char* argv[]) {
    TAnwendung anwendung(argc, argv);
    TAnwendung::setApplicationName(QStringLiteral("sprechgestalt"));
    TAnwendung::setApplicationDisplayName(QStringLiteral("Sprechgestalt"));
    TAnwendung::setWindowIcon(QIcon(QStringLiteral(":/bilder/MAINICON.xpm")));

    TForm1 Form1;
    ZeigeMittig(Form1);
    return anwendung.exec();
}
