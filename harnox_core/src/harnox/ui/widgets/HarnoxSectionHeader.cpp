#include "harnox/ui/widgets/HarnoxSectionHeader.h"

#include "harnox/ui/ActiveColorScheme.h"
#include "harnox/ui/widgets/QtColors.h"

#include <QLocale>

namespace harnox {
namespace {

// The medium label style (12 px), bold and spaced for a section title.
constexpr int labelPixelSize = 12;
constexpr double letterSpacing = 0.8;

} // namespace

HarnoxSectionHeader::HarnoxSectionHeader(state::ProviderContainer& container, const QString& title, QWidget* parent)
    : ElidedLabel({}, parent), _container(container)
{
    QFont font = this->font();
    font.setPixelSize(labelPixelSize);
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    setFont(font);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _applyColors();
    _schemeSubscription = container.listen(activeColorSchemeProvider, [this] { _applyColors(); });
    setTitle(title);
}

void HarnoxSectionHeader::setTitle(const QString& title)
{
    _title = title;
    // Capitals by the rules of the interface language (QLocale's default is set
    // by the app root).
    setFullText(QLocale().toUpper(title));
}

void HarnoxSectionHeader::_applyColors()
{
    const QColor primary = qColor(_container.read(activeColorSchemeProvider).primary);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, primary);
    palette.setColor(QPalette::Text, primary);
    setPalette(palette);
}

} // namespace harnox
