#pragma once

#include "engine/engine_c_api.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace pelloro::engine {

/// Named channels between the app and the plug-ins. Every delivery (a message to
/// its channel's handler, a reply to its sender) is posted to the UI thread, so a
/// handler or reply never runs inside the call that caused it.
///
/// Reference counted: the engine holds one reference and detaches the messenger
/// when it ends; holders of further references then see it unavailable, and
/// nothing more is delivered.
class Messenger {
public:
    using Task = std::function<void()>;
    using Poster = std::function<void(Task)>;

    /// `post` runs a task later on the UI thread. The new messenger has one reference.
    explicit Messenger(Poster post);
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;

    void addRef();
    void release();

    bool isAvailable() const;
    /// Stops all delivery and forgets handlers and pending replies.
    void detach();

    void lock();
    void unlock();

    bool send(const std::string& channel, const std::uint8_t* data, std::size_t size);
    bool sendWithReply(const std::string& channel, const std::uint8_t* data, std::size_t size,
                       MessengerReplyCallback reply, void* userData);
    void sendResponse(const MessageResponseHandle* handle, const std::uint8_t* data, std::size_t size);
    void setCallback(const std::string& channel, MessengerMessageCallback callback, void* userData);

    MessengerRef handle() { return reinterpret_cast<MessengerRef>(this); }
    static Messenger* from(MessengerRef ref) { return reinterpret_cast<Messenger*>(ref); }

private:
    struct Handler {
        MessengerMessageCallback callback = nullptr;
        void* userData = nullptr;
    };
    struct PendingReply {
        MessengerReplyCallback callback = nullptr;
        void* userData = nullptr;
    };
    using Bytes = std::vector<std::uint8_t>;

    ~Messenger() = default;

    bool _post(const std::string& channel, const std::uint8_t* data, std::size_t size, std::uint64_t replyId);
    void _deliver(const std::string& channel, const Bytes& data, std::uint64_t replyId);
    void _reply(std::uint64_t replyId, const Bytes& data);

    std::atomic<int> _references{1};
    mutable std::recursive_mutex _mutex;
    Poster _postTask;
    bool _available = true;
    std::map<std::string, Handler, std::less<>> _handlers;
    std::map<std::uint64_t, PendingReply> _pendingReplies;
    std::uint64_t _nextReplyId = 1;
};

} // namespace pelloro::engine
