#include "harnox/ui/widgets/HarnoxSectionHeader.h"

#include "harnox/ui/widgets/ThemeColors.h"
#include "harnox/ui/widgets/TypeScale.h"

#include <QLocale>

namespace harnox {

HarnoxSectionHeader::HarnoxSectionHeader(const QString& title, QWidget* parent) : ElidedLabel({}, parent)
{
    setFont(textFont(font(), frameText::sectionHeader));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSchemeTextColor(*this, &ColorScheme::primary);
    setTitle(title);
}

HarnoxSectionHeader::HarnoxSectionHeader(state::ProviderContainer& /*container*/, const QString& title,
                                         QWidget* parent)
    : HarnoxSectionHeader(title, parent)
{
}

void HarnoxSectionHeader::setTitle(const QString& title)
{
    _title = title;
    // Capitals by the rules of the interface language (QLocale's default is set
    // by the app root).
    setFullText(QLocale().toUpper(title));
}

} // namespace harnox
