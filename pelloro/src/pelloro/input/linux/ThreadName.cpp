#include "pelloro/input/linux/ThreadName.h"

#include <pthread.h>

namespace pelloro::input {

void nameInputThread()
{
    // At most 15 characters; a failure leaves the process's name, which is harmless.
    pthread_setname_np(pthread_self(), "pelloro-input");
}

} // namespace pelloro::input
