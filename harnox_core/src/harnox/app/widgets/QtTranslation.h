#pragma once

#include "harnox/app/HarnoxLocale.h"

#include <QTranslator>

#include <memory>

namespace harnox {

/// Qt's side of the interface language: its default locale, and its own texts
/// (standard buttons, dialogs) in the same language where Qt has them, a
/// language variant (pt_BR, zh_CN) serving its language. Qt tells its widgets
/// of the new texts with a language change event.
class QtTranslation {
public:
    QtTranslation() = default;
    ~QtTranslation();
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;

    void apply(HarnoxLocale locale);

private:
    std::unique_ptr<QTranslator> _translator;
};

} // namespace harnox
