#include "gui/shell/alertlook.h"

#include "gui/shell/contrast.h"

#include <QPalette>
#include <QWidget>

namespace tessaro {

QColor alertInk(const QColor& background) {
    return readableOn(QColor(Qt::red), {background});
}

void setAlertLook(QWidget& label, bool alert) {
    QPalette own;
    if (alert)
        own.setColor(QPalette::WindowText, alertInk(label.palette().color(QPalette::Window)));
    label.setPalette(own);
}

} // namespace tessaro
