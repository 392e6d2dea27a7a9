/*
 * Switches Qt's default locale and its own texts together, keeping at most one translator
 * installed.
 */
#include "harnox/app/widgets/QtTranslation.h"

#include "harnox/ui/widgets/QtText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace harnox {

QtTranslation::~QtTranslation() = default;

void QtTranslation::apply(HarnoxLocale locale)
{
    const QLocale qtLocale(qString(localeCode(locale)));
    QLocale::setDefault(qtLocale);
    auto next = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const bool loaded = next->load(qtLocale, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
    // Destroying a QTranslator also removes it from the application, so the previous language goes
    // even when no file was loaded for the new one.
    _translator.reset();
    if (loaded) {
        _translator = std::move(next);
        QCoreApplication::installTranslator(_translator.get());
    }
}

} // namespace harnox
