#include "app/dial_inputs.h"

#include <utility>

#include "app/mdi_form1.h"
#include "runtime/number_reader.h"

namespace merivane {

BoxNumber::BoxNumber(std::string text) : text_(std::move(text)) {
    try {
        value_ = Val(text_);
    } catch (const RunTimeError& failure) {
        failure_ = failure;
    }
}

double BoxNumber::value() const {
    if (failure_) {
        throw *failure_;
    }
    return value_;
}

DialLatitude DialInputs::dialLatitude() const {
    return DialLatitudeOf(latitude.value());
}

DialInputs ReadDialInputs(const MDIForm1& f) {
    const auto number = [](const TextBox& box) { return BoxNumber(box.text()); };
    const auto state = [](const CheckBox& box) { return BoxState(box.value()); };
    DialInputs in;
    in.latitude = number(f.txtLAT);
    in.longitude = number(f.txtLonG);
    in.declination = number(f.txtDec);
    in.inclination = number(f.txtInc);
    in.orthostyle = number(f.TxtStilo);
    in.horizon = number(f.txtOriz);
    in.substyle = number(f.txtSUBSTYLE);
    in.sunDeclination = number(f.txtDelta);
    in.hourAngle = number(f.txtAO);
    in.hourFraction = number(f.TxtFraz);
    in.firstHour = number(f.TxtInizio);
    in.lastHour = number(f.TxtFine);
    in.frameX0 = number(f.txtX0);
    in.frameY0 = number(f.txtY0);
    in.frameX1 = number(f.txtX1);
    in.frameY1 = number(f.txtY1);
    in.dotSpacing = number(f.txtDensity);
    in.romanSize = number(f.txtNumbersize);
    in.arabicSize = number(f.txtArabi);
    in.zodiacSize = number(f.txtZodiacsize);
    in.qiblaLatitude = number(f.txtQlat);
    in.qiblaLongitude = number(f.txtQlon);
    in.hourLines = state(f.chkOreAstronomiche);
    in.dayLines = state(f.Ck_DayLightCurves);
    in.italicHours = state(f.ck_Italiche);
    in.babylonianHours = state(f.ck_babiloniche);
    in.temporaryHours = state(f.ckTemp);
    in.equinoctial = state(f.ck_Equinoziale);
    in.horizonLine = state(f.ck_Orizzonte);
    in.analemma = state(f.ck_Lemniscate);
    in.substyleLine = state(f.ck_Sustilare);
    in.styleTriangle = state(f.ck_Triangolo);
    in.zoneTime = state(f.ck_Etna);
    in.qibla = state(f.CkQibla);
    in.almucantars = state(f.ckAlt);
    in.azimuths = state(f.ckAz);
    in.asr = state(f.ckAsr);
    in.romanNumerals = state(f.ckRomani);
    in.arabicNumerals = state(f.ckArabi);
    in.zodiac = state(f.ckZodiac);
    in.axes = state(f.ckAssi);
    in.alternative = state(f.ckFunzione);
    in.optionalPosition = state(f.punto);
    return in;
}

}  // namespace merivane
