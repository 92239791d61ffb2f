// The module's application object: started once, on the first export call, and kept until the
// module is unloaded. Its start-up makes the dialogs' grid control available to the backend.
#pragma once

namespace plattform {
class CDialogSystem;
class CMeldungsAnzeige;
}  // namespace plattform

class CLastmixApp {
 public:
  bool InitInstance();
  int ExitInstance();
};

// The one application object, started on first use.
CLastmixApp& Anwendung();

// The dialogs and message boxes that a build of the module brings as its default. The module
// liblastmix.so registers the Qt ones; programs that link the host library themselves register
// none and keep what they select (the scripted user, the console).
struct CStandardOberflaeche {
  plattform::CDialogSystem* (*dialoge)() = nullptr;
  plattform::CMeldungsAnzeige* (*meldungen)() = nullptr;
  // Run when the application object starts and when it shuts down (e.g. to register and
  // unregister a window class); may be null.
  void (*starte)() = nullptr;
  void (*beende)() = nullptr;
};

// Registers it before the first export call; the start-up selects it where the process has
// selected nothing else.
void SetzeStandardOberflaeche(const CStandardOberflaeche& oberflaeche);
