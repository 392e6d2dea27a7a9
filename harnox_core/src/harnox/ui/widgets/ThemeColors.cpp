#include "harnox/ui/widgets/ThemeColors.h"

#include "harnox/ui/ActiveColorScheme.h"
#include "harnox/ui/widgets/HarnoxStyle.h"

#include <QApplication>

namespace harnox {

const ColorScheme& currentColorScheme()
{
    if (const auto* style = qobject_cast<const HarnoxStyle*>(QApplication::style())) {
        return style->theme().scheme;
    }
    return harnoxColorScheme(Brightness::light);
}

} // namespace harnox
