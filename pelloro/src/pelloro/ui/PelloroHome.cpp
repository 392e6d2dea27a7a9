#include "pelloro/ui/PelloroHome.h"

#include "harnox/app/widgets/HarnoxApp.h"
#include "harnox/app/widgets/HarnoxShell.h"
#include "harnox/ui/ActiveColorScheme.h"
#include "pelloro/ui/ClickArea.h"
#include "pelloro/ui/ControlPanel.h"
#include "pelloro/ui/ResultAnnouncer.h"
#include "pelloro/ui/diagnostics/SwitchDiagnosticsEntry.h"
#include "pelloro/ui/sensor/SensorCheckEntry.h"
#include "harnox/ui/widgets/QtColors.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace pelloro {
namespace {

/// The 1 px line between the panel and the pad.
class Divider final : public QWidget {
public:
    Divider(harnox::state::ProviderContainer& container, QWidget* parent) : QWidget(parent), _container(container)
    {
        setObjectName(QStringLiteral("divider"));
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        _color = harnox::qColor(container.read(harnox::activeColorSchemeProvider).outlineVariant);
        _schemeSubscription = container.listen(harnox::activeColorSchemeProvider, [this] {
            _color = harnox::qColor(_container.read(harnox::activeColorSchemeProvider).outlineVariant);
            update();
        });
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).fillRect(rect(), _color); }

private:
    harnox::state::ProviderContainer& _container;
    QColor _color;
    harnox::state::Subscription _schemeSubscription;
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
    rowLayout->addWidget(new Divider(container, row));
    rowLayout->addWidget(_pad, 1);

    _shell = new harnox::HarnoxShell(container, row, this);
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
    return new PelloroHome(container, parent);
}

} // namespace pelloro
