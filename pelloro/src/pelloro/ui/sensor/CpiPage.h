#pragma once

#include "pelloro/sensor/CpiMeasurement.h"
#include "harnox/state/ProviderContainer.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QTableWidget;

namespace harnox {
class HarnoxSectionHeader;
}

namespace pelloro {

class AppStrings;
class CpiPad;

namespace sensor {
class SensorCheckRun;
}

/// The sensor check's CPI tab: the instructions, the distance between the
/// ruler's marks (10 cm, or 4 inches where the system's locale measures in US
/// customary units; the user may choose another), the device counted, the pad to
/// hold the left button down in, the passes so far and the counts per inch with
/// their spread and the drift across the axis.
class CpiPage : public QWidget {
    Q_OBJECT

public:
    CpiPage(harnox::state::ProviderContainer& container, QWidget* parent = nullptr);

    void applyTexts(const AppStrings& strings);
    void showRun(const sensor::SensorCheckRun& run);

    sensor::CpiDistance distance() const;
    CpiPad* pad() const { return _pad; }

signals:
    void distanceChanged();

private:
    /// Fonts and scheme roles, which follow every change of the look by themselves.
    void _applyLooks();
    const AppStrings* _strings = nullptr;
    QLabel* _intro = nullptr;
    QLabel* _distanceLabel = nullptr;
    QComboBox* _distance = nullptr;
    QLabel* _device = nullptr;
    CpiPad* _pad = nullptr;
    harnox::HarnoxSectionHeader* _passesHeader = nullptr;
    QTableWidget* _passes = nullptr;
    harnox::HarnoxSectionHeader* _resultHeader = nullptr;
    QLabel* _cpi = nullptr;
    QLabel* _spreadCaption = nullptr;
    QLabel* _spread = nullptr;
    QLabel* _driftCaption = nullptr;
    QLabel* _drift = nullptr;
    QLabel* _firmness = nullptr;
};

/// Whether rulers are read in inches where the system's locale is (US customary
/// units); everywhere else centimetres.
bool systemMeasuresInInches();

} // namespace pelloro
