/*
 * Stacks a header row, with the logo and the product's name, above the child widget in a column
 * without margins. Adding the child to the layout reparents it, so Qt deletes it together with the
 * shell.
 */
#include "app/widgets/HarnoxShell.h"

#include "app/AppSpec.h"
#include "ui/widgets/HarnoxLogo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace harnox {

struct HarnoxShell::Parts {
};

HarnoxShell::HarnoxShell(state::ProviderContainer& container, QWidget* child, QWidget* parent)
    : QWidget(parent), _child(child), _parts(std::make_unique<Parts>())
{
    const AppSpec spec = container.read(appSpecProvider);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* header = new QWidget(this);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->addWidget(new HarnoxLogo(container, 26, header));
    headerLayout->addWidget(new QLabel(QString::fromStdString(spec.name), header));
    // The stretch takes the spare width, which keeps logo and name together at the leading edge.
    headerLayout->addStretch(1);
    layout->addWidget(header);
    // A null child leaves the header alone; otherwise the child gets the spare height.
    if (_child != nullptr) {
        layout->addWidget(_child, 1);
    }
}

HarnoxShell::~HarnoxShell() = default;

} // namespace harnox
