// The C API over the engine core. Every entry point accepts null handles and
// answers them with a neutral value; no exception leaves this file.

#include "CApiHandles.h"

#include <cstdio>
#include <ios>
#include <memory>
#include <new>

using pelloro::engine::Engine;
using pelloro::engine::engineOf;
using pelloro::engine::EngineProject;
using pelloro::engine::Messenger;
using pelloro::engine::PluginRegistrar;

namespace {

// A plain pointer cast without any lookup: null stays null, but a messenger that is already gone
// is not detected, so the caller must still hold a reference.
Messenger* messengerOf(MessengerRef messenger)
{
    return Messenger::from(messenger);
}

} // namespace

extern "C" {

void ResyncOutput(void)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::ios::sync_with_stdio(true);
}

uint32_t GetMonitorDpi(EngineMonitor monitor)
{
    try {
        return pelloro::engine::platformMonitorDpi(monitor);
    } catch (...) {
        // A failed query still yields a usable DPI, so a caller that scales by the result does not
        // get zero from this path.
        return 96;
    }
}

// The caller owns the result until it passes it to ViewControllerCreate; without a view controller
// it must end in EngineDestroy. The properties are copied into the engine's project. A missing
// backend gives null without a message, while a standard exception is also reported on standard
// error.
EngineRef EngineCreate(const EngineProperties* properties)
{
    if (properties == nullptr) {
        return nullptr;
    }
    try {
        auto backend = pelloro::engine::createPlatformViewBackend();
        if (backend == nullptr) {
            return nullptr;
        }
        auto* engine = new Engine(EngineProject::fromProperties(*properties), std::move(backend));
        return engine->handle();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "engine: cannot create the engine: %s\n", error.what());
        return nullptr;
    }
}

void EngineDestroy(EngineRef engine)
{
    Engine* target = engineOf(engine);
    // Once a view controller owns the engine, its unique_ptr deletes it. Deleting it here as well
    // would free it twice, so the call is ignored for an owned engine.
    if (target != nullptr && target->viewHandle == nullptr) {
        delete target;
    }
}

// The returned handle carries no added reference. Whoever keeps it beyond the engine's life must
// call MessengerAddRef first.
MessengerRef EngineGetMessenger(EngineRef engine)
{
    Engine* target = engineOf(engine);
    return target != nullptr ? target->messenger().handle() : nullptr;
}

PluginRegistrarRef EngineGetPluginRegistrar(EngineRef engine, const char* name)
{
    Engine* target = engineOf(engine);
    // The name is turned into a std::string, which must not be built from a null pointer.
    if (target == nullptr || name == nullptr) {
        return nullptr;
    }
    try {
        return target->registrar(name).handle();
    } catch (...) {
        return nullptr;
    }
}

void EngineSetNextFrameCallback(EngineRef engine, EngineVoidCallback callback, void* userData)
{
    if (Engine* target = engineOf(engine)) {
        target->setNextFrameCallback(callback, userData);
    }
}

void EngineReloadSystemFonts(EngineRef engine)
{
    if (Engine* target = engineOf(engine)) {
        target->backend().reloadSystemFonts();
    }
}

// Takes over the engine, on failure too: if starting it returns false or throws a standard
// exception, `owned` destroys it on the way out, and the caller must not use or destroy the handle
// again. An engine that already has a view controller is refused and left untouched.
ViewControllerRef ViewControllerCreate(int32_t width, int32_t height, EngineRef engine)
{
    std::unique_ptr<Engine> owned(engineOf(engine));
    // Letting go with release() matters here: returning while `owned` still held the engine would
    // delete it under the view controller that is using it.
    if (owned == nullptr || owned->viewHandle != nullptr) {
        // A null engine, or one that another view controller already owns.
        (void)owned.release();
        return nullptr;
    }
    try {
        // The view handle is still null during start. That is early enough for the app's entry,
        // which runs later from the event loop.
        if (!owned->start(width, height)) {
            return nullptr;
        }
        auto* controller = new ViewControllerOpaque;
        // Both links are set before the move, because `owned` is null after it. From then on the
        // engine finds its view and the view finds its engine.
        controller->view.engine = owned.get();
        owned->viewHandle = &controller->view;
        controller->engine = std::move(owned);
        return controller;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "engine: cannot start the engine: %s\n", error.what());
        return nullptr;
    }
}

void ViewControllerDestroy(ViewControllerRef controller)
{
    // Deletes the engine with the controller, so engine and view handles taken from it become
    // invalid. Null is allowed, as delete ignores it.
    delete controller;
}

ViewRef ViewControllerGetView(ViewControllerRef controller)
{
    // The view is a member of the controller, not a separate allocation: it must not be freed, and
    // its address stays the same while the controller lives.
    return controller != nullptr ? &controller->view : nullptr;
}

void ViewControllerForceRedraw(ViewControllerRef controller)
{
    if (Engine* target = engineOf(controller)) {
        target->backend().requestFrame();
    }
}

int32_t ViewControllerRunLoop(ViewControllerRef controller)
{
    Engine* target = engineOf(controller);
    return target != nullptr ? target->backend().runLoop() : 0;
}

EngineNativeWindow ViewGetHWND(ViewRef view)
{
    Engine* target = engineOf(view);
    return target != nullptr ? target->backend().nativeWindow() : EngineNativeWindow{};
}

void ViewSetWindowTitle(ViewRef view, const char* title)
{
    if (Engine* target = engineOf(view)) {
        // A null title clears the title instead of reaching the backend as a null pointer.
        target->backend().setWindowTitle(title != nullptr ? title : "");
    }
}

void ViewShowWindow(ViewRef view)
{
    if (Engine* target = engineOf(view)) {
        target->backend().showWindow();
    }
}

bool MessengerSend(MessengerRef messenger, const char* channel, const uint8_t* message, size_t size)
{
    Messenger* target = messengerOf(messenger);
    if (target == nullptr || channel == nullptr) {
        return false;
    }
    // Building the channel's string can already throw, so an exception ends as false, just like a
    // refused message; the caller cannot tell the two apart.
    try {
        return target->send(channel, message, size);
    } catch (...) {
        return false;
    }
}

bool MessengerSendWithReply(MessengerRef messenger, const char* channel, const uint8_t* message, size_t size,
                            MessengerReplyCallback reply, void* userData)
{
    Messenger* target = messengerOf(messenger);
    if (target == nullptr || channel == nullptr) {
        return false;
    }
    try {
        return target->sendWithReply(channel, message, size, reply, userData);
    } catch (...) {
        return false;
    }
}

void MessengerSendResponse(MessengerRef messenger, const MessageResponseHandle* handle, const uint8_t* data,
                           size_t size)
{
    if (Messenger* target = messengerOf(messenger)) {
        try {
            target->sendResponse(handle, data, size);
        } catch (...) {
        }
    }
}

void MessengerSetCallback(MessengerRef messenger, const char* channel, MessengerMessageCallback callback,
                          void* userData)
{
    Messenger* target = messengerOf(messenger);
    if (target != nullptr && channel != nullptr) {
        try {
            target->setCallback(channel, callback, userData);
        } catch (...) {
        }
    }
}

// Returns the same handle, so a caller can take a reference and store it in one expression. Each
// call needs its own MessengerRelease.
MessengerRef MessengerAddRef(MessengerRef messenger)
{
    if (Messenger* target = messengerOf(messenger)) {
        target->addRef();
    }
    return messenger;
}

void MessengerRelease(MessengerRef messenger)
{
    if (Messenger* target = messengerOf(messenger)) {
        target->release();
    }
}

// The answer can be outdated as soon as it is returned if another thread detaches the messenger. A
// caller that acts on it should hold MessengerLock around both the check and the use.
bool MessengerIsAvailable(MessengerRef messenger)
{
    Messenger* target = messengerOf(messenger);
    return target != nullptr && target->isAvailable();
}

// Returns its argument, null included, so the result does not show whether a lock was taken. Pair
// each call with MessengerUnlock.
MessengerRef MessengerLock(MessengerRef messenger)
{
    if (Messenger* target = messengerOf(messenger)) {
        target->lock();
    }
    return messenger;
}

void MessengerUnlock(MessengerRef messenger)
{
    if (Messenger* target = messengerOf(messenger)) {
        target->unlock();
    }
}

// Registrars of one engine share that engine's messenger, and no reference is added for the
// caller.
MessengerRef PluginRegistrarGetMessenger(PluginRegistrarRef registrar)
{
    PluginRegistrar* target = PluginRegistrar::from(registrar);
    return target != nullptr ? target->engine().messenger().handle() : nullptr;
}

// Null until a view controller owns the engine, so a plug-in registered before that must ask again
// later.
ViewRef PluginRegistrarGetView(PluginRegistrarRef registrar)
{
    PluginRegistrar* target = PluginRegistrar::from(registrar);
    return target != nullptr ? target->engine().viewHandle : nullptr;
}

void PluginRegistrarSetDestructionHandler(PluginRegistrarRef registrar, EngineVoidCallback callback, void* userData)
{
    if (PluginRegistrar* target = PluginRegistrar::from(registrar)) {
        target->setDestructionHandler(callback, userData);
    }
}

// Needs no handle: the engine is found through the process-wide running app, and without one the
// answer is null.
MessengerRef EngineAppGetMessenger(void)
{
    Engine* running = Engine::runningApp();
    return running != nullptr ? running->messenger().handle() : nullptr;
}

bool EngineAppSetRootView(void* root)
{
    Engine* running = Engine::runningApp();
    // False covers three cases: no app is running, the root is null, or the backend refused it or
    // threw.
    if (running == nullptr || root == nullptr) {
        return false;
    }
    try {
        return running->backend().setRootView(root);
    } catch (...) {
        return false;
    }
}

} // extern "C"
