#include "harnox/app/widgets/HarnoxAboutDialog.h"

#include "harnox/analytics/TrackedUrl.h"
#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxShellStrings.h"
#include "harnox/app/OpenUrl.h"
#include "harnox/app/widgets/AboutLicences.h"
#include "harnox/platform/WallClock.h"
#include "harnox/ui/widgets/HarnoxTheme.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/QtText.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "harnox/ui/widgets/TypeScale.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace harnox {
namespace {

// The dialog's width, at the least.
constexpr int aboutWidth = 380;

QLabel* makeLabel(const char* name, const TextStyle& style, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(textFont(label->font(), style));
    return label;
}

} // namespace

struct HarnoxAboutDialog::Parts {
    explicit Parts(state::ProviderContainer& owner) : container(owner) {}

    state::ProviderContainer& container;
    AppSpec identity;
    int year = 0;
    QLabel* name = nullptr;
    QLabel* version = nullptr;
    QLabel* legal = nullptr;
    QLabel* link = nullptr;
    QLabel* note = nullptr;
    AboutLicences* licences = nullptr;
    QPushButton* licencesButton = nullptr;
    state::Subscription textsSubscription;
};

HarnoxAboutDialog::HarnoxAboutDialog(state::ProviderContainer& container, QWidget* parent)
    : QDialog(parent), _parts(std::make_unique<Parts>(container))
{
    Parts& parts = *_parts;
    parts.identity = container.read(appSpecProvider);
    const AppSpec& identity = parts.identity;
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    // A dialog, not a window of its own: a title and a close button, no minimise
    // or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);

    // The year of the local clock at the moment the dialog opens.
    const std::int64_t now = nowMillis(*container.read(wallClockProvider));
    parts.year = QDateTime::fromMSecsSinceEpoch(now).toLocalTime().date().year();

    parts.name = makeLabel("aboutName", frameText::aboutName, this);
    parts.name->setText(qString(identity.name));
    parts.version = makeLabel("aboutVersion", frameText::aboutBody, this);
    parts.version->setText(qString(identity.version));
    setSchemeTextColor(*parts.version, &ColorScheme::onSurfaceVariant);
    parts.legal = makeLabel("aboutLegal", frameText::aboutLegal, this);
    parts.legal->setWordWrap(true);
    setSchemeTextColor(*parts.legal, &ColorScheme::onSurfaceVariant);

    parts.link = makeLabel("aboutLink", frameText::aboutBody, this);
    parts.link->setTextFormat(Qt::RichText);
    // The link is opened by the app (with campaign tags), never by the label.
    parts.link->setOpenExternalLinks(false);
    parts.link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    parts.link->setFocusPolicy(Qt::StrongFocus);
    parts.link->setAccessibleName(qString(identity.homeUrl));
    const std::string tracked = harnoxTrackedUrl(identity.homeUrl, "about", identity);
    connect(parts.link, &QLabel::linkActivated, this, [tracked](const QString&) { openUrl(tracked); });

    parts.note = makeLabel("aboutNote", frameText::aboutBody, this);
    parts.note->setWordWrap(true);

    // The licences, shown on demand below the note.
    parts.licences = new AboutLicences(identity, parts.year, this);
    parts.licences->hide();

    // Qt's own buttons, in Qt's translations: Close, and the licences shown or
    // hidden under the "details" button of Qt's message boxes.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    parts.licencesButton = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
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
        _parts->licences->setVisible(_parts->licences->isHidden());
        _retranslate();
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
    // content when the licences are shown or hidden, or the language changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    _retranslate();
    _applyColors();
    // The frame's texts follow the language at once; Qt's own follow its
    // translation, which the dialog hears of as a language change.
    parts.textsSubscription = container.listen(harnoxShellStringsProvider, [this] { _retranslate(); });
}

HarnoxAboutDialog::~HarnoxAboutDialog() = default;

void HarnoxAboutDialog::_retranslate()
{
    Parts& parts = *_parts;
    const HarnoxShellStrings strings = parts.container.read(harnoxShellStringsProvider);
    setWindowTitle(qString(strings.about));
    parts.legal->setText(QStringLiteral("© %1 %2 — %3")
                             .arg(parts.year)
                             .arg(qString(parts.identity.company), qString(strings.tagline)));
    parts.note->setText(qString(strings.aboutNote));
    parts.licencesButton->setText(parts.licences->isHidden()
                                      ? QCoreApplication::translate("QMessageBox", "Show Details...")
                                      : QCoreApplication::translate("QMessageBox", "Hide Details..."));
}

void HarnoxAboutDialog::_applyColors()
{
    // The dialog's own surface, for the parts Qt fills with the window colour;
    // the link's colour is part of its text.
    Parts& parts = *_parts;
    const ColorScheme& scheme = currentColorScheme();
    const QColor surface = qColor(scheme.surfaceContainerHigh);
    if (palette().color(QPalette::Window) != surface) {
        QPalette own = palette();
        own.setColor(QPalette::Window, surface);
        setPalette(own);
    }
    parts.link->setText(QStringLiteral("<a href=\"%1\" style=\"color: %2; text-decoration: underline;\">%1</a>")
                            .arg(qString(parts.identity.homeUrl).toHtmlEscaped(), qColor(scheme.primary).name()));
    update();
}

void HarnoxAboutDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        _applyColors();
    } else if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
}

void HarnoxAboutDialog::paintEvent(QPaintEvent* /*event*/)
{
    // The surface of the look in force, whatever the style does with the palette.
    QPainter(this).fillRect(rect(), qColor(currentColorScheme().surfaceContainerHigh));
}

} // namespace harnox
