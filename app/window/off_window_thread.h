#pragma once

#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <exception>
#include <memory>
#include <utility>

namespace zorvik::window {

// Runs `work` on a thread of its own and returns once it is done, the window's thread handling
// its events meanwhile: calls to the print server (which may take up to their time limit) never
// freeze the window. An exception of `work` is thrown again here.
template <typename Work>
void runOffWindowThread(Work&& work) {
    std::exception_ptr error;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
    }));
    QEventLoop loop;
    // Queued, so that an end before the loop starts still ends it.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    thread->start();
    loop.exec();
    thread->wait();
    if (error)
        std::rethrow_exception(error);
}

// Runs `call` on the thread of `object` (the window's), waiting for it; at once when already there.
template <typename Call>
void onThreadOf(QObject& object, Call&& call) {
    if (QThread::currentThread() == object.thread()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(&object, std::forward<Call>(call), Qt::BlockingQueuedConnection);
}

}  // namespace zorvik::window
