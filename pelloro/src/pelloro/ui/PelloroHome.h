#pragma once

#include "harnox/state/ProviderContainer.h"

#include <QWidget>

namespace harnox {
class HarnoxShell;
}

namespace pelloro {

class ClickArea;
class ControlPanel;

/// The product's one screen: the shared frame around a row of the control panel
/// (340 px), a 1 px divider and the pad, which takes the rest of the width. On a
/// resize only the pad's width changes.
class PelloroHome : public QWidget {
    Q_OBJECT

public:
    explicit PelloroHome(harnox::state::ProviderContainer& container, QWidget* parent = nullptr);
    ~PelloroHome() override;

    harnox::HarnoxShell* shell() const { return _shell; }
    ControlPanel* controlPanel() const { return _panel; }
    ClickArea* clickArea() const { return _pad; }

private:
    harnox::HarnoxShell* _shell = nullptr;
    ControlPanel* _panel = nullptr;
    ClickArea* _pad = nullptr;
};

/// The home builder handed to the start-up sequence (a `harnox::HomeBuilder`).
QWidget* buildPelloroHome(harnox::state::ProviderContainer& container, QWidget* parent);

} // namespace pelloro
