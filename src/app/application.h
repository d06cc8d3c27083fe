#pragma once
// The application object: owns the run's state (the forms, the dial state,
// the services of the other subsystems) and reaches the machine through the
// Platform. The program's routines take it by reference, so tests can run as
// many independent applications as they like.

#include "app/dati_quadrante.h"
#include "app/mdi_form1.h"
#include "app/services.h"

namespace merivane {

class Platform;

class Application {
public:
    explicit Application(Platform& platform);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Platform& platform() { return platform_; }

private:
    Platform& platform_;

public:
    DatiQuadrante dati;
    MDIForm1 mdiForm1;
    Services services;
};

}  // namespace merivane
