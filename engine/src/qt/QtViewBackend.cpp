#include "QtViewBackend.h"

#include "ViewWidget.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QMetaObject>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace pelloro::engine {

namespace {

// QApplication keeps references to argc and argv for its whole life.
int applicationArgc = 1;
std::string applicationName = "pelloro";
char* applicationArgv[] = {applicationName.data(), nullptr};

constexpr double baseDpi = 96.0;

// How long the view waits for the app's content before its frames count anyway.
constexpr int contentGracePeriodMs = 3000;

} // namespace

/// Sees every paint of a widget in the view's window.
class QtViewBackend::FrameWatcher final : public QObject {
public:
    explicit FrameWatcher(QtViewBackend& backend) : _backend(backend) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && _backend._view != nullptr
            && static_cast<QWidget*>(watched)->window() == _backend._view) {
            _backend._paintSeen();
        }
        return false;
    }

private:
    QtViewBackend& _backend;
};

QtViewBackend::QtViewBackend()
{
    if (QCoreApplication::instance() == nullptr) {
        std::error_code error;
        const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
        if (!error) {
            applicationName = executable.filename().string();
            applicationArgv[0] = applicationName.data();
        }
        _ownedApplication = std::make_unique<QApplication>(applicationArgc, applicationArgv);
    }
    // The view's close ends the loop, not the last window: the app may open dialogs.
    QApplication::setQuitOnLastWindowClosed(false);
    _taskContext = std::make_unique<QObject>();
    _frameWatcher = std::make_unique<FrameWatcher>(*this);
}

QtViewBackend::~QtViewBackend()
{
    destroyView();
    _frameWatcher.reset();
    // Deleting the context drops the tasks still queued for it.
    _taskContext.reset();
    _ownedApplication.reset();
}

void QtViewBackend::postTask(std::function<void()> task)
{
    QMetaObject::invokeMethod(_taskContext.get(), std::move(task), Qt::QueuedConnection);
}

bool QtViewBackend::createView(std::int32_t width, std::int32_t height, ViewEvents events)
{
    if (_view != nullptr) {
        return true;
    }
    _events = std::move(events);
    _closed = false;
    _view = new ViewWidget([this] { _viewClosed(); });
    // The size arrives in physical pixels; Qt lays windows out in logical ones.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    _view->resize(std::max(1, static_cast<int>(width / ratio)), std::max(1, static_cast<int>(height / ratio)));
    qApp->installEventFilter(_frameWatcher.get());
    _contentReady = false;
    QTimer::singleShot(contentGracePeriodMs, _taskContext.get(), [this] { _markContentReady(); });
    return true;
}

void QtViewBackend::destroyView()
{
    if (_frameWatcher != nullptr && qApp != nullptr) {
        qApp->removeEventFilter(_frameWatcher.get());
    }
    delete _view.data();
    _view = nullptr;
    _events = {};
}

EngineNativeWindow QtViewBackend::nativeWindow() const
{
    return _view != nullptr ? static_cast<EngineNativeWindow>(_view->winId()) : EngineNativeWindow{};
}

void QtViewBackend::requestFrame()
{
    if (_view == nullptr) {
        return;
    }
    if (_view->isVisible()) {
        _view->update();
        return;
    }
    postTask([this] {
        if (_view != nullptr && !_view->isVisible()) {
            QImage image(_view->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            _view->render(&image);
        }
    });
}

void QtViewBackend::_markContentReady()
{
    if (_contentReady || _view == nullptr) {
        return;
    }
    _contentReady = true;
    requestFrame();
}

void QtViewBackend::_paintSeen()
{
    if (_frameReportPending || !_contentReady) {
        return;
    }
    _frameReportPending = true;
    postTask([this] {
        _frameReportPending = false;
        if (_events.frameProduced) {
            _events.frameProduced();
        }
    });
}

bool QtViewBackend::setRootView(void* root)
{
    if (_view == nullptr || root == nullptr) {
        return false;
    }
    _view->setRoot(static_cast<QWidget*>(root));
    _markContentReady();
    return true;
}

void QtViewBackend::setWindowTitle(const std::string& utf8Title)
{
    if (_view != nullptr) {
        _view->setWindowTitle(QString::fromStdString(utf8Title));
    }
}

void QtViewBackend::showWindow()
{
    if (_view != nullptr) {
        _view->show();
    }
}

void QtViewBackend::_viewClosed()
{
    _closed = true;
    QCoreApplication::exit(0);
}

std::int32_t QtViewBackend::runLoop()
{
    if (_view == nullptr || _closed) {
        return 0;
    }
    QApplication::exec();
    return 0;
}

void QtViewBackend::reloadSystemFonts()
{
    // Qt has no public call that re-reads the system's font list; widgets are told
    // to resolve their fonts again, which picks up what the font database knows.
    QApplication::setFont(QApplication::font());
    if (_view != nullptr) {
        QEvent change(QEvent::ApplicationFontChange);
        QCoreApplication::sendEvent(qApp, &change);
        _view->update();
    }
}

std::unique_ptr<ViewBackend> createPlatformViewBackend()
{
    // Without any display Qt's default platform ends the process on the spot; the
    // engine fails instead, so that the runner can report it and exit normally.
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    if (QCoreApplication::instance() == nullptr && !isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY")
        && !isSet("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "engine: no display to show the view on\n");
        return nullptr;
    }
    return std::make_unique<QtViewBackend>();
}

std::uint32_t platformMonitorDpi(EngineMonitor monitor)
{
    if (qApp == nullptr) {
        return static_cast<std::uint32_t>(baseDpi);
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (monitor != nullptr) {
        screen = nullptr;
        for (const QScreen* candidate : QGuiApplication::screens()) {
            if (candidate == monitor) {
                screen = candidate;
            }
        }
    }
    if (screen == nullptr) {
        return static_cast<std::uint32_t>(baseDpi);
    }
    return static_cast<std::uint32_t>(std::lround(baseDpi * screen->devicePixelRatio()));
}

} // namespace pelloro::engine
