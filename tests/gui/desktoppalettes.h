#pragma once

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace tessaro::test {

// The colours of a light desktop: those the Fusion style gives.
inline QPalette lightDesktop() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// The colours of a dark desktop theme: light texts on dark grey, a blue highlight.
inline QPalette darkDesktop() {
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE)},
        {QPalette::Base, QColor(0x2A, 0x2A, 0x2A)},
        {QPalette::AlternateBase, QColor(0x42, 0x42, 0x42)},
        {QPalette::Text, QColor(0xEE, 0xEE, 0xEE)},
        {QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE)},
        {QPalette::Highlight, QColor(0x2A, 0x82, 0xDA)},
        {QPalette::HighlightedText, Qt::white},
        {QPalette::Link, QColor(0x2A, 0x82, 0xDA)},
        {QPalette::ToolTipBase, QColor(0x42, 0x42, 0x42)},
        {QPalette::ToolTipText, QColor(0xEE, 0xEE, 0xEE)},
        {QPalette::PlaceholderText, QColor(0x9A, 0x9A, 0x9A)},
    };
    for (const auto& [role, colour] : roles)
        dark.setColor(role, colour);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return dark;
}

// The desktop's palette for the application while the object lives.
class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette& palette)
        : m_saved(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~DesktopPalette() { QApplication::setPalette(m_saved); }
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;

private:
    QPalette m_saved;
};

} // namespace tessaro::test
