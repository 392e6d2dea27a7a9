/*
 * Titles a widget from the product's spec and fills it edge to edge with what the home builder
 * returns. Parts only points to that widget; the layout makes it a child, which Qt deletes.
 */
#include "app/widgets/HarnoxApp.h"

#include "app/AppSpec.h"

#include <QVBoxLayout>

namespace harnox {

struct HarnoxApp::Parts {
    QWidget* home = nullptr;
};

HarnoxApp::HarnoxApp(state::ProviderContainer& container, HomeBuilder home, QWidget* parent)
    : QWidget(parent), _parts(std::make_unique<Parts>())
{
    const AppSpec spec = container.read(appSpecProvider);
    setWindowTitle(QString::fromStdString(spec.name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (home) {
        _parts->home = home(container, this);
        layout->addWidget(_parts->home);
    }
}

// Defaulted here because unique_ptr needs the complete Parts to delete it.
HarnoxApp::~HarnoxApp() = default;

QWidget* HarnoxApp::home() const
{
    return _parts->home;
}

} // namespace harnox
