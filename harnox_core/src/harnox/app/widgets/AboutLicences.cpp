/*
 * Builds a panel of three licence entries, from top to bottom the product, Qt and the JSON
 * library. The constructor lays everything out once, and only the caption of the Qt button changes
 * later. That caption is set in retranslate, which runs at the end of construction and again on
 * each language change event.
 */
#include "harnox/app/widgets/AboutLicences.h"

#include "harnox/ui/widgets/HarnoxTheme.h"
#include "harnox/ui/widgets/QtText.h"

#include <nlohmann/json_fwd.hpp>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace harnox {
namespace {

// The licence of the JSON library shipped with the app (the Expat form of MIT).
QString jsonLicenceText()
{
    // The text stays in English and word for word, as its own terms ask for the notice to
    // accompany copies of the software.
    return QStringLiteral(
        "Copyright (c) 2013-2022 Niels Lohmann\n"
        "Copyright (c) 2009 Florian Loitsch\n"
        "Copyright (c) 2008-2009 Bjoern Hoehrmann <bjoern@hoehrmann.de>\n\n"
        "Permission is hereby granted, free of charge, to any person obtaining a copy of this software and "
        "associated documentation files (the \"Software\"), to deal in the Software without restriction, including "
        "without limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell "
        "copies of the Software, and to permit persons to whom the Software is furnished to do so, subject to the "
        "following conditions:\n\n"
        "The above copyright notice and this permission notice shall be included in all copies or substantial "
        "portions of the Software.\n\n"
        "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT "
        "LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO "
        "EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER "
        "IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE "
        "USE OR OTHER DEALINGS IN THE SOFTWARE.");
}

} // namespace

AboutLicences::AboutLicences(const AppSpec& identity, int year, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aboutLicences"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);

    // The calls must keep this order, since arg fills the lowest-numbered markers left: name and
    // version take %1 and %2 together, then the year takes %3 and the company %4. Name "Foo",
    // version "1.2", year 2024 and company "Acme" give "Foo 1.2 — © 2024 Acme".
    auto* ownLine = new QLabel(QStringLiteral("%1 %2 — © %3 %4")
                                   .arg(qString(identity.name), qString(identity.version))
                                   .arg(year)
                                   .arg(qString(identity.company)),
                               this);
    ownLine->setObjectName(QStringLiteral("ownLicence"));
    ownLine->setWordWrap(true);
    layout->addWidget(ownLine);

    // qVersion reports the Qt library loaded at run time, which can differ from the one compiled
    // against; the JSON version further down is fixed at compile time.
    auto* qtLine = new QLabel(QStringLiteral("Qt %1 — LGPL-3.0").arg(QString::fromLatin1(qVersion())), this);
    _aboutQt = new QPushButton(this);
    _aboutQt->setObjectName(QStringLiteral("aboutQtButton"));
    setHarnoxStyleProperty(*_aboutQt, "harnoxButton", QStringLiteral("text"));
    connect(_aboutQt, &QPushButton::clicked, this, [this] { QMessageBox::aboutQt(this); });
    auto* qtRow = new QHBoxLayout;
    qtRow->addWidget(qtLine, 1);
    qtRow->addWidget(_aboutQt);
    layout->addLayout(qtRow);

    auto* jsonLine = new QLabel(QStringLiteral("nlohmann-json %1.%2.%3 — MIT")
                                    .arg(NLOHMANN_JSON_VERSION_MAJOR)
                                    .arg(NLOHMANN_JSON_VERSION_MINOR)
                                    .arg(NLOHMANN_JSON_VERSION_PATCH),
                                this);
    layout->addWidget(jsonLine);
    auto* jsonText = new QPlainTextEdit(jsonLicenceText(), this);
    jsonText->setObjectName(QStringLiteral("jsonLicence"));
    jsonText->setReadOnly(true);
    // Gives screen readers the library line as the name of the text box, which has no caption of
    // its own.
    jsonText->setAccessibleName(jsonLine->text());
    jsonText->setMinimumHeight(140);
    layout->addWidget(jsonText);
    // Must come after the button is created, as retranslate uses the pointer without a null test.
    retranslate();
}

void AboutLicences::retranslate()
{
    // Context and source text together are the key into Qt's own translations; altering either
    // loses the match and leaves the text untranslated.
    _aboutQt->setText(QCoreApplication::translate("QMessageBox", "About Qt"));
}

void AboutLicences::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
}

} // namespace harnox
