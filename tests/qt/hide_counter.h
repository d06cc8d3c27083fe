#pragma once
// Counts the hides that reach a window, installed as its event filter.

#include <QEvent>
#include <QObject>

namespace merivane {

class HideCounter : public QObject {
public:
    int hides = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            ++hides;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace merivane
