/*
 * Builds the widget tree of the screen: control panel, divider and pad in a row, the row in the
 * shared shell, and the shell filling this widget. Everything is set up once in the constructor.
 * Panel, pad, shell and announcer are given the same container, and no signals are connected
 * between them here.
 */
#include "pelloro/ui/PelloroHome.h"

#include "harnox/app/widgets/HarnoxApp.h"
#include "harnox/app/widgets/HarnoxShell.h"
#include "pelloro/ui/ClickArea.h"
#include "pelloro/ui/ControlPanel.h"
#include "pelloro/ui/ResultAnnouncer.h"
#include "pelloro/ui/diagnostics/SwitchDiagnosticsEntry.h"
#include "pelloro/ui/sensor/SensorCheckEntry.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace pelloro {
namespace {

/// The 1 px line between the panel and the pad, in the theme's outline variant.
class Divider final : public QWidget {
public:
    explicit Divider(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("divider"));
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        // The colour is read at each paint, so a repaint is enough to show a new theme.
        QPainter(this).fillRect(rect(), harnox::qColor(harnox::currentColorScheme().outlineVariant));
    }
};

} // namespace

PelloroHome::PelloroHome(harnox::state::ProviderContainer& container, QWidget* parent) : QWidget(parent)
{
    // The whole screen, frame included, is the one layer screenshots are taken of.
    setObjectName(QStringLiteral("screenshot-root"));

    auto* row = new QWidget();
    row->setObjectName(QStringLiteral("homeRow"));
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    _panel = new ControlPanel(container, row);
    _pad = new ClickArea(container, row);
    _pad->setProperty(harnox::startFocusProperty, true);
    rowLayout->addWidget(_panel);
    rowLayout->addWidget(new Divider(row));
    // The stretch factor 1, against 0 for the panel and the divider, is what sends spare width to
    // the pad.
    rowLayout->addWidget(_pad, 1);

    _shell = new harnox::HarnoxShell(container, row, this);
    // No pointer is kept: the announcer works through its own subscriptions and is deleted with
    // this widget, its parent, on whose behalf it also speaks.
    new ResultAnnouncer(container, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_shell);
    offerSwitchDiagnostics(container, *this);
    offerSensorCheck(container, *this);
}

PelloroHome::~PelloroHome() = default;

QWidget* buildPelloroHome(harnox::state::ProviderContainer& container, QWidget* parent)
{
    // Qt's parent owns the result; with a null parent the caller has to delete it.
    return new PelloroHome(container, parent);
}

} // namespace pelloro
