#pragma once

#include "framework/layers/LayerMain.h"

namespace volleyn {

/// A screen on which every tagged button leads to the test panel.
class TestLayer : public LayerMain {
public:
    static constexpr std::string_view kNextLayer = "Fortello";

    void OnClick(GameObject&) override { PushLayer(kNextLayer); }
};

}  // namespace volleyn
