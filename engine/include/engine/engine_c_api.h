#pragma once

// The engine's C API: the one face of the engine library that crosses a library
// boundary. Three kinds of callers use it:
//   - the runner: creates the engine from a project, creates the view controller
//     (which starts the engine and the app), registers plug-ins, shows the view
//     after the first frame and runs or forwards the event loop;
//   - plug-ins: get a registrar from the runner and, through it, the messenger
//     (to install channel handlers) and the view (to reach the top-level window);
//   - the app library, through the C++ binding (engine/AppBinding.h): the
//     messenger of the engine that runs it, and the hand-over of its root view.
//
// Threads: every function is called on the UI thread (the thread that created the
// engine and runs its loop), except the messenger functions, which may be called
// from any thread while holding the messenger's lock (MessengerLock). Handlers and
// replies always run on the UI thread, later, from the event loop: never inside the
// call that sent the message.
//
// Messages are bytes on named channels. By convention every channel of this
// product carries JSON method calls (see engine/MethodChannel.h):
//   call  {"method": "<name>", "args": <any JSON>}
//   reply {"result": <any JSON>}  or  {"error": {"code": "<text>", "message": "<text>"}}
// A message sent with a reply on a channel that has no handler is answered with an
// empty reply (size 0), which the method layer turns into the error "no_handler".

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef _WIN32
#include <windows.h>
#endif

#if defined(_WIN32)
#if defined(PELLORO_ENGINE_BUILDING)
#define ENGINE_EXPORT __declspec(dllexport)
#elif defined(PELLORO_ENGINE_STATIC)
#define ENGINE_EXPORT
#else
#define ENGINE_EXPORT __declspec(dllimport)
#endif
#else
#define ENGINE_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// ---------------------------------------------------------------------------
// Handles and basic types
// ---------------------------------------------------------------------------

typedef struct EngineOpaque* EngineRef;
typedef struct ViewControllerOpaque* ViewControllerRef;
typedef struct ViewOpaque* ViewRef;
typedef struct MessengerOpaque* MessengerRef;
typedef struct PluginRegistrarOpaque* PluginRegistrarRef;
typedef struct MessageResponseHandleOpaque MessageResponseHandle;

// Character type of file paths: UTF-16 on Windows, UTF-8 elsewhere.
#ifdef _WIN32
typedef wchar_t EnginePathChar;
typedef HWND EngineNativeWindow;
typedef HMONITOR EngineMonitor;
#else
typedef char EnginePathChar;
// The X11 window id of the view's top-level window (0 when there is none).
typedef uintptr_t EngineNativeWindow;
// The backend's monitor object; null means the primary monitor.
typedef void* EngineMonitor;
#endif

// The symbol the engine looks up in the app library when the project's entry-point
// name is empty. Every entry has the signature of EngineAppEntry.
#define ENGINE_APP_DEFAULT_ENTRY "EngineAppMain"

// The app's entry: called once on the UI thread, shortly after the view controller
// was created, with the project's arguments (argv is null when argc is 0). The
// entry returns when it has started its work; its return ends nothing.
typedef void (*EngineAppEntry)(int32_t argc, const char* const* argv);

// What the engine is told to load. Every string is NUL-terminated; paths are
// relative to the folder of the running executable (absolute paths are taken as
// they are). EngineCreate copies everything it keeps.
typedef struct {
    // Folder of the UI toolkit's assets. Passed through; unused by this engine.
    const EnginePathChar* assetsPath;
    // ICU data file. Passed through; a missing file is not an error.
    const EnginePathChar* icuDataPath;
    // The app library (any extension), loaded when the view controller is created.
    const EnginePathChar* appLibraryPath;
    // Name of the exported entry; empty or null selects ENGINE_APP_DEFAULT_ENTRY.
    const char* entryPointName;
    // Arguments handed to the entry, UTF-8; entryPointArgv is null when argc is 0.
    int32_t entryPointArgc;
    const char** entryPointArgv;
    // 0 = the system's default. Kept, unused by this engine.
    int32_t gpuPreference;
    // 0 = the UI runs on the thread that creates the engine.
    int32_t uiThreadPolicy;
} EngineProperties;

// ---------------------------------------------------------------------------
// Commands: a command line the app carries out without a view
// ---------------------------------------------------------------------------

// The streams a command writes to.
#define ENGINE_COMMAND_STANDARD_OUTPUT 1
#define ENGINE_COMMAND_STANDARD_ERROR 2

// Where a command's output goes: `write` puts `size` bytes of UTF-8 text on the
// runner's standard output or standard error (ENGINE_COMMAND_STANDARD_*), in the
// way the platform wants it (a console, a pipe, a file).
typedef struct {
    // Size of this struct, for later extension.
    size_t structSize;
    void (*write)(int32_t stream, const char* text, size_t size, void* userData);
    void* userData;
} EngineCommandOutput;

// The symbol of the app's optional command entry (EngineAppCommandEntry).
#define ENGINE_APP_COMMAND_ENTRY "EngineAppCommand"

// The app's command entry: called with the project's arguments (argc > 0) on the
// thread that calls EngineRunAppCommand, before any engine or view exists, and
// writing only through `output`. True when the arguments are a command that the
// app has carried out, with the process's exit code in *exitCode; false when they
// are none, and the program starts as usual.
typedef bool (*EngineAppCommandEntry)(int32_t argc, const char* const* argv, const EngineCommandOutput* output,
                                      int32_t* exitCode);

// Offers the project's arguments to the app library as a command, before the
// runner creates any engine or window: loads the app library (as the view
// controller will) and calls its command entry. True when the app has carried
// out a command: *exitCode is then the process's exit code and the runner ends
// with it. False, having written nothing, when there are no arguments, the
// library cannot be loaded or has no command entry, or the app takes the
// arguments for no command: the runner then starts the program as usual (which
// reports a library that cannot be loaded).
ENGINE_EXPORT bool EngineRunAppCommand(const EngineProperties* properties, const EngineCommandOutput* output,
                                       int32_t* exitCode);

// ---------------------------------------------------------------------------
// Process-wide operations
// ---------------------------------------------------------------------------

// Makes the engine's own diagnostic output follow the process's current standard
// output and error (for instance after the runner opened a console).
ENGINE_EXPORT void ResyncOutput(void);

// The monitor's DPI; 96 means a scale of 100 %. 96 when the monitor is unknown.
ENGINE_EXPORT uint32_t GetMonitorDpi(EngineMonitor monitor);

// ---------------------------------------------------------------------------
// Engine
// ---------------------------------------------------------------------------

// Creates an engine from the properties (copied during the call). The engine is
// not started: hand it to ViewControllerCreate. Null when properties is null.
ENGINE_EXPORT EngineRef EngineCreate(const EngineProperties* properties);

// Destroys an engine that was never handed to a view controller. An engine owned
// by a view controller is left alone (ViewControllerDestroy ends it).
ENGINE_EXPORT void EngineDestroy(EngineRef engine);

// The engine's messenger, borrowed: valid as long as the engine; take a reference
// with MessengerAddRef to keep it longer.
ENGINE_EXPORT MessengerRef EngineGetMessenger(EngineRef engine);

// The registrar for the plug-in registered under `name` (created on first request;
// the same name gives the same registrar). Owned by the engine.
ENGINE_EXPORT PluginRegistrarRef EngineGetPluginRegistrar(EngineRef engine, const char* name);

typedef void (*EngineVoidCallback)(void* userData);

// Calls `callback(userData)` once, on the UI thread, after the next frame has been
// produced. A later call replaces a callback that has not run yet.
ENGINE_EXPORT void EngineSetNextFrameCallback(EngineRef engine, EngineVoidCallback callback, void* userData);

// Makes the engine pick up fonts that were installed or removed while it runs.
ENGINE_EXPORT void EngineReloadSystemFonts(EngineRef engine);

// ---------------------------------------------------------------------------
// View controller and view
// ---------------------------------------------------------------------------

// Takes ownership of `engine` and starts it: creates the view (width and height in
// physical pixels), loads the app library and resolves its entry. The entry is
// called from the event loop shortly afterwards. Returns null, having destroyed
// the engine, when the view cannot be created, the app library cannot be loaded
// or it has no such entry.
ENGINE_EXPORT ViewControllerRef ViewControllerCreate(int32_t width, int32_t height, EngineRef engine);

// Ends the app, destroys the view and the engine. Safe with null.
ENGINE_EXPORT void ViewControllerDestroy(ViewControllerRef controller);

// The view; valid as long as the view controller.
ENGINE_EXPORT ViewRef ViewControllerGetView(ViewControllerRef controller);

// Produces a new frame even when the view is hidden or a frame was already drawn.
ENGINE_EXPORT void ViewControllerForceRedraw(ViewControllerRef controller);

// Runs the event loop until the view's top-level window has been closed; returns
// 0 then. Used where the view is itself the top-level window (Linux); a runner with
// its own native message loop does not call it.
ENGINE_EXPORT int32_t ViewControllerRunLoop(ViewControllerRef controller);

#ifdef _WIN32
// Offers a message of the runner's top-level window to the engine. When it returns
// true the message is handled and *result holds its result.
ENGINE_EXPORT bool ViewControllerHandleTopLevelWindowProc(ViewControllerRef controller, HWND window, UINT message,
                                                          WPARAM wparam, LPARAM lparam, LRESULT* result);
#endif

// The view's native window: on Windows the view's own window (which the runner may
// re-parent, move and focus); on Linux the top-level window that the view is.
ENGINE_EXPORT EngineNativeWindow ViewGetHWND(ViewRef view);

// Sets the title of the view's top-level window (UTF-8). For the Linux runner,
// whose view is the top-level window.
ENGINE_EXPORT void ViewSetWindowTitle(ViewRef view, const char* title);

// Shows the view's top-level window. For the Linux runner.
ENGINE_EXPORT void ViewShowWindow(ViewRef view);

// ---------------------------------------------------------------------------
// Messenger
// ---------------------------------------------------------------------------

typedef struct {
    // Size of this struct, for later extension.
    size_t structSize;
    const char* channel;
    const uint8_t* message;
    size_t messageSize;
    // Pass to MessengerSendResponse exactly once; null when the sender wants no reply.
    const MessageResponseHandle* responseHandle;
} EngineMessage;

// A channel handler: called on the UI thread with a message that is valid only
// during the call.
typedef void (*MessengerMessageCallback)(MessengerRef messenger, const EngineMessage* message, void* userData);

// A reply: called exactly once, on the UI thread; the data is valid only during the
// call. Size 0 means that no handler took the message. When the engine ends before
// the reply arrives, the callback is called with data null and size
// MESSENGER_REPLY_DROPPED while the engine is being destroyed, only so that the
// sender can release `userData`.
typedef void (*MessengerReplyCallback)(const uint8_t* data, size_t size, void* userData);
#define MESSENGER_REPLY_DROPPED ((size_t)-1)

// Sends a message without a reply. False when the messenger is no longer available.
ENGINE_EXPORT bool MessengerSend(MessengerRef messenger, const char* channel, const uint8_t* message, size_t size);

// Sends a message whose reply is passed to `reply`. False (and `reply` is never
// called) when the messenger is no longer available.
ENGINE_EXPORT bool MessengerSendWithReply(MessengerRef messenger, const char* channel, const uint8_t* message,
                                          size_t size, MessengerReplyCallback reply, void* userData);

// Answers a message. The handle is consumed; an unknown or already used handle is
// ignored.
ENGINE_EXPORT void MessengerSendResponse(MessengerRef messenger, const MessageResponseHandle* handle,
                                         const uint8_t* data, size_t size);

// Installs the handler of `channel`, replacing the previous one; null removes it.
ENGINE_EXPORT void MessengerSetCallback(MessengerRef messenger, const char* channel,
                                        MessengerMessageCallback callback, void* userData);

// Reference counting: the messenger outlives its engine while references remain.
ENGINE_EXPORT MessengerRef MessengerAddRef(MessengerRef messenger);
ENGINE_EXPORT void MessengerRelease(MessengerRef messenger);

// True while the engine that owns the messenger exists.
ENGINE_EXPORT bool MessengerIsAvailable(MessengerRef messenger);

// Locks the messenger for use from another thread (recursive); returns it.
ENGINE_EXPORT MessengerRef MessengerLock(MessengerRef messenger);
ENGINE_EXPORT void MessengerUnlock(MessengerRef messenger);

// ---------------------------------------------------------------------------
// Plug-in registrar
// ---------------------------------------------------------------------------

// The engine's messenger, borrowed (valid as long as the engine).
ENGINE_EXPORT MessengerRef PluginRegistrarGetMessenger(PluginRegistrarRef registrar);

// The engine's view; null before the view controller exists.
ENGINE_EXPORT ViewRef PluginRegistrarGetView(PluginRegistrarRef registrar);

// Calls `callback(userData)` when the engine is being destroyed, before the view
// goes away: the plug-in releases its state there.
ENGINE_EXPORT void PluginRegistrarSetDestructionHandler(PluginRegistrarRef registrar, EngineVoidCallback callback,
                                                        void* userData);

// ---------------------------------------------------------------------------
// App face (used by the app library through engine/AppBinding.h)
// ---------------------------------------------------------------------------

// The messenger of the engine that runs the app; null outside a running engine.
ENGINE_EXPORT MessengerRef EngineAppGetMessenger(void);

// Hands the app's root view object to the engine's view, which takes ownership of
// it and shows it filling the view (the Qt view backend takes a QWidget*). False
// when no engine with a view runs the app.
ENGINE_EXPORT bool EngineAppSetRootView(void* root);

#ifdef __cplusplus
}
#endif
