#pragma once

// JSON method calls over the messenger (header-only, on top of the C API, so that
// plug-ins and the app share no C++ objects with the engine library).
//
//   call  {"method": "<name>", "args": <any JSON, null when there are none>}
//   reply {"result": <any JSON>}
//         {"error": {"code": "<text>", "message": "<text>"}}
//
// Error codes produced by this layer (handlers add their own):
//   no_handler      no handler is installed on the channel
//   not_implemented the handler does not know the method
//   invalid_call    the message is not a method call
//   invalid_reply   the reply is neither a result nor an error
//   no_response     the handler dropped the call without answering
//   handler_failed  the handler threw
//   unavailable     the engine behind the messenger has ended
//
// Example:
//   MethodChannel channel(messenger, "pelloro/window_management");
//   channel.invokeMethod("show", nullptr, [](const MethodResult& result) {
//       if (!result.ok()) std::cerr << result.error().message << '\n';
//   });

#include "engine/engine_c_api.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelloro::engine {

using Json = nlohmann::json;

namespace errors {
inline constexpr const char* noHandler = "no_handler";
inline constexpr const char* notImplemented = "not_implemented";
inline constexpr const char* invalidCall = "invalid_call";
inline constexpr const char* invalidReply = "invalid_reply";
inline constexpr const char* invalidArguments = "invalid_arguments";
inline constexpr const char* noResponse = "no_response";
inline constexpr const char* handlerFailed = "handler_failed";
inline constexpr const char* unavailable = "unavailable";
} // namespace errors

struct MethodError {
    std::string code;
    std::string message;
};

/// The outcome of a method call: a result value or an error.
class MethodResult {
public:
    static MethodResult success(Json value = nullptr) { return MethodResult(std::move(value), std::nullopt); }
    static MethodResult failure(std::string code, std::string message)
    {
        return MethodResult(nullptr, MethodError{std::move(code), std::move(message)});
    }

    bool ok() const { return !_error.has_value(); }
    /// The result; null for a failure.
    const Json& value() const { return _value; }
    /// The error; only for a failure.
    const MethodError& error() const { return *_error; }

private:
    MethodResult(Json value, std::optional<MethodError> error) : _value(std::move(value)), _error(std::move(error)) {}

    Json _value;
    std::optional<MethodError> _error;
};

struct MethodCall {
    std::string method;
    Json args;
};

namespace codec {

inline std::vector<std::uint8_t> bytesOf(const Json& message)
{
    const std::string text = message.dump(-1, ' ', false, Json::error_handler_t::replace);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

inline std::vector<std::uint8_t> encodeCall(std::string_view method, const Json& args)
{
    return bytesOf(Json{{"method", method}, {"args", args}});
}

inline std::vector<std::uint8_t> encodeSuccess(const Json& result)
{
    return bytesOf(Json{{"result", result}});
}

inline std::vector<std::uint8_t> encodeError(std::string_view code, std::string_view message)
{
    return bytesOf(Json{{"error", {{"code", code}, {"message", message}}}});
}

inline Json parse(const std::uint8_t* data, std::size_t size)
{
    if (data == nullptr || size == 0) {
        return Json(Json::value_t::discarded);
    }
    return Json::parse(data, data + size, nullptr, false);
}

/// The call in `data`; absent when it is not a method call.
inline std::optional<MethodCall> decodeCall(const std::uint8_t* data, std::size_t size)
{
    const Json message = parse(data, size);
    if (!message.is_object() || !message.contains("method") || !message["method"].is_string()) {
        return std::nullopt;
    }
    return MethodCall{message["method"].get<std::string>(), message.value("args", Json())};
}

/// The reply in `data` to a call on `channel`; an empty reply means that no
/// handler took the call.
inline MethodResult decodeReply(const std::uint8_t* data, std::size_t size, std::string_view channel)
{
    if (size == 0) {
        return MethodResult::failure(errors::noHandler,
                                     "No handler is registered for channel \"" + std::string(channel) + "\".");
    }
    const Json reply = parse(data, size);
    if (reply.is_object() && reply.contains("result")) {
        return MethodResult::success(reply["result"]);
    }
    if (reply.is_object() && reply.contains("error") && reply["error"].is_object()) {
        const Json& error = reply["error"];
        const auto text = [&error](const char* key) {
            return error.contains(key) && error[key].is_string() ? error[key].get<std::string>() : std::string();
        };
        return MethodResult::failure(text("code"), text("message"));
    }
    return MethodResult::failure(errors::invalidReply,
                                 "The reply on channel \"" + std::string(channel) + "\" is not a method reply.");
}

} // namespace codec

/// Sends `method` with `args` on `channel` and passes the reply to `onResult`,
/// later, on the UI thread. When the messenger is no longer available, `onResult`
/// gets the error "unavailable" at once.
inline void invokeMethod(MessengerRef messenger, const std::string& channel, std::string_view method,
                         const Json& args, std::function<void(const MethodResult&)> onResult)
{
    struct Pending {
        std::string channel;
        std::function<void(const MethodResult&)> onResult;
    };
    auto pending = std::make_unique<Pending>(Pending{channel, std::move(onResult)});
    const auto bytes = codec::encodeCall(method, args);
    const auto reply = [](const std::uint8_t* data, std::size_t size, void* userData) {
        std::unique_ptr<Pending> owned(static_cast<Pending*>(userData));
        if (size != MESSENGER_REPLY_DROPPED && owned->onResult) {
            owned->onResult(codec::decodeReply(data, size, owned->channel));
        }
    };
    if (MessengerSendWithReply(messenger, channel.c_str(), bytes.data(), bytes.size(), reply, pending.get())) {
        (void)pending.release();
    } else if (pending->onResult) {
        pending->onResult(MethodResult::failure(errors::unavailable, "The engine has ended."));
    }
}

/// The answer to one incoming call. Copies share one answer: the first `success`
/// or `error` is sent, later ones are ignored, and when the last copy goes away
/// unanswered the caller gets the error "no_response".
class MethodResponder {
public:
    MethodResponder(MessengerRef messenger, const MessageResponseHandle* handle)
        : _state(std::make_shared<State>(messenger, handle))
    {
    }

    void success(const Json& result = nullptr) { _state->send(codec::encodeSuccess(result)); }
    void error(std::string_view code, std::string_view message) { _state->send(codec::encodeError(code, message)); }
    /// Answers with `result`: its value, or its error.
    void send(const MethodResult& result)
    {
        if (result.ok()) {
            success(result.value());
        } else {
            error(result.error().code, result.error().message);
        }
    }
    bool answered() const { return _state->answered; }

private:
    struct State {
        State(MessengerRef messengerRef, const MessageResponseHandle* handleRef)
            : messenger(MessengerAddRef(messengerRef)), handle(handleRef), answered(handleRef == nullptr)
        {
        }
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        ~State()
        {
            if (!answered) {
                send(codec::encodeError(errors::noResponse, "The handler did not answer."));
            }
            MessengerRelease(messenger);
        }
        void send(const std::vector<std::uint8_t>& bytes)
        {
            if (!answered) {
                answered = true;
                MessengerSendResponse(messenger, handle, bytes.data(), bytes.size());
            }
        }

        MessengerRef messenger;
        const MessageResponseHandle* handle;
        bool answered;
    };

    std::shared_ptr<State> _state;
};

/// A named channel: sends calls, and optionally handles incoming ones. The handler
/// stays installed until it is replaced or the channel object is destroyed.
class MethodChannel {
public:
    using Handler = std::function<void(const MethodCall&, MethodResponder)>;

    MethodChannel(MessengerRef messenger, std::string name)
        : _messenger(MessengerAddRef(messenger)), _name(std::move(name))
    {
    }
    MethodChannel(const MethodChannel&) = delete;
    MethodChannel& operator=(const MethodChannel&) = delete;
    ~MethodChannel()
    {
        if (_handler) {
            MessengerSetCallback(_messenger, _name.c_str(), nullptr, nullptr);
        }
        MessengerRelease(_messenger);
    }

    const std::string& name() const { return _name; }

    void invokeMethod(std::string_view method, const Json& args, std::function<void(const MethodResult&)> onResult)
    {
        engine::invokeMethod(_messenger, _name, method, args, std::move(onResult));
    }

    /// Installs `handler` (null removes it). A handler that throws answers the call
    /// with "handler_failed" unless it answered already.
    void setMethodCallHandler(Handler handler)
    {
        if (!handler) {
            MessengerSetCallback(_messenger, _name.c_str(), nullptr, nullptr);
            _handler.reset();
            return;
        }
        _handler = std::make_unique<Handler>(std::move(handler));
        MessengerSetCallback(_messenger, _name.c_str(), &MethodChannel::_dispatch, _handler.get());
    }

private:
    static void _dispatch(MessengerRef messenger, const EngineMessage* message, void* userData)
    {
        MethodResponder responder(messenger, message->responseHandle);
        const auto call = codec::decodeCall(message->message, message->messageSize);
        if (!call) {
            responder.error(errors::invalidCall, "The message is not a method call.");
            return;
        }
        try {
            (*static_cast<Handler*>(userData))(*call, responder);
        } catch (const std::exception& failure) {
            responder.error(errors::handlerFailed, failure.what());
        } catch (...) {
            responder.error(errors::handlerFailed, "The handler failed.");
        }
    }

    MessengerRef _messenger;
    std::string _name;
    std::unique_ptr<Handler> _handler;
};

} // namespace pelloro::engine
