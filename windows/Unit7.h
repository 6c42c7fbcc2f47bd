// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"

namespace controls {
class Edit;
class Label;
class PictureButton;
} // namespace controls

// The specific-heat solver: c = Q / (m(t2 − t1)), and the listed substance whose specific
// heat is nearest to the result.
class TForm7 : public controls::Form {
    Q_OBJECT
public:
    TForm7();

    void SpeedButton1Click();
    void SpeedButton2Click();

    controls::Label* Label9 = nullptr; // the substance found
    controls::Edit* Edit1 = nullptr;
    controls::Edit* Edit2 = nullptr;
    controls::Edit* Edit3 = nullptr;
    controls::Edit* Edit4 = nullptr;
    controls::Edit* Edit5 = nullptr;
    controls::PictureButton* SpeedButton1 = nullptr;
    controls::PictureButton* SpeedButton2 = nullptr;
};
