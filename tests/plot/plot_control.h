#pragma once
// A plot control in a bare host window, drawing on a recording picture, with
// the scripted platform's A4 printer.

#include <memory>
#include <string>
#include <vector>

#include "plot/da_zoza.h"
#include "plot/da_zoza_parts.h"
#include "support/recording_picture.h"
#include "support/scripted_platform.h"
#include "ui/form.h"

namespace merivane::testing {

struct PlotControl {
    ScriptedPlatform platform;
    Form host{"frmIX", ""};
    RecordingPicture* picture = nullptr;
    daZoza zoza{host, platform, makePicture()};

    std::unique_ptr<Picture> makePicture() {
        auto made = std::make_unique<RecordingPicture>();
        picture = made.get();
        return made;
    }

    // Sheet, scale and origin, through the properties.
    void setSheet(double height, double width, std::int16_t scale, double shiftX, double shiftY) {
        zoza.setQuadranteH(height);
        zoza.setQuadranteL(width);
        zoza.setScala(scale);
        zoza.setShiftX(shiftX);
        zoza.setShiftY(shiftY);
        picture->forget();
    }

    std::vector<std::string> scaleEntries() const {
        std::vector<std::string> entries;
        for (int i = 0; i < zoza.cmbScala.listCount(); ++i) {
            entries.push_back(zoza.cmbScala.list(i));
        }
        return entries;
    }
};

}  // namespace merivane::testing
