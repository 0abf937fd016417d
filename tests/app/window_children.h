#pragma once

#include <QObject>
#include <QtGlobal>

namespace zorvik::testing {

// The child of `window` (a widget or an action) with the object name `name`. A
// window without it ends the test program, naming it: the test could not go on.
template <typename Child>
Child* childOf(const QObject* window, const char* name) {
    auto* found = window->findChild<Child*>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("the window has no %s", name);
    return found;
}

}  // namespace zorvik::testing
