#pragma once

#include <QString>

namespace tessaro {

// A menu caption as it is drawn: "~-" separates the item text from a shortcut hint drawn at the
// right ("&All pictures in list ~-Ctrl+A"), and a caption that begins with ">" (">&Help") is
// drawn without it.
struct MenuCaption {
    QString text;
    QString shortcutHint;
};

MenuCaption splitMenuCaption(const QString& caption);

// The text as it shows on screen: access-key markers removed, "&&" shown as one "&".
QString withoutAccessKeys(const QString& text);

} // namespace tessaro
