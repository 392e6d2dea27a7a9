#pragma once

#include "harnox/app/AppSpec.h"

#include <QWidget>

class QPushButton;

namespace harnox {

/// The licences the About dialog shows on demand: the product's own line, Qt's
/// (with Qt's own About Qt box) and the JSON library's, whose licence text is
/// shown in full. Part of HarnoxAboutDialog.
class AboutLicences final : public QWidget {
    Q_OBJECT

public:
    /// `year`: the year of the product's copyright line.
    AboutLicences(const AppSpec& identity, int year, QWidget* parent = nullptr);

    /// Gives Qt's own texts of the panel the current translation.
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    QPushButton* _aboutQt = nullptr;
};

} // namespace harnox
