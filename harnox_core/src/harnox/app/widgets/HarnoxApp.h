#pragma once

#include "harnox/state/ProviderContainer.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace harnox {

/// The dynamic property (true) that marks the control of the home screen the
/// window starts with; without one, the first control the Tab key reaches.
inline constexpr char startFocusProperty[] = "harnoxStartFocus";

/// Builds the product's home screen inside `parent`, taking the state container
/// as its build context.
using HomeBuilder = std::function<QWidget*(state::ProviderContainer&, QWidget* parent)>;

/// The root of the interface: names the window after the product, applies the
/// light or dark theme by the theme mode (following the system's preference in
/// "system" mode, with an animated change), sets the interface language for Qt
/// (locale and Qt's own translations), and shows the home screen, built once:
/// a new language or look reaches every open screen and window in place.
class HarnoxApp : public QWidget {
    Q_OBJECT

public:
    HarnoxApp(state::ProviderContainer& container, HomeBuilder home, QWidget* parent = nullptr);
    ~HarnoxApp() override;

    /// The home screen shown now.
    QWidget* home() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace harnox
