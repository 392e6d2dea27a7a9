/*
 * Carries messages by channel name to handlers, and their replies back to the senders, as tasks
 * posted through the function given at construction. A message that wants a reply is recorded in
 * _pendingReplies under an id. The id travels with the task, reaches the handler as an opaque
 * token and comes back through sendResponse. _mutex guards the handlers, the pending replies, the
 * poster and the available flag, and the callbacks run without this code holding it. After detach
 * nothing more is accepted or delivered, though references may keep the object alive.
 */
#include "Messenger.h"

#include <memory>
#include <utility>

namespace pelloro::engine {

namespace {

// A response handle is the reply's id in disguise: the handler gets an opaque
// token, and a forged or reused token simply finds no pending reply.
const MessageResponseHandle* tokenOf(std::uint64_t replyId)
{
    return reinterpret_cast<const MessageResponseHandle*>(static_cast<std::uintptr_t>(replyId));
}

std::uint64_t replyIdOf(const MessageResponseHandle* token)
{
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(token));
}

// One reply on its way to the sender. A reply task that is dropped before it runs
// (the engine ended) still tells the sender, so that it can release its state.
class ReplyDelivery {
public:
    ReplyDelivery(MessengerReplyCallback callback, void* userData) : _callback(callback), _userData(userData) {}
    ReplyDelivery(const ReplyDelivery&) = delete;
    ReplyDelivery& operator=(const ReplyDelivery&) = delete;
    ~ReplyDelivery()
    {
        if (!_delivered) {
            // Only the size tells a drop from an empty reply, because the data pointer of an empty
            // reply may be null as well.
            _callback(nullptr, MESSENGER_REPLY_DROPPED, _userData);
        }
    }

    void deliver(const std::vector<std::uint8_t>& data)
    {
        // Set before the call, so the destructor cannot report a drop for a reply whose callback
        // has already been entered.
        _delivered = true;
        _callback(data.data(), data.size(), _userData);
    }

private:
    MessengerReplyCallback _callback;
    void* _userData;
    bool _delivered = false;
};

// Keeps the messenger alive while a posted task waits.
class Reference {
public:
    explicit Reference(Messenger* messenger) : _messenger(messenger) { _messenger->addRef(); }
    // Each copy of a task takes a reference of its own, to match the release in each copy's
    // destructor.
    Reference(const Reference& other) : Reference(other._messenger) {}
    Reference& operator=(const Reference&) = delete;
    ~Reference() { _messenger->release(); }
    Messenger* operator->() const { return _messenger; }

private:
    Messenger* _messenger;
};

} // namespace

Messenger::Messenger(Poster post) : _postTask(std::move(post)) {}

void Messenger::addRef()
{
    _references.fetch_add(1, std::memory_order_relaxed);
}

void Messenger::release()
{
    // fetch_sub returns the count before the decrement, so 1 means this was the last reference.
    // The acquire-release order makes writes by other holders visible before the delete.
    if (_references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete this;
    }
}

bool Messenger::isAvailable() const
{
    std::lock_guard lock(_mutex);
    return _available;
}

void Messenger::detach()
{
    std::map<std::uint64_t, PendingReply> dropped;
    {
        std::lock_guard lock(_mutex);
        _available = false;
        _postTask = nullptr;
        _handlers.clear();
        // The replies are moved out under the lock and called after it is released, so a sender's
        // callback does not run with the mutex held.
        dropped.swap(_pendingReplies);
    }
    for (const auto& [replyId, reply] : dropped) {
        reply.callback(nullptr, MESSENGER_REPLY_DROPPED, reply.userData);
    }
}

void Messenger::lock()
{
    _mutex.lock();
}

void Messenger::unlock()
{
    _mutex.unlock();
}

bool Messenger::send(const std::string& channel, const std::uint8_t* data, std::size_t size)
{
    return _post(channel, data, size, 0);
}

bool Messenger::sendWithReply(const std::string& channel, const std::uint8_t* data, std::size_t size,
                              MessengerReplyCallback reply, void* userData)
{
    // Held until the task is posted, so detach cannot slip in between and drop a reply whose send
    // then returns false. _post locks _mutex again on this thread, so the mutex has to be
    // recursive.
    std::lock_guard lock(_mutex);
    if (!_available || reply == nullptr) {
        return false;
    }
    // With id 7, the entry is stored under 7, the task carries 7, the handler's token converts
    // back to 7, and _reply finds and erases that entry. 0 marks a message without a reply and
    // must never be handed out.
    const std::uint64_t replyId = _nextReplyId++;
    _pendingReplies.emplace(replyId, PendingReply{reply, userData});
    return _post(channel, data, size, replyId);
}

bool Messenger::_post(const std::string& channel, const std::uint8_t* data, std::size_t size, std::uint64_t replyId)
{
    std::lock_guard lock(_mutex);
    if (!_available) {
        return false;
    }
    // The caller's buffer is copied because the task runs after this call has returned.
    Bytes bytes = size > 0 && data != nullptr ? Bytes(data, data + size) : Bytes{};
    _postTask([self = Reference(this), channel, bytes = std::move(bytes), replyId] {
        self->_deliver(channel, bytes, replyId);
    });
    return true;
}

void Messenger::_deliver(const std::string& channel, const Bytes& data, std::uint64_t replyId)
{
    Handler handler;
    {
        std::lock_guard lock(_mutex);
        if (!_available) {
            return;
        }
        // The handler is looked up on delivery, not on sending, so one registered while the
        // message was queued still receives it. It is copied so that it can be called without the
        // lock, even if it replaces itself.
        if (auto found = _handlers.find(channel); found != _handlers.end()) {
            handler = found->second;
        }
    }
    if (handler.callback == nullptr) {
        // Nobody listens: an empty reply tells the sender so.
        if (replyId != 0) {
            _reply(replyId, {});
        }
        return;
    }
    // The channel and data pointers are valid only during the callback, so a handler that answers
    // later must copy what it needs and keep just the response handle.
    const EngineMessage message{sizeof(EngineMessage), channel.c_str(), data.data(), data.size(),
                                replyId != 0 ? tokenOf(replyId) : nullptr};
    handler.callback(handle(), &message, handler.userData);
}

void Messenger::sendResponse(const MessageResponseHandle* handle, const std::uint8_t* data, std::size_t size)
{
    if (handle == nullptr) {
        return;
    }
    _reply(replyIdOf(handle), size > 0 && data != nullptr ? Bytes(data, data + size) : Bytes{});
}

void Messenger::_reply(std::uint64_t replyId, const Bytes& data)
{
    std::lock_guard lock(_mutex);
    auto found = _pendingReplies.find(replyId);
    if (!_available || found == _pendingReplies.end()) {
        return;
    }
    auto delivery = std::make_shared<ReplyDelivery>(found->second.callback, found->second.userData);
    // Erasing the entry makes a second response with the same token do nothing.
    _pendingReplies.erase(found);
    // Copies of the task share one delivery, so a drop is reported once, when the last copy goes.
    // If the messenger was detached meanwhile, the task skips deliver and the sender is told of
    // the drop.
    _postTask([self = Reference(this), delivery, data] {
        if (self->isAvailable()) {
            delivery->deliver(data);
        }
    });
}

void Messenger::setCallback(const std::string& channel, MessengerMessageCallback callback, void* userData)
{
    std::lock_guard lock(_mutex);
    if (!_available) {
        return;
    }
    if (callback == nullptr) {
        _handlers.erase(channel);
    } else {
        // Replaces any earlier handler of the channel.
        _handlers[channel] = Handler{callback, userData};
    }
}

} // namespace pelloro::engine
