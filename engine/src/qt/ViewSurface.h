#pragma once

#include "engine/engine_c_api.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace pelloro::engine {

class TopLevelWindowHook;
class ViewWidget;

/// Where the Qt view lives on this platform: on Linux the view is the top-level
/// window itself; on Windows it is a child window that the runner places into its
/// own top-level window. The backend is written against this interface only.
class ViewSurface {
public:
    virtual ~ViewSurface() = default;

    /// The widget that holds the app's root; owned by the surface.
    virtual ViewWidget* widget() const = 0;
    /// The native window the runner takes as the view.
    virtual EngineNativeWindow nativeWindow() const = 0;
    /// Whether the view is really on screen now (so that a paint reaches it).
    virtual bool isShown() const = 0;
    /// Title and showing act on the top-level window that holds the view.
    virtual void setTitle(const QString& title) = 0;
    virtual void show() = 0;

    /// Where the surface sees the messages of the runner's top-level window; null
    /// where the view is its own window.
    virtual TopLevelWindowHook* topLevelWindowHook() { return nullptr; }
};

/// Creates this platform's surface with a view of `physicalSize` pixels, hidden.
/// `closed` runs when the user closes a view that is its own window. Null when the
/// platform cannot create it.
std::unique_ptr<ViewSurface> createViewSurface(QSize physicalSize, std::function<void()> closed);

/// The running program's file name, for the toolkit's application object.
std::string runningProgramName();

/// False, with a message on standard error, when this platform has nothing to show
/// a view on (checked before the toolkit starts, which would end the process).
bool platformCanShowViews();

} // namespace pelloro::engine
