#include "QtViewBackend.h"

#include "ViewSurface.h"
#include "ViewWidget.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QLayout>
#include <QMetaObject>
#include <QTimer>

#include <string>

namespace pelloro::engine {

namespace {

// QApplication keeps references to argc and argv for its whole life.
int applicationArgc = 1;
std::string applicationName = "pelloro";
char* applicationArgv[] = {applicationName.data(), nullptr};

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
        applicationName = runningProgramName();
        applicationArgv[0] = applicationName.data();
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
    _surface = createViewSurface(QSize(width, height), [this] { _viewClosed(); });
    if (_surface == nullptr) {
        _events = {};
        return false;
    }
    _view = _surface->widget();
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
    _view = nullptr;
    _surface.reset();
    _events = {};
}

EngineNativeWindow QtViewBackend::nativeWindow() const
{
    return _surface != nullptr ? _surface->nativeWindow() : EngineNativeWindow{};
}

void QtViewBackend::requestFrame()
{
    if (_view == nullptr) {
        return;
    }
    if (_surface->isShown()) {
        _view->update();
        return;
    }
    postTask([this] {
        if (_view != nullptr && !_surface->isShown()) {
            _view->ensurePolished();
            if (QLayout* layout = _view->layout()) {
                layout->activate();
            }
            _paintSeen();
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
    if (_surface != nullptr) {
        _surface->setTitle(QString::fromStdString(utf8Title));
    }
}

void QtViewBackend::showWindow()
{
    if (_surface != nullptr) {
        _surface->show();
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
    // Qt re-reads the system's fonts when its font database is invalidated, which
    // removing application fonts does. A font that fails to load still leaves an
    // (empty) application font behind, so that the removal always happens.
    QFontDatabase::addApplicationFontFromData(QByteArray());
    QFontDatabase::removeAllApplicationFonts();
    // Widgets resolve their fonts again against what the database now holds.
    QApplication::setFont(QApplication::font());
    if (_view != nullptr) {
        QEvent change(QEvent::ApplicationFontChange);
        QCoreApplication::sendEvent(qApp, &change);
        _view->update();
    }
}

TopLevelWindowHook* QtViewBackend::topLevelWindowHook()
{
    return _surface != nullptr ? _surface->topLevelWindowHook() : nullptr;
}

std::unique_ptr<ViewBackend> createPlatformViewBackend()
{
    if (!platformCanShowViews()) {
        return nullptr;
    }
    return std::make_unique<QtViewBackend>();
}

} // namespace pelloro::engine
