// The module's application object: started once, on the first export call, and kept until the
// module is unloaded. Its start-up makes the dialogs' grid control available to the backend.
#pragma once

class CLastmixApp {
 public:
  bool InitInstance();
  int ExitInstance();
};

// The one application object, started on first use.
CLastmixApp& Anwendung();
