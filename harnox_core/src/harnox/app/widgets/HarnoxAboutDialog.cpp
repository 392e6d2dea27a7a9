#include "harnox/app/widgets/HarnoxAboutDialog.h"

#include "harnox/analytics/TrackedUrl.h"
#include "harnox/ui/widgets/QtText.h"
#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxShellStrings.h"
#include "harnox/app/OpenUrl.h"
#include "harnox/platform/WallClock.h"
#include "harnox/ui/ActiveColorScheme.h"
#include "harnox/ui/widgets/HarnoxTheme.h"
#include "harnox/ui/widgets/QtColors.h"

#include <nlohmann/json_fwd.hpp>

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace harnox {
namespace {

// The dialog's width, at the least.
constexpr int aboutWidth = 380;

QFont pixelFont(const QFont& base, int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// The licence of the JSON library shipped with the app (the Expat form of MIT).
QString jsonLicenceText()
{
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

struct HarnoxAboutDialog::Parts {
    QLabel* name = nullptr;
    QLabel* version = nullptr;
    QLabel* legal = nullptr;
    QLabel* link = nullptr;
    QLabel* note = nullptr;
    QWidget* licences = nullptr;
    QPushButton* licencesButton = nullptr;
    QString homeUrl;
    QColor surface;
    state::Subscription schemeSubscription;
};

HarnoxAboutDialog::HarnoxAboutDialog(state::ProviderContainer& container, QWidget* parent)
    : QDialog(parent), _parts(std::make_unique<Parts>())
{
    Parts& parts = *_parts;
    const AppSpec identity = container.read(appSpecProvider);
    const HarnoxShellStrings strings = container.read(harnoxShellStringsProvider);
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(qString(strings.about));
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    // A dialog, not a window of its own: a title and a close button, no minimise
    // or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);

    // The year of the local clock at the moment the dialog opens.
    const std::int64_t now = nowMillis(*container.read(wallClockProvider));
    const int year = QDateTime::fromMSecsSinceEpoch(now).toLocalTime().date().year();

    parts.name = new QLabel(qString(identity.name), this);
    parts.name->setObjectName(QStringLiteral("aboutName"));
    parts.name->setFont(pixelFont(font(), 24));
    parts.version = new QLabel(qString(identity.version), this);
    parts.version->setObjectName(QStringLiteral("aboutVersion"));
    parts.version->setFont(pixelFont(font(), 14));
    parts.legal = new QLabel(QStringLiteral("© %1 %2 — %3").arg(year).arg(qString(identity.company), qString(strings.tagline)),
                             this);
    parts.legal->setObjectName(QStringLiteral("aboutLegal"));
    parts.legal->setFont(pixelFont(font(), 12));
    parts.legal->setWordWrap(true);

    parts.homeUrl = qString(identity.homeUrl);
    parts.link = new QLabel(this);
    parts.link->setObjectName(QStringLiteral("aboutLink"));
    parts.link->setTextFormat(Qt::RichText);
    parts.link->setFont(pixelFont(font(), 14));
    // The link is opened by the app (with campaign tags), never by the label.
    parts.link->setOpenExternalLinks(false);
    parts.link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    parts.link->setFocusPolicy(Qt::StrongFocus);
    parts.link->setAccessibleName(parts.homeUrl);
    const std::string tracked = harnoxTrackedUrl(identity.homeUrl, "about", identity);
    connect(parts.link, &QLabel::linkActivated, this, [tracked](const QString&) { openUrl(tracked); });

    parts.note = new QLabel(qString(strings.aboutNote), this);
    parts.note->setObjectName(QStringLiteral("aboutNote"));
    parts.note->setFont(pixelFont(font(), 14));
    parts.note->setWordWrap(true);

    // The licences of Qt and of the JSON library, shown on demand below the note.
    parts.licences = new QWidget(this);
    parts.licences->setObjectName(QStringLiteral("aboutLicences"));
    auto* licencesLayout = new QVBoxLayout(parts.licences);
    licencesLayout->setContentsMargins(0, 8, 0, 0);
    auto* qtLine = new QLabel(QStringLiteral("Qt %1 — LGPL-3.0").arg(QString::fromLatin1(qVersion())), parts.licences);
    auto* aboutQt = new QPushButton(QCoreApplication::translate("QMessageBox", "About Qt"), parts.licences);
    aboutQt->setObjectName(QStringLiteral("aboutQtButton"));
    setHarnoxStyleProperty(*aboutQt, "harnoxButton", QStringLiteral("text"));
    connect(aboutQt, &QPushButton::clicked, this, [this] { QMessageBox::aboutQt(this); });
    auto* qtRow = new QHBoxLayout;
    qtRow->addWidget(qtLine, 1);
    qtRow->addWidget(aboutQt);
    licencesLayout->addLayout(qtRow);
    auto* jsonLine = new QLabel(QStringLiteral("nlohmann-json %1.%2.%3 — MIT")
                                    .arg(NLOHMANN_JSON_VERSION_MAJOR)
                                    .arg(NLOHMANN_JSON_VERSION_MINOR)
                                    .arg(NLOHMANN_JSON_VERSION_PATCH),
                                parts.licences);
    licencesLayout->addWidget(jsonLine);
    auto* jsonText = new QPlainTextEdit(jsonLicenceText(), parts.licences);
    jsonText->setObjectName(QStringLiteral("jsonLicence"));
    jsonText->setReadOnly(true);
    jsonText->setAccessibleName(jsonLine->text());
    jsonText->setMinimumHeight(140);
    licencesLayout->addWidget(jsonText);
    auto* ownLine = new QLabel(QStringLiteral("%1 %2 — © %3 %4")
                                   .arg(qString(identity.name), qString(identity.version))
                                   .arg(year)
                                   .arg(qString(identity.company)),
                               parts.licences);
    ownLine->setObjectName(QStringLiteral("ownLicence"));
    ownLine->setWordWrap(true);
    licencesLayout->insertWidget(0, ownLine);
    parts.licences->hide();

    // Qt's own buttons, in Qt's translations: Close, and the licences shown or
    // hidden under the "details" button of Qt's message boxes.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    parts.licencesButton =
        buttons->addButton(QCoreApplication::translate("QMessageBox", "Show Details..."), QDialogButtonBox::ActionRole);
    parts.licencesButton->setObjectName(QStringLiteral("licencesButton"));
    setHarnoxStyleProperty(*parts.licencesButton, "harnoxButton", QStringLiteral("text"));
    parts.licencesButton->setAutoDefault(false);
    if (QPushButton* close = buttons->button(QDialogButtonBox::Close)) {
        close->setObjectName(QStringLiteral("closeButton"));
        setHarnoxStyleProperty(*close, "harnoxButton", QStringLiteral("text"));
        close->setDefault(true);
    }
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(parts.licencesButton, &QPushButton::clicked, this, [this] {
        Parts& p = *_parts;
        const bool show = p.licences->isHidden();
        p.licences->setVisible(show);
        p.licencesButton->setText(show ? QCoreApplication::translate("QMessageBox", "Hide Details...")
                                       : QCoreApplication::translate("QMessageBox", "Show Details..."));
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(0);
    layout->addWidget(parts.name);
    layout->addSpacing(2);
    layout->addWidget(parts.version);
    layout->addSpacing(18);
    layout->addWidget(parts.legal);
    layout->addSpacing(16);
    layout->addWidget(parts.link, 0, Qt::AlignLeft);
    layout->addSpacing(8);
    layout->addWidget(parts.note);
    layout->addWidget(parts.licences);
    layout->addSpacing(20);
    layout->addWidget(buttons);
    layout->addStrut(aboutWidth - layout->contentsMargins().left() - layout->contentsMargins().right());
    // Sized by its content and not resizable by the user, so that window managers
    // offer no maximise and draw no resize handle along its bottom; it follows its
    // content when the licences are shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const auto applyColors = [this, &container] {
        Parts& p = *_parts;
        const ColorScheme scheme = container.read(activeColorSchemeProvider);
        p.surface = qColor(scheme.surfaceContainerHigh);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, p.surface);
        palette.setColor(QPalette::WindowText, qColor(scheme.onSurface));
        setPalette(palette);
        update();
        QPalette muted = p.legal->palette();
        muted.setColor(QPalette::WindowText, qColor(scheme.onSurfaceVariant));
        p.version->setPalette(muted);
        p.legal->setPalette(muted);
        p.link->setText(QStringLiteral("<a href=\"%1\" style=\"color: %2; text-decoration: underline;\">%1</a>")
                            .arg(p.homeUrl.toHtmlEscaped(), qColor(scheme.primary).name()));
    };
    applyColors();
    parts.schemeSubscription = container.listen(activeColorSchemeProvider, applyColors);
}

HarnoxAboutDialog::~HarnoxAboutDialog() = default;

void HarnoxAboutDialog::paintEvent(QPaintEvent* /*event*/)
{
    // The surface of the scheme in force, whatever the style did to the palette.
    QPainter(this).fillRect(rect(), _parts->surface);
}

} // namespace harnox
